// The linear-equation and matrix window, used as a user does: the main window's Simult and
// Matrix buttons, the Dimension and Input boxes, the grid, the buttons and the list.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Form14.h"
#include "engine/module1.h"
#include "main/Form1.h"
#include "tests/window_test_support.h"

namespace {

using Strings = std::vector<std::string>;
using Cell = std::pair<int, int>;  // (column, row)
using TestSupport::Click;
using TestSupport::Dialogs;
using TestSupport::Type;

// Fixture for the linear-equation and matrix window. A test opens the window through a button of
// the main window, sets the dimension, which lays out the grid, and then types values that the
// window itself distributes over the cells. The other helpers read the grid and the list back as
// plain strings and pairs, so a table row can hold the whole expected outcome.
class Form14Test : public TestSupport::WindowTest {
 protected:
  // The window comes up through the main window's click handler, because that handler is what
  // chooses between the equations and the matrix layout. If Form14 is already loaded, the same
  // object is returned in its new mode.
  Form14& Open(const char* button) {
    Click(&Forms::get<Form1>(), button);
    return Forms::get<Form14>();
  }
  Form14& Simult() { return Open("Command13"); }
  Form14& Matrix() { return Open("Command16"); }
  // A window loaded afresh by the main window's button.
  Form14& Reopen(const char* opener) {
    // Unloading ends the life of the earlier windows, so a Form14 reference taken before this call
    // must not be used after it. Pending events are run before the button is pressed again.
    Forms::UnloadAll();
    TestSupport::ProcessEvents();
    return Open(opener);
  }
  // A fresh window of that dimension with the cells typed in and the button pressed.
  Form14& Computed(const char* opener, const char* dimension, const Strings& cells, const char* button) {
    Form14& f = Reopen(opener);
    // The dimension comes first, because Enter in its box lays out the grid that the values are
    // then typed into.
    SetDimension(f, dimension);
    Fill(f, cells);
    Click(&f, button);
    return f;
  }

  static void Enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
  // Typing alone leaves the grid as it is; the Return key is what makes the window take the number
  // and rebuild the grid.
  static void SetDimension(Form14& f, const char* text) {
    Type(&f, "Text1", text);
    Enter(f.Text1);
  }
  // Types each value into the Input box and presses Enter, walking from the current cell.
  static void Fill(Form14& f, const Strings& values) {
    // Values go row by row: n*(n+1) of them fill an equations grid, with the right-hand side last
    // in each row, and n*n fill a matrix. An empty string still takes its turn and leaves its cell
    // empty. Values beyond the last cell start again at the first.
    for (const std::string& v : values) {
      Type(&f, "Text2", QString::fromStdString(v));
      Enter(f.Text2);
    }
  }
  static Strings Lines(const Form14& f) {
    Strings lines;
    for (int i = 0; i < f.List1->count(); ++i) lines.push_back(f.List1->item(i)->text().toStdString());
    return lines;
  }
  // The pair is (column, row), while CellText takes the row first. Mixing up the two orders would
  // go unnoticed on the diagonal.
  static Cell Current(const Form14& f) {
    return {f.Grid1->Property(Platform::Grid::kCol), f.Grid1->Property(Platform::Grid::kRow)};
  }
  static Strings Row(const Form14& f, int row) {
    Strings texts;
    // Column 0 is included, so the result starts with the row's label, as in "  1", before the
    // coefficients.
    for (int col = 0; col < f.Grid1->Property(Platform::Grid::kCols); ++col) texts.push_back(f.Grid1->CellText(row, col));
    return texts;
  }
};

TEST_F(Form14Test, SimultOpensTheEquationsLayout) {
  Form14& f = Simult();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), "Simultaneous Linear Equation");
  // MatrixMode is -1 while the window works on equations.
  EXPECT_EQ(Module1::MatrixMode, -1);
  EXPECT_TRUE(f.Label1->isVisible());
  EXPECT_EQ(f.Label1->text(), "a1X1 + a2X2 + a3X3 = c");
  EXPECT_TRUE(f.Command1->isVisible());
  EXPECT_FALSE(f.Command3->isVisible());
  EXPECT_FALSE(f.Command4->isVisible());
  EXPECT_EQ(f.Text1->text(), "3");
  // A dimension of n gives n+2 columns (labels, coefficients, right-hand side) and n+1 rows
  // (headings, equations), here 5 and 4 for the 3 that the box starts with.
  EXPECT_EQ(f.Grid1->Property(Platform::Grid::kCols), 5);
  EXPECT_EQ(f.Grid1->Property(Platform::Grid::kRows), 4);
  EXPECT_EQ(Row(f, 0), (Strings{"Coeff", " a1", " a2", " a3", " c"}));
  EXPECT_EQ(f.Grid1->CellText(3, 0), "  3");
  EXPECT_EQ(Current(f), Cell(1, 1));
}

