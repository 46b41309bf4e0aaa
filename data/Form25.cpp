/*
 * Computes statistics on the columns of Module1::RecordStore and shows them in text boxes, on the
 * chart or on a separate result sheet. Each calculation first checks the store and the chosen
 * column, copies the columns it needs with Column(), and calls a Stats function on the copies. The
 * mean, variance, covariance and regression results are also kept in StatResults, where a later
 * calculation overwrites the fields it computes. The window itself does not change the store.
 */
#include "data/Form25.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/Form26.h"
#include "data/Form27.h"
#include "data/Form29.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "platform/controls.h"
#include "platform/printer.h"

namespace {

using Module1::RecordStore;
using Platform::Chart;
using Platform::FromEngine;

// Shows the message and raises Module1::ErrorFlag. It does not end the calculation, so the caller
// must still return.
void Refuse(int16_t message) {
  Module1::ShowErrorMessage(message);
  Module1::ErrorFlag = 1;
}

// A label and its box, side by side in a frame.
void AddRow(QGridLayout* layout, int row, QLabel* label, QLineEdit* box) {
  layout->addWidget(label, row, 0);
  layout->addWidget(box, row, 1);
}

}  // namespace

// Controls are created inside their frames before the layouts that place them, and Captions() and
// the OnClick calls come last because they read the control pointers.
Form25::Form25() : FormBase("Form25") {
  using Platform::MakeButton;
  using Platform::MakeFrame;
  using Platform::MakeLabel;
  using Platform::MakeTextBox;
  Graph1 = new Chart(this);
  Graph1->setObjectName("Graph1");
  Frame1 = MakeFrame(this, "Frame1");
  Text1 = MakeTextBox(Frame1, "Text1");
  (new QVBoxLayout(Frame1))->addWidget(Text1);
  Label1 = MakeLabel(this, "Label1");
  Label3 = MakeLabel(this, "Label3");
  Label2 = MakeLabel(this, "Label2");
  Label4 = MakeLabel(this, "Label4");
  Label14 = MakeLabel(this, "Label14");

  Frame2 = MakeFrame(this, "Frame2");
  Label5 = MakeLabel(Frame2, "Label5");
  Text2 = MakeTextBox(Frame2, "Text2");
  Label6 = MakeLabel(Frame2, "Label6");
  Text3 = MakeTextBox(Frame2, "Text3");
  auto* frequency = new QGridLayout(Frame2);
  AddRow(frequency, 0, Label5, Text2);
  AddRow(frequency, 1, Label6, Text3);

  Frame3 = MakeFrame(this, "Frame3");
  Label7 = MakeLabel(Frame3, "Label7");
  Text4 = MakeTextBox(Frame3, "Text4");
  Label8 = MakeLabel(Frame3, "Label8");
  Text5 = MakeTextBox(Frame3, "Text5");
  Label9 = MakeLabel(Frame3, "Label9");
  Text6 = MakeTextBox(Frame3, "Text6");
  auto* basic = new QGridLayout(Frame3);
  AddRow(basic, 0, Label7, Text4);
  AddRow(basic, 1, Label8, Text5);
  AddRow(basic, 2, Label9, Text6);

  Frame4 = MakeFrame(this, "Frame4");
  Label10 = MakeLabel(Frame4, "Label10");
  Label11 = MakeLabel(Frame4, "Label11");
  Text7 = MakeTextBox(Frame4, "Text7");
  Label12 = MakeLabel(Frame4, "Label12");
  Text8 = MakeTextBox(Frame4, "Text8");
  Label13 = MakeLabel(Frame4, "Label13");
  Text9 = MakeTextBox(Frame4, "Text9");
  auto* regression = new QGridLayout(Frame4);
  // The equation spans both columns as a heading over the a, b and correlation rows.
  regression->addWidget(Label10, 0, 0, 1, 2);
  AddRow(regression, 1, Label11, Text7);
  AddRow(regression, 2, Label12, Text8);
  AddRow(regression, 3, Label13, Text9);

  Command1 = MakeButton(this, "Command1");
  Command2 = MakeButton(this, "Command2");
  Command3 = MakeButton(this, "Command3");
  Command4 = MakeButton(this, "Command4");
  Command5 = MakeButton(this, "Command5");
  Command6 = MakeButton(this, "Command6");
  Command7 = MakeButton(this, "Command7");
  Command8 = MakeButton(this, "Command8");

  auto* counts = new QGridLayout;
  counts->addWidget(Label1, 0, 0);
  counts->addWidget(Label3, 0, 1);
  counts->addWidget(Label2, 1, 0);
  counts->addWidget(Label4, 1, 1);
  // The box for the column choice spans both rows, beside the column count and the point count.
  counts->addWidget(Frame1, 0, 2, 2, 1);
  counts->setColumnStretch(1, 1);
  auto* buttons = new QGridLayout;
  QPushButton* const order[] = {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8};
  // Four buttons to a row: index 5, Command6, lands in row 1, column 1. The order of the array
  // decides the place, so a ninth button also needs a new loop limit.
  for (int i = 0; i < 8; ++i) buttons->addWidget(order[i], i / 4, i % 4);
  auto* left = new QVBoxLayout;
  left->addWidget(Graph1, 1);
  left->addLayout(counts);
  left->addWidget(Label14);
  left->addLayout(buttons);
  auto* right = new QVBoxLayout;
  for (QGroupBox* frame : {Frame2, Frame3, Frame4}) right->addWidget(frame);
  right->addStretch();
  auto* layout = new QHBoxLayout(this);
  // The chart side takes the extra width, and the three result frames keep theirs.
  layout->addLayout(left, 1);
  layout->addLayout(right);
  resize(720, 500);
  Platform::ApplyCaptions(Captions(), 1);

  OnClick(Command1, &Form25::Command1_Click);
  OnClick(Command2, &Form25::Command2_Click);
  OnClick(Command3, &Form25::Command3_Click);
  OnClick(Command4, &Form25::Command4_Click);
  OnClick(Command5, &Form25::Command5_Click);
  OnClick(Command6, &Form25::Command6_Click);
  OnClick(Command7, &Form25::Command7_Click);
  OnClick(Command8, &Form25::Command8_Click);
}

