// The data table: written lines, read back into the store, and the files refused with the
// store left as it was.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/pelmir_file.h"
#include "engine/field_stream.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "tests/window_test_support.h"

using Module1::RecordStore;

namespace {

// Every line gets `end`, the last one too, so a joined file ends with a line end.
std::string Joined(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// A table file of the given counts and cells (cells column after column).
std::string Table(const std::string& columns, const std::string& count, const std::vector<std::string>& cells) {
  // The counts are passed as text so that a test can write ones no integer would give, such as
  // "2.5", "99999" or a field of thousands of digits.
  std::vector<std::string> lines = {"PELMIR", columns, count};
  lines.insert(lines.end(), cells.begin(), cells.end());
  return Joined(lines);
}

// "0...05" of `length` characters.
std::string LongFive(size_t length) { return std::string(length - 1, '0') + "5"; }

std::vector<std::string> Numbers(int from, int count) {
  std::vector<std::string> cells;
  for (int i = 0; i < count; ++i) cells.push_back(std::to_string(from + i));
  return cells;
}

// Read goes through to the store and the error state and tells only success or failure. Parse
// fills a separate table and returns the code, which tells a refusal with a message from
// kReadFailure.
bool Read(std::string_view text) { return Pelmir::ReadPelmir(Module1::ViewSource(text)); }
int16_t Parse(std::string_view text, Pelmir::PelmirTable& table) {
  return Pelmir::ParsePelmirTable(Module1::ViewSource(text), table);
}

class PelmirFileTest : public TestSupport::WindowTest {
 protected:
  // A store that a refused file must leave as it is.
  void FillStore() {
    // The source 4 differs from both the 3 of a table read and the -1 of a failed read, so either
    // change shows.
    RecordStore.RecColumns = 2;
    RecordStore.RecCount = 3;
    RecordStore.RecXMin = -1;
    RecordStore.RecXMax = 1;
    // Points count from 1. All 5000 are filled although RecCount is 3, so that a write past a
    // short table shows, and x, y and z differ so that a mixed-up column shows too.
    for (int i = 1; i <= 5000; ++i) RecordStore.RecData[i] = {7.f, 8.f, 9.f};
    RecordStore.RecSource = 4;
  }
};

TEST_F(PelmirFileTest, WritesMarkerCountsAndColumnsOneAfterAnother) {
  // The callback gets the column d and the row j, both from 1. The empty cell at column 2, row 3
  // must keep a line of its own, or the cells after it would move up: 3 header lines and 2 x 5
  // cells make 13.
  const std::vector<std::string> lines =
      Pelmir::PelmirLines(2, 5, [](int d, int j) { return d == 1 ? std::to_string(j) : j == 3 ? "" : "-." + std::to_string(j); });
  EXPECT_EQ(lines, (std::vector<std::string>{"PELMIR", "2", "5", "1", "2", "3", "4", "5", "-.1", "-.2", "", "-.4", "-.5"}));
}

TEST_F(PelmirFileTest, ATableWrittenReadsBackIntoTheStore) {
  FillStore();
  // Each column starts at another of the four texts, so swapped rows or columns would show. Column
  // 1 holds .25, abc, 1.5, -2 and column 2 holds abc, 1.5, -2, .25.
  const std::vector<std::string> lines = Pelmir::PelmirLines(
      3, 4, [](int d, int j) { return std::vector<std::string>{"1.5", "-2", ".25", "abc"}[(d + j) % 4]; });
  ASSERT_TRUE(Read(Joined(lines)));
  EXPECT_EQ(RecordStore.RecSource, 3);
  EXPECT_EQ(RecordStore.RecColumns, 3);
  EXPECT_EQ(RecordStore.RecCount, 4);
  // The same order as the texts written, with "abc" read back as 0.
  const float values[] = {1.5f, -2.f, .25f, 0.f};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(RecordStore.RecData[j].x, values[(1 + j) % 4]) << j;
    EXPECT_EQ(RecordStore.RecData[j].y, values[(2 + j) % 4]) << j;
    EXPECT_EQ(RecordStore.RecData[j].z, values[(3 + j) % 4]) << j;
  }
  EXPECT_EQ(RecordStore.RecData[5].x, 7.f);  // beyond the table: untouched
  // The x range is not taken from the table, whose x values run from -2 to 1.5: the range set by
  // FillStore stays.
  EXPECT_EQ(RecordStore.RecXMin, -1.f);
  EXPECT_EQ(RecordStore.RecXMax, 1.f);
}

TEST_F(PelmirFileTest, ReadsWhatTheFieldsSay) {
  struct Case {
    const char* what;
    std::string text;
    int16_t columns, count;
    // An 8 in y or a 9 in z is the value from FillStore, expected where the file has no such
    // column.
    std::vector<Module1::RecPoint> points;  // from point 1
  };
  // Commas and line ends both part fields, and columns are filled from that one run of fields.
  // "1,5", 2, 3 with two rows gives x = 1, 5 and y = 2, 3. With 1 to 5 in a 2 by 2 table, the 5 is
  // left over.
  const std::vector<Case> cases = {
      {"one column, untouched y and z", Table("1", "2", {"3", "4"}), 1, 2, {{3, 8, 9}, {4, 8, 9}}},
      {"LF line ends, no final line end", "PELMIR\n2\n1\n5\n6", 2, 1, {{5, 6, 9}}},
      {"an empty line reads as 0", Table("2", "2", {"", "1", "2", ""}), 2, 2, {{0, 2, 9}, {1, 0, 9}}},
      {"a comma splits a cell in two", Table("2", "2", {"1,5", "2", "3"}), 2, 2, {{1, 2, 9}, {5, 3, 9}}},
      {"a quoted field without its quotes", Table("1", "1", {"\"2.5,3\""}), 1, 1, {{2.5f, 8, 9}}},
      {"one field too many shifts the next column", Table("2", "2", {"1", "2", "3", "4", "5"}), 2, 2,
       {{1, 3, 9}, {2, 4, 9}}},
      {"counts rounded half to even", Table("2.5", "1.5", {"1", "2", "3", "4"}), 2, 2, {{1, 3, 9}, {2, 4, 9}}},
      {"a count of 0 reads one field a column", Table("1", "0", {"6"}), 1, 0, {{6, 8, 9}}},
      {"a count of 0 and no values", "PELMIR\r\n1\r\n0", 1, 0, {{7, 8, 9}}},
      {"values read whole up to the field limit",
       Table("2", "2", {LongFive(5001), "7", LongFive(Module1::FieldStream::kFieldLimit), LongFive(5001)}), 2, 2,
       {{5, 5, 9}, {7, 5, 9}}},
      {"a field beyond the limit after the table is never read",
       Table("1", "1", {"3", LongFive(Module1::FieldStream::kFieldLimit + 1)}), 1, 1, {{3, 8, 9}}},
  };
  for (const Case& c : cases) {
    // Filled again for each case, since the case before has overwritten points that this one may
    // expect untouched.
    FillStore();
    ASSERT_TRUE(Read(c.text)) << c.what;
    EXPECT_EQ(RecordStore.RecSource, 3) << c.what;
    EXPECT_EQ(RecordStore.RecColumns, c.columns) << c.what;
    EXPECT_EQ(RecordStore.RecCount, c.count) << c.what;
    for (size_t i = 0; i < c.points.size(); ++i) {
      const Module1::RecPoint& p = RecordStore.RecData[i + 1];
      EXPECT_EQ(p.x, c.points[i].x) << c.what << " point " << i + 1;
      EXPECT_EQ(p.y, c.points[i].y) << c.what << " point " << i + 1;
      EXPECT_EQ(p.z, c.points[i].z) << c.what << " point " << i + 1;
    }
  }
}

TEST_F(PelmirFileTest, ALongTableLoadsItsFirst5000Points) {
  FillStore();
  // x runs from 1 to 6000, y from 10001 and z from 20001, so a value tells its column and row. The
  // 1000 surplus cells of a column must be passed over before the next one starts: otherwise y of
  // point 5000 would be 14000, not 15000.
  std::vector<std::string> cells = Numbers(1, 6000);
  for (int from : {10001, 20001}) {
    const std::vector<std::string> more = Numbers(from, 6000);
    cells.insert(cells.end(), more.begin(), more.end());
  }
  ASSERT_TRUE(Read(Table("3", "6000", cells)));
  EXPECT_EQ(RecordStore.RecCount, 5000);
  EXPECT_EQ(RecordStore.RecData[5000].x, 5000.f);
  EXPECT_EQ(RecordStore.RecData[5000].y, 15000.f);
  EXPECT_EQ(RecordStore.RecData[5000].z, 25000.f);
  EXPECT_EQ(RecordStore.RecData[1].z, 20001.f);
}

TEST_F(PelmirFileTest, ARefusedTableChangesOnlyTheSourceAndTheErrorFlag) {
  // The second column has more than the 5000 points that a load keeps but fewer than the 6000
  // declared. Its refusal shows that columns are checked against the declared count, not the
  // shortened one.
  std::vector<std::string> long6000 = Numbers(1, 6000);
  const std::vector<std::string> short5500 = Numbers(1, 5500);
  long6000.insert(long6000.end(), short5500.begin(), short5500.end());
  struct Case {
    const char* what;
    std::string text;
    int16_t message;
  };
  using namespace Module1::Msg;
  // replace(0, 6, ...) swaps the six characters of the marker. The final line end adds no empty
  // field: three cells under a count of 4 stay one short. An overlong marker is refused with a
  // message, whereas an overlong count or value is a read failure.
  const std::vector<Case> cases = {
      {"marker in other case", Table("1", "1", {"1"}).replace(0, 6, "Pelmir"), kFileFormat},
      {"no marker", "1\r\n1\r\n1\r\n", kFileFormat},
      {"empty file", "", kFileFormat},
      {"a marker beyond the field limit", Table("1", "1", {"1"}).replace(0, 6, LongFive(Module1::FieldStream::kFieldLimit + 1)),
       kFileFormat},
      {"no column", Table("0", "1", {"1"}), kRecordTwoColumns},
      {"four columns", Table("4", "1", {"1", "2", "3", "4"}), kRecordTwoColumns},
      {"column count beyond 16 bits", Table("99999", "1", {"1"}), kRecordTwoColumns},
      {"negative count", Table("3", "-5", {"1", "2", "3"}), kRecordCount},
      {"count beyond 16 bits", Table("1", "40000", {"1"}), kRecordCount},
      {"column shorter than the count", Table("1", "4", {"1", "2", "3"}), kRecordCount},
      {"second column one short", Table("2", "5", {"1", "2", "3", "4", "5", "1", "2", "3", "4"}), kRecordCount},
      {"third column missing", Table("3", "2", {"1", "2", "3", "4"}), kRecordCount},
      {"second column of 5500 under 6000", Table("2", "6000", long6000), kRecordCount},
  };
  for (const Case& c : cases) {
    FillStore();
    // The error state is global, so a flag left by the case before would satisfy the check below.
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    EXPECT_FALSE(Read(c.text)) << c.what;
    EXPECT_EQ(Module1::ErrorFlag, 1) << c.what;
    EXPECT_EQ(RecordStore.RecSource, -1) << c.what;
    EXPECT_EQ(RecordStore.RecColumns, 2) << c.what;
    EXPECT_EQ(RecordStore.RecCount, 3) << c.what;
    EXPECT_EQ(RecordStore.RecData[1].x, 7.f) << c.what;
    EXPECT_EQ(RecordStore.RecData[2].y, 8.f) << c.what;
    EXPECT_EQ(RecordStore.RecData[1].z, 9.f) << c.what;
    // Read has shown only that an error was raised; parsing the same text again tells which one.
    Pelmir::PelmirTable table;
    EXPECT_EQ(Parse(c.text, table), c.message) << c.what;
  }
}

TEST_F(PelmirFileTest, AValueBeyondSinglePrecisionFailsTheReadWithoutAMessage) {
  // 1E3085 is beyond double precision as well, while -1E39 fits a double but not a float. The bad
  // value stands in the second column, after a good 1 in the first, so an x still at 7 shows that
  // nothing is stored before the whole table has parsed.
  for (const char* value : {"1E3085", "-1E39"}) {
    FillStore();
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    EXPECT_FALSE(Read(Table("2", "1", {"1", value}))) << value;
    EXPECT_EQ(RecordStore.RecSource, -1);
    EXPECT_EQ(Module1::ErrorFlag, 0);
    EXPECT_EQ(Module1::ErrorText, "");
    EXPECT_EQ(RecordStore.RecCount, 3);
    EXPECT_EQ(RecordStore.RecData[1].x, 7.f);
  }
}

TEST_F(PelmirFileTest, AFieldBeyondTheFieldLimitFailsTheReadWithoutAMessage) {
  // One character over the longest field accepted. Its value would be just 5, so the length alone
  // causes the failure.
  const std::string beyond = LongFive(Module1::FieldStream::kFieldLimit + 1);
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"the column count", Table(beyond, "1", {"1"})},
      {"the row count", Table("1", beyond, {"1"})},
      {"a value of the first column", Table("2", "2", {"1", beyond, "3", "4"})},
      {"the last value of the last column", Table("2", "2", {"1", "2", "3", beyond})},
  };
  for (const auto& c : cases) {
    Pelmir::PelmirTable table;
    EXPECT_EQ(Parse(c.text, table), Pelmir::kReadFailure) << c.what;
    FillStore();
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    EXPECT_FALSE(Read(c.text)) << c.what;
    EXPECT_EQ(RecordStore.RecSource, -1) << c.what;
    EXPECT_EQ(Module1::ErrorFlag, 0) << c.what;
    EXPECT_EQ(Module1::ErrorText, "") << c.what;
    EXPECT_EQ(RecordStore.RecColumns, 2) << c.what;
    EXPECT_EQ(RecordStore.RecCount, 3) << c.what;
    EXPECT_EQ(RecordStore.RecData[1].x, 7.f) << c.what;
    EXPECT_EQ(RecordStore.RecData[1].y, 8.f) << c.what;
  }
}