TEST_F(Form14Test, MatrixOpensTheMatrixLayout) {
  Form14& f = Matrix();
  EXPECT_EQ(f.windowTitle(), "Determinant & Inverse Matrix");
  EXPECT_FALSE(f.Label1->isVisible());
  EXPECT_FALSE(f.Command1->isVisible());
  EXPECT_TRUE(f.Command3->isVisible());
  EXPECT_TRUE(f.Command4->isVisible());
  EXPECT_EQ(f.Command4->text(), "Inverse Determi");
  // A matrix has no right-hand side, so the columns end at a3 and the grid is square: 4 by 4 with
  // labels and headings.
  EXPECT_EQ(Row(f, 0), (Strings{"Coeff", " a1", " a2", " a3"}));
  EXPECT_EQ(f.Grid1->Property(Platform::Grid::kRows), 4);
}

TEST_F(Form14Test, JapaneseCaptionsAndCorners) {
  // The main window is loaded before Language is set, since its load sets Language too and would
  // overwrite the 2.
  Forms::get<Form1>();
  Module1::Language = 2;  // as the main window's load leaves it with a Japanese settings file
  Form14* f = &Simult();
  EXPECT_EQ(f->windowTitle(), "連立一次方程式");
  EXPECT_EQ(f->Command1->text(), "開始");
  EXPECT_EQ(f->Command2->text(), "中止");
  EXPECT_EQ(f->Command3->text(), "行列式");
  EXPECT_EQ(f->Command4->text(), "逆行列");
  EXPECT_EQ(TestSupport::LabelText(f, "Label2"), "次元");
  EXPECT_EQ(TestSupport::LabelText(f, "Label3"), "係数入力");
  EXPECT_EQ(f->Label1->text(), "a1X1 + a2X2 + a3X3 = c");
  EXPECT_EQ(f->Grid1->CellText(0, 0), "係数");
  f = &Matrix();
  EXPECT_EQ(f->windowTitle(), "行列式・逆行列");
  // Enter rebuilds the grid in matrix mode, and that layout writes the English corner text even
  // with Language 2, unlike the equations window above.
  SetDimension(*f, "3");
  EXPECT_EQ(f->Grid1->CellText(0, 0), "Coeff");
}

TEST_F(Form14Test, DimensionBox) {
  const struct {
    const char* typed;
    int16_t dimension;
    const char* shown;
  } cases[] = {
      {"12", 10, "10"}, {"2.5", 2, "2.5"}, {"3.5", 4, "3.5"}, {"1", 1, "1"}, {"10", 10, "10"},
      // Ignored: the dimension and grid stay as they were (3 here).
      {"ABC", 3, "ABC"}, {"", 3, ""}, {"0", 3, "0"}, {"-2", 3, "-2"}, {"40000", 3, "40000"}, {"1E400", 3, "1E400"},
  };
  for (const auto& c : cases) {
    // A fresh window starts at dimension 3, which is what the ignored inputs are expected to
    // leave.
    Form14& f = Reopen("Command13");
    SetDimension(f, c.typed);
    EXPECT_EQ(f.Dimension, c.dimension) << c.typed;
    EXPECT_EQ(f.Text1->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(f.Grid1->Property(Platform::Grid::kCols), c.dimension + 2) << c.typed;
    EXPECT_EQ(f.Grid1->Property(Platform::Grid::kRows), c.dimension + 1) << c.typed;
  }
}

TEST_F(Form14Test, LettersInTheDimensionBoxShowInUpperCase) {
  Form14& f = Simult();
  Type(&f, "Text1", "ab1c");
  EXPECT_EQ(f.Text1->text(), "AB1C");
}

TEST_F(Form14Test, TheInputBoxWalksTheCellsInReadingOrder) {
  const struct {
    const char* button;
    std::vector<Cell> walk;  // the cells that successive Enters fill
  } cases[] = {
      {"Command13", {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 1}}},
      {"Command16", {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 1}}},
  };
  for (const auto& c : cases) {
    // Opening afresh puts the walk back at (1, 1). Two equations have 2*3 = 6 cells, so the
    // seventh Enter wraps; a matrix of order 2 has 4, so the fifth does.
    Form14& f = Reopen(c.button);
    SetDimension(f, "2");
    for (size_t k = 0; k < c.walk.size(); ++k) {
      const std::string value = std::to_string(k + 1);
      Fill(f, {value});
      EXPECT_EQ(f.Grid1->CellText(c.walk[k].second, c.walk[k].first), value) << c.button << " Enter " << k + 1;
      // The box must be empty after Enter, or the next value would be typed behind the old one by
      // a user.
      EXPECT_TRUE(f.Text2->text().isEmpty());
    }
  }
}