std::vector<Platform::Caption> Form25::Captions() {
  return {{this, "Statiistical Analysis", "統計解析"},
          {Frame1, "Dimension", "次元"},
          {Label1, "Dim Num", "次元数"},
          {Label2, "Count", "個数"},
          {Frame2, "Frequency Distribution", "度数分布"},
          {Label5, "Median", "中央値"},
          {Label6, "Max Freq", "最頻値"},
          {Frame3, "Basic Statistic", "基本統計"},
          {Label7, "Average", "平均値"},
          {Label8, "Variance", "分散"},
          {Label9, "Standard deviation", "標準偏差"},
          {Frame4, "Regression", "回帰直線"},
          {Label10, "y = a･x + b", "y = a･x + b"},
          {Label11, "a", "a"},
          {Label12, "b", "b"},
          {Label13, "Corre", "相関係数"},
          {Command1, "Freq", "度数"},
          {Command2, "Ave", "平均"},
          {Command3, "Regres", "回帰"},
          {Command4, "Data", "ﾃﾞｰﾀ"},
          {Command5, "MultReg", "重回帰"},
          {Command6, "Test", "検定"},
          {Command7, "Print", "印刷"},
          {Command8, "Close", "中止"}};
}

void Form25::SetJapaneseCaptions() { Platform::ApplyCaptions(Captions(), 2); }

// Describes the store as it is at this moment and preselects "1" as the column choice.
void Form25::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  ShowStoreKind();
  Text1->setText("1");
}

// Names the kind of record from RecSource and fills the two count labels only for kinds 1 to 3. A
// source of 4, which the FFT window sets, gets the last text and leaves Label3 and Label4 as they
// are.
void Form25::ShowStoreKind() {
  const int16_t source = RecordStore.RecSource;
  const char* kind = source < 1    ? "ﾃﾞｰﾀが記録関数に読み込まれていません"
                     : source == 1 ? "WAVE形式のﾃﾞｰﾀです"
                     : source == 2 ? "KORVEL形式のﾃﾞｰﾀです"
                     : source == 3 ? "PELMIR形式のﾃﾞｰﾀです"
                                   : "ﾃﾞｰﾀの形式が違います";
  Label14->setText(QString::fromUtf8(kind));
  if (source >= 1 && source <= 3) {
    Label3->setText(FromEngine(Module1::PlainNumText(RecordStore.RecColumns)));
    Label4->setText(FromEngine(Module1::PlainNumText(RecordStore.RecCount)));
  }
}