TEST_F(PelmirFileTest, AReadFailureAnywhereFailsTheReadWithoutAMessage) {
  // The file fails after its first `good` bytes: within the marker, the counts, the first and
  // the last column.
  const std::string text = Table("2", "3", {"1", "2", "3", "4", "5", "6"});
  // The header takes 14 bytes and the whole text 32. 10 bytes stop inside the line end after the
  // column count, 15 just after the first cell's digit, and 29 just before the final 6.
  for (size_t good : {size_t{3}, size_t{10}, size_t{15}, text.size() - 3}) {
    size_t handedOut = 0;
    // Handing out one byte a call also splits each CR LF pair between two calls. -1 reports the
    // failure.
    const auto failing = [&](char* buffer, size_t) -> std::ptrdiff_t {
      if (handedOut == good) return -1;
      buffer[0] = text[handedOut++];
      return 1;
    };
    Pelmir::PelmirTable table;
    EXPECT_EQ(Pelmir::ParsePelmirTable(failing, table), Pelmir::kReadFailure) << good;
    FillStore();
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    // The parse above has used up the good bytes; without the reset this read would fail at its
    // first byte whatever `good` is.
    handedOut = 0;
    EXPECT_FALSE(Pelmir::ReadPelmir(failing)) << good;
    EXPECT_EQ(RecordStore.RecSource, -1) << good;
    EXPECT_EQ(Module1::ErrorText, "") << good;
    EXPECT_EQ(RecordStore.RecData[1].x, 7.f) << good;
  }
}