TEST_F(Form14Test, AClickedCellIsWhereTheWalkGoesOn) {
  Form14& f = Simult();
  // The user clicks cell (column 2, row 3).
  QTest::mouseClick(f.Grid1->viewport(), Qt::LeftButton, {},
                    f.Grid1->visualRect(f.Grid1->model()->index(3, 2)).center());
  // The click moves the window's own walk position as well as the grid's current cell.
  EXPECT_EQ(f.GridCol, 2);
  EXPECT_EQ(f.GridRow, 3);
  Fill(f, {"7"});
  EXPECT_EQ(f.Grid1->CellText(3, 2), "7");
  EXPECT_EQ(Current(f), Cell(3, 3));
  // From (3, 3) the 8 and the 9 fill the rest of row 3. Column 4 is the right-hand side and the
  // last cell of the grid, so the walk returns to (1, 1).
  Fill(f, {"8", "9"});
  EXPECT_EQ(f.Grid1->CellText(3, 4), "9");
  EXPECT_EQ(Current(f), Cell(1, 1));
}

TEST_F(Form14Test, GoListsTheSolution) {
  const struct {
    const char* dimension;
    Strings cells;
    Strings lines;
  } cases[] = {
      {"3", {"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"}, {" X1 =  2", " X2 =  3", " X3 = -1"}},
      {"2", {"2", "1", "3", "1", "3", "5"}, {" X1 =  .8", " X2 =  1.4"}},
      {"1", {"4", "2"}, {" X1 =  .5"}},
      {"1", {"3", "1"}, {" X1 =  .3333333"}},
      {"2", {"0", "1", "1", "1", "1", "2"}, {"対角要素が０になり", "計算できません", "係数の行または列を", "交換してください"}},
      {"3", {"1", "1", "1", "1", "1", "1", "2", "1", "1", "2", "3", "1"},
       {"対角要素が０になり", "計算できません", "係数の行または列を", "交換してください"}},
      {"1", {"0", "5"}, {"対角要素が０になり", "計算できません", "係数の行または列を", "交換してください"}},
      // A tiny pivot: elimination without exchanges gives 0 and 1, which miss the typed
      // second equation; the warning comes before the solution.
      {"2", {"1E-20", "1", "1", "1", "1", "2"}, {"係数がおかしいと", "思われます", " X1 =  0", " X2 =  1"}},
  };
  for (const auto& c : cases) {
    Form14& f = Computed("Command13", c.dimension, c.cells, "Command1");
    EXPECT_EQ(Lines(f), c.lines) << c.cells[0] << " " << c.cells[1];
  }
  // Zero pivots and doubtful coefficients are reported in the list, not in a message box.
  EXPECT_TRUE(Dialogs().messageBoxes.empty());
}

TEST_F(Form14Test, GoLeavesTheLastCellReadCurrentAndTheWalkWhereItWas) {
  Form14& f = Simult();
  SetDimension(f, "2");
  Fill(f, {"2", "1", "3", "1", "3", "5"});
  Click(&f, "Command1");
  // Go makes each cell current as it reads, so it ends on the last right-hand side. The walk
  // position is kept apart from that and still stands at (1, 1).
  EXPECT_EQ(Current(f), Cell(3, 2));
  // The next Enter writes into that cell and walks on from (1, 1).
  Fill(f, {"6"});
  EXPECT_EQ(f.Grid1->CellText(2, 3), "6");
  EXPECT_EQ(Current(f), Cell(2, 1));
  // The 6 went to the current cell, so (1, 1) keeps its 2 although the walk stood there.
  EXPECT_EQ(Row(f, 1), (Strings{"  1", "2", "1", "3"}));
}