// Turns the text of Text1 into DimIndex, an index into Module1::kRecColumns that starts at 0. A
// refused choice sets DimIndex to 0, so it does not keep the column chosen before.
bool Form25::ChooseColumn() {
  const std::optional<int16_t> d = Stats::ChooseColumn(Platform::ToEngine(Text1->text()), RecordStore.RecColumns);
  DimIndex = d.value_or(0);
  if (!d) Refuse(Module1::Msg::kTooManyDimensions);
  return d.has_value();
}

// Keeps an empty column away from the Stats functions; each calculation calls it before Column().
bool Form25::HasPoints() {
  if (RecordStore.RecCount >= 1) return true;
  Refuse(Module1::Msg::kRecordCount);
  return false;
}

// Returns a copy, so the Stats functions work on their own data. d must be a valid index into
// kRecColumns, whose entries are pointers to the members of a record point.
std::vector<float> Form25::Column(int d) const {
  // A negative count is treated as 0 and gives an empty vector.
  std::vector<float> values(static_cast<size_t>(std::max<int16_t>(RecordStore.RecCount, 0)));
  // The store counts from 1 and the vector from 0: with RecCount 3, RecData[1] to RecData[3]
  // become values[0] to values[2].
  for (size_t i = 0; i < values.size(); ++i) values[i] = RecordStore.RecData[i + 1].*Module1::kRecColumns[d];
  return values;
}

// Freq: median, the histogram of 100 classes and the mode of the chosen column.
void Form25::Command1_Click() {
  // The column is checked first, and the || stops there if it is refused, so the user sees one
  // message and not two.
  if (!ChooseColumn() || !HasPoints()) return;
  Platform::Hourglass hourglass(this);
  const Stats::Frequency f = Stats::FrequencyDistribution(Column(DimIndex));
  Module1::VarSource = 1;
  Graph1->SetProperty(Chart::kKind, Chart::kHistogram);
  Graph1->SetProperty(Chart::kSetUpA, 3);
  Graph1->SetProperty(Chart::kSetUpB, 0);
  // The number of points is set before the points are handed over in the loop below.
  Graph1->SetProperty(Chart::kPointCount, Stats::kClassCount);
  Graph1->SetProperty(Chart::kSetCount, 1);
  Graph1->SetProperty(Chart::kSetUpC, 0);
  // Classes counts from 1 like the chart; each bar takes its height from the class count and its x
  // from the start of the class.
  for (int i = 1; i <= Stats::kClassCount; ++i) Graph1->HandPoint(i, f.Classes[i], 1, f.ClassStart(i));
  Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
  Text2->setText(FromEngine(Stats::StatText(f.Median)));
  Text3->setText(FromEngine(Stats::StatText(f.Mode)));
}

// Ave: mean, variance and standard deviation of the chosen column.
void Form25::Command2_Click() {
  if (!ChooseColumn() || !HasPoints()) return;
  const Stats::Average a = Stats::BasicStatistics(Column(DimIndex));
  // Stored under X whichever column was chosen. The deviation is only shown, not kept in
  // StatResults.
  StatResults.MeanX = a.Mean;
  StatResults.VarianceX = a.Variance;
  Text4->setText(FromEngine(Stats::StatText(a.Mean)));
  Text5->setText(FromEngine(Stats::StatText(a.Variance)));
  Text6->setText(FromEngine(Stats::StatText(a.Deviation)));
}