TEST_F(PelmirFileTest, ATableCutInItsHeaderFailsTheReadWithoutAMessage) {
  // Each text has the marker but ends before a row count. That differs from an empty file, refused
  // for its format, and from a header with a row count of 0 and no cells, which loads.
  const char* cases[] = {
      "PELMIR",
      "PELMIR\r\n",
      "PELMIR\r\n2",
      "PELMIR\r\n2\r\n",
      "PELMIR\n\n",     // an empty column count, then nothing
      "PELMIR\r\n5\r\n",  // a column count that would be refused: the cut comes first
  };
  for (const char* text : cases) {
    Pelmir::PelmirTable table;
    EXPECT_EQ(Parse(text, table), Pelmir::kReadFailure) << text;
    FillStore();
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    EXPECT_FALSE(Read(text)) << text;
    EXPECT_EQ(RecordStore.RecSource, -1) << text;
    EXPECT_EQ(Module1::ErrorFlag, 0) << text;
    EXPECT_EQ(Module1::ErrorText, "") << text;
    EXPECT_EQ(RecordStore.RecColumns, 2) << text;
    EXPECT_EQ(RecordStore.RecCount, 3) << text;
    EXPECT_EQ(RecordStore.RecData[1].x, 7.f) << text;
  }
}

TEST_F(PelmirFileTest, RefusalsShowTheirMessages) {
  // The first text also lacks both counts, yet the marker is judged first, so the format message
  // appears and not a silent read failure. A marker with one character too many does not match.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"PELMIR?\r\n", "ﾌｧｲﾙの形式が違います"},
      {Table("5", "1", {"1"}), "記録関数は2次元までです"},
      {Table("1", "-1", {"1"}), "記録関数のﾃﾞｰﾀ数がおかしい"},
  };
  for (const auto& [text, message] : cases) {
    // Cleared so that the message of the case before cannot pass for this one.
    Module1::ErrorText.clear();
    Read(text);
    EXPECT_EQ(Module1::ErrorText, message);
  }
}

}  // namespace