TEST_F(Form14Test, GoWithAnEmptyCellOrAMatrixGridComputesNothing) {
  Form14& f = Simult();
  SetDimension(f, "2");
  Fill(f, {"2", "1", "3", "1", "3", "5"});
  Click(&f, "Command1");
  // The list is kept as a marker: a Go that finds an empty cell must leave the earlier solution
  // standing.
  const Strings solved = Lines(f);
  // An empty right-hand side.
  Fill(f, {"2", "1", ""});
  // After the first Go the 2 lands in (3, 2), the cell left current; the 1 and the empty text then
  // go to (2, 1) and (3, 1). Reading stops at (3, 1), which is why that cell is current
  // afterwards.
  Click(&f, "Command1");
  EXPECT_EQ(Lines(f), solved);
  EXPECT_EQ(Current(f), Cell(3, 1));
  // A grid built in matrix mode has no right-hand side column.
  Click(&Forms::get<Form1>(), "Command16");
  SetDimension(f, "2");
  Fill(f, {"2", "1", "1", "3"});
  Click(&Forms::get<Form1>(), "Command13");
  EXPECT_EQ(f.Grid1->Property(Platform::Grid::kCols), 3);
  // The right-hand side of two equations would be in column 3, but this grid has columns 0 to 2,
  // so Go ends without a result or a box.
  Click(&f, "Command1");
  EXPECT_EQ(Lines(f), solved);
  EXPECT_TRUE(Dialogs().messageBoxes.empty());
}

// Equation cells are read in double precision, so 1E300 is accepted and the overflow comes from
// the multiplier 1E300/1E-300; 1E400 already fails when read. Matrix cells have the range of
// single precision, so 1E39 overflows there.
TEST_F(Form14Test, ACellThatIsNotANumberOrAnOverflowShowsABox) {
  const struct {
    const char* button;
    Strings cells;
    const char* message;
  } cases[] = {
      {"Command13", {"2", "x", "3", "1", "3", "5"}, "Type mismatch"},
      {"Command13", {"1E-300", "1", "1", "1E300", "1", "2"}, "Overflow"},
      {"Command13", {"1E400", "1", "1", "1", "1", "2"}, "Overflow"},
      {"Command16", {"1", "2", "three", "4"}, "Type mismatch"},
      {"Command16", {"1", "2", "1E39", "4"}, "Overflow"},
  };
  for (const auto& c : cases) {
    Dialogs().messageBoxes.clear();
    Form14& f = Reopen(c.button);
    // The marker entry shows that a failed computation does not clear the list.
    f.List1->addItem("earlier");
    SetDimension(f, "2");
    Fill(f, c.cells);
    // Wrapping one side in std::string compares the characters; two char pointers would compare
    // addresses.
    Click(&f, c.button == std::string("Command13") ? "Command1" : "Command3");
    ASSERT_EQ(Dialogs().messageBoxes.size(), 1u) << c.cells[1];
    EXPECT_EQ(Dialogs().messageBoxes[0].first, c.message) << c.cells[1];
    EXPECT_EQ(Lines(f), Strings{"earlier"}) << c.cells[1];
  }
}

// Worked by hand: 1*4 - 2*3 = -2, 1*4 - 2*2 = 0 and 2*3*.5 = 3. A zero determinant is an ordinary
// result here, not an error.
TEST_F(Form14Test, Determinant) {
  const struct {
    const char* dimension;
    Strings cells;
    Strings lines;
  } cases[] = {
      {"2", {"1", "2", "3", "4"}, {"-2"}},
      {"2", {"1", "2", "2", "4"}, {" 0"}},
      {"3", {"2", "0", "0", "0", "3", "0", "0", "0", ".5"}, {" 3"}},
  };
  for (const auto& c : cases) {
    Form14& f = Computed("Command16", c.dimension, c.cells, "Command3");
    EXPECT_EQ(Lines(f), c.lines) << c.cells[0];
  }
}