// Regres: the line through the chosen column (x) and the next one (y), and their scatter.
void Form25::Command3_Click() {
  // Tested before the column choice, since a single column has no partner to serve as y.
  if (RecordStore.RecColumns < 2) {
    Refuse(Module1::Msg::kRegressionTwoColumns);
    return;
  }
  if (!ChooseColumn() || !HasPoints()) return;
  // The remainder wraps the last column round to the first: with 3 columns and DimIndex 2, y is
  // column 0. RecColumns is at least 2 here, so the divisor is not zero and y is a different
  // column from x.
  const std::vector<float> x = Column(DimIndex), y = Column((DimIndex + 1) % RecordStore.RecColumns);
  const Stats::Regression r = Stats::RegressionLine(x, y);
  // Only the fields for two variables are written; those for the third keep whatever an earlier
  // MultReg left.
  StatResults.MeanX = r.MeanX;
  StatResults.MeanY = r.MeanY;
  StatResults.VarianceX = r.VarianceX;
  StatResults.VarianceY = r.VarianceY;
  StatResults.CovarianceXY = r.Covariance;
  StatResults.R = r.R;
  StatResults.A = r.A;
  StatResults.B = r.B;
  Text7->setText(FromEngine(Stats::StatText(r.A)));
  Text8->setText(FromEngine(Stats::StatText(r.B)));
  Text9->setText(FromEngine(Stats::StatText(r.R)));
  Module1::VarSource = 1;
  Graph1->SetProperty(Chart::kKind, Chart::kScatter);
  Graph1->SetProperty(Chart::kSetUpA, 3);
  Graph1->SetProperty(Chart::kSetUpB, 0);
  Graph1->SetProperty(Chart::kScatterSetUpA, 7);
  Graph1->SetProperty(Chart::kScatterSetUpB, 0);
  Graph1->SetProperty(Chart::kScatterSetUpC, 8);
  // x and y both come from Column(), so they have the same length and one count serves both.
  Graph1->SetProperty(Chart::kPointCount, static_cast<double>(x.size()));
  Graph1->SetProperty(Chart::kSetCount, 1);
  Graph1->SetProperty(Chart::kSetUpC, 0);
  // The vector index is raised by one for the chart; y gives the height and x the position.
  for (size_t i = 0; i < x.size(); ++i) Graph1->HandPoint(static_cast<int>(i + 1), y[i], 1, x[i]);
  Graph1->SetProperty(Chart::kDraw, Chart::kDrawNow);
}

void Form25::Command4_Click() { OpenDataEditor(); }

// MultReg: the plane z = a x + b y + c through the three columns, on the result sheet.
void Form25::Command5_Click() {
  // This calculation always uses columns 0, 1 and 2 as x, y and z, so it needs three and ignores
  // the choice in Text1.
  if (RecordStore.RecColumns < 3) {
    Refuse(Module1::Msg::kMultipleRegressionThreeColumns);
    return;
  }
  if (!HasPoints()) return;
  // Replaces the whole of StatResults, including what Ave or Regres stored before.
  StatResults = Stats::MultipleRegression(Column(0), Column(1), Column(2));
  const Stats::MultipleRegressionResult& m = StatResults;
  // The sheet has to exist before its boxes can be filled, and Show returns the form that holds
  // them.
  Form26& sheet = Forms::Show<Form26>();
  // The order here must match the boxes of Form26, because they are paired by position alone. Note
  // that the partial correlations run XZ, YZ, XY, unlike the covariances and correlations, which
  // run XY, XZ, YZ.
  const float results[] = {m.MeanX,         m.MeanY,         m.MeanZ,         m.VarianceX,     m.VarianceY,
                           m.VarianceZ,     m.CovarianceXY,  m.CovarianceXZ,  m.CovarianceYZ,  m.CorrelationXY,
                           m.CorrelationXZ, m.CorrelationYZ, m.PartialXZ_Y,   m.PartialYZ_X,   m.PartialXY_Z,
                           m.R,             m.A,             m.B,             m.C};
  // Text is used from index 1 and results from 0: MeanX goes to Text[1] and C, the nineteenth
  // value, to Text[19]. A further result needs a new box and a higher limit.
  for (int i = 1; i <= 19; ++i) sheet.Text[i]->setText(FromEngine(Stats::StatText(results[i - 1])));
}

void Form25::Command6_Click() { Forms::Show<Form27>(); }

void Form25::Command7_Click() { Platform::PrintWindowImage(this); }

// Close: the statistics windows all go.
void Form25::Command8_Click() {
  // Nothing after this call uses a member of this window; the remaining calls name the other forms
  // by type. Keep it so when adding steps here.
  Unload();
  Forms::Unload<Form26>();
  Forms::Unload<Form27>();
  Forms::Unload<Form29>();
}