TEST_F(Form14Test, DeterminantOfOrderTenReadsEveryCell) {
  Form14& f = Matrix();
  SetDimension(f, "10");
  Strings cells;
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) cells.push_back(i == j ? "2" : "0");
  Fill(f, cells);
  Click(&f, "Command3");
  // The product of ten diagonal twos is 2^10 = 1024. One diagonal cell misread would change it,
  // and the current cell afterwards shows that the reading reached the last one.
  EXPECT_EQ(Lines(f), Strings{" 1024"});
  EXPECT_EQ(Current(f), Cell(10, 10));
}

// The inverse of 1 2 / 3 4 is 4 -2 / -3 1 divided by -2. Grid texts keep the zero before the point
// (0.25), while the list drops it and puts a blank for the sign ( .25).
TEST_F(Form14Test, InverseWritesTheGridAndListsEveryElement) {
  const struct {
    Strings cells;
    Strings grid;  // rows 1 and 2, columns 1 and 2
    Strings lines;
  } cases[] = {
      {{"2", "0", "0", "4"}, {"0.5", "0", "0", "0.25"}, {" .5", " 0", " 0", " .25"}},
      {{"1", "2", "3", "4"}, {"-2", "1", "1.5", "-0.5"}, {"-2", " 1", " 1.5", "-.5"}},
      // An element below the tolerance is 0 in the grid and its own value in the list.
      {{"1", "-1E-07", "0", "1"}, {"1", "0", "0", "1"}, {" 1", " 1E-07", " 0", " 1"}},
  };
  for (const auto& c : cases) {
    Form14& f = Computed("Command16", "2", c.cells, "Command4");
    EXPECT_EQ((Strings{f.Grid1->CellText(1, 1), f.Grid1->CellText(1, 2), f.Grid1->CellText(2, 1), f.Grid1->CellText(2, 2)}),
              c.grid)
        << c.cells[1];
    EXPECT_EQ(Lines(f), c.lines) << c.cells[1];
    EXPECT_EQ(Current(f), Cell(2, 2));
  }
}

TEST_F(Form14Test, ASecondInverseWorksOnTheInverseInTheGrid) {
  Form14& f = Matrix();
  SetDimension(f, "2");
  Fill(f, {"2", "0", "0", "4"});
  Click(&f, "Command4");
  // The second press reads the 0.5 and 0.25 that the first one wrote, so inverting again brings
  // back the 2 and the 4.
  Click(&f, "Command4");
  EXPECT_EQ(Row(f, 1), (Strings{"  1", "2", "0"}));
  EXPECT_EQ(Row(f, 2), (Strings{"  2", "0", "4"}));
}

TEST_F(Form14Test, TheInverseOfASingularMatrixShowsABoxAndChangesNothing) {
  Form14& f = Matrix();
  SetDimension(f, "2");
  Fill(f, {"1", "2", "3", "4"});
  Click(&f, "Command3");
  // The determinant left (2, 2) current, so the first 1 lands there and is later replaced by the
  // 4; (1, 1) keeps its earlier 1. The result is 1 2 / 2 4, with determinant 0.
  Fill(f, {"1", "2", "2", "4"});
  Click(&f, "Command4");
  ASSERT_EQ(Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(Dialogs().messageBoxes[0].first, "Singular matrix");
  // The earlier determinant is still listed, so the failure came before the list was touched.
  EXPECT_EQ(Lines(f), Strings{"-2"});
  EXPECT_EQ(Row(f, 2), (Strings{"  2", "2", "4"}));
}

TEST_F(Form14Test, SimultOnAnOpenMatrixWindowKeepsItsGridUntilEnter) {
  Form14& f = Matrix();
  // Changing the mode of a loaded window switches caption and buttons at once, but the grid keeps
  // its 4 matrix columns until Enter in the Dimension box lays out the 5 for equations.
  Click(&Forms::get<Form1>(), "Command13");
  EXPECT_EQ(&Forms::get<Form14>(), &f);
  EXPECT_EQ(f.windowTitle(), "Simultaneous Linear Equation");
  EXPECT_TRUE(f.Command1->isVisible());
  EXPECT_EQ(f.Grid1->Property(Platform::Grid::kCols), 4);
  SetDimension(f, "3");
  EXPECT_EQ(f.Grid1->Property(Platform::Grid::kCols), 5);
}

TEST_F(Form14Test, CloseUnloads) {
  Form14& f = Simult();
  Click(&f, "Command2");
  // Events are run before the check so that the unload started by the button can finish.
  TestSupport::ProcessEvents();
  EXPECT_FALSE(Forms::IsLoaded<Form14>());
}

}  // namespace
