// The recorded-data text file: its lines, the reader on good and hostile files, and what a read
// or a refusal leaves in the recorded-data store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tdr_file.h"
#include "engine/field_stream.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "tests/window_test_support.h"

using namespace std::string_literals;

namespace {

// The end follows the last line too, so a text without a final line end has to be cut afterwards,
// as one case in the reader test does.
std::string Joined(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// A file of the count text and `values` values 1, 2, 3 ...
std::string File(const std::string& count, int values, const std::string& end = "\r\n") {
  // The count text is independent of the number of values written, so a file can claim 100 and
  // hold 30. The range is fixed at 0 to 1.
  std::vector<std::string> lines = {"TANDRO", count, " 0", " 1"};
  for (int k = 1; k <= values; ++k) lines.push_back(std::to_string(k));
  return Joined(lines, end);
}

// "0...05" of `length` characters.
std::string LongFive(size_t length) { return std::string(length - 1, '0') + "5"; }

struct Parsed {
  // Zero when the file was read, otherwise a message number or Tdr::kReadFailure. The tests look
  // into the record after a zero.
  int16_t refusal;
  std::unique_ptr<Tdr::TdrRecord> record;
};

// Runs the parser alone, without the recorded-data store, so a refusal code can be checked
// directly; ReadTdr reports just success or failure. The text has to outlive the call, because the
// source is a view of it.
Parsed Parse(const std::string& text) {
  auto record = std::make_unique<Tdr::TdrRecord>();
  const int16_t refusal = Tdr::ParseTdr(Module1::ViewSource(text), *record);
  return {refusal, std::move(record)};
}

}  // namespace

TEST(TdrFileTest, WritesTheMarkerCountRangeAndOneValueALine) {
  const std::vector<float> samples = {0.5f, -2.0f, 1e-5f, 1.0f / 3};
  // A number that is not negative carries a blank in the place of the sign, hence " 4" beside
  // "-2". Values are written with up to seven significant digits, so a third becomes " .3333333".
  EXPECT_EQ(Tdr::TdrLines(samples, 0, 2.5),
            (std::vector<std::string>{"TANDRO", " 4", " 0", " 2.5", " .5", "-2", " 1E-05", " .3333333"}));
  EXPECT_EQ(Tdr::TdrLines({}, -1, 1), (std::vector<std::string>{"TANDRO", " 0", "-1", " 1"}));
  // A run of more than 5000 samples writes its first 5000 under the range of the whole run.
  const std::vector<float> many(11025, 7.0f);
  const std::vector<std::string> lines = Tdr::TdrLines(many, 0, 1);
  // Four header lines and 5000 values. The assertion stops the test before the indexed reads below
  // if the list is short.
  ASSERT_EQ(lines.size(), 5004u);
  EXPECT_EQ(lines[1], " 5000");
  EXPECT_EQ(lines[3], " 1");
  EXPECT_EQ(lines.back(), " 7");
}

TEST(TdrFileTest, WrittenLinesReadBack) {
  std::vector<float> samples(6000);
  // Sevenths have no exact float, so most samples lose digits when written: the second, 1/7 - 300,
  // travels as -299.8571. The comparison below therefore rounds the original to seven digits
  // first. It also shifts the index, since the record counts its values from 1.
  for (size_t k = 0; k < samples.size(); ++k) samples[k] = static_cast<float>(k) / 7 - 300;
  const Parsed p = Parse(Joined(Tdr::TdrLines(samples, -0.25, 3)));
  ASSERT_EQ(p.refusal, 0);
  EXPECT_EQ(p.record->Count, 5000);
  EXPECT_EQ(p.record->XMin, -0.25f);
  EXPECT_EQ(p.record->XMax, 3.0f);
  // Each value travels as its 7-digit text.
  for (int k = 1; k <= 5000; ++k)
    ASSERT_EQ(p.record->Values[k], static_cast<float>(Module1::RoundSignificant(samples[k - 1], 7))) << k;
}

TEST(TdrFileTest, ReadsGoodAndHostileFiles) {
  const struct {
    const char* what;
    // A std::string rather than a character pointer, because some cases contain NUL bytes, which
    // would end a C string early.
    std::string text;
    int16_t refusal;
    // Stored is how many values were kept, at most 5000; count is the smaller of that and the
    // claimed number. A claim of "2.5" rounds to 2 while three values are stored, and a claim of
    // 100 over 30 values gives 30 for both. A claim of 6000 is accepted and capped, whereas 40000
    // does not fit 16 bits and is refused.
    int16_t count, stored;
  } cases[] = {
      {"five values", File(" 5", 5), 0, 5, 5},
      {"LF line ends", File("5", 5, "\n"), 0, 5, 5},
      {"lone CR line ends", File("5", 5, "\r"), 0, 5, 5},
      {"no final line end", File("3", 3).substr(0, File("3", 3).size() - 2), 0, 3, 3},
      {"only the header", File(" 0", 0), 0, 0, 0},
      {"only the header, no final line end", "TANDRO\r\n5\r\n0\r\n1", 0, 0, 0},
      {"a header of empty lines", "TANDRO\r\n\r\n\r\n\r\n", 0, 0, 0},
      {"the count rounds half to even", File("2.5", 3), 0, 2, 3},
      {"a count above the values read", File("100", 30), 0, 30, 30},
      {"6000 values", File("6000", 6000), 0, 5000, 5000},
      {"a quoted marker", "\"TANDRO\"\r\n1\r\n0\r\n1\r\n4\r\n", 0, 1, 1},
      {"values two a line", "TANDRO\r\n4\r\n0\r\n1\r\n1,2\r\n3,4\r\n", 0, 4, 4},
      {"an empty line is a value", "TANDRO\r\n3\r\n0\r\n1\r\n1\r\n\r\n3\r\n", 0, 3, 3},
      {"empty file", "", Module1::Msg::kFileFormat, 0, 0},
      {"marker in other letter case", File("5", 5).replace(0, 6, "Tandro"), Module1::Msg::kFileFormat, 0, 0},
      {"marker with a blank after it", File("5", 5).replace(0, 6, "TANDRO "), Module1::Msg::kFileFormat, 0, 0},
      {"a WAVE file", "RIFF\x25\x00\x00\x00WAVEfmt "s, Module1::Msg::kFileFormat, 0, 0},
      {"NUL bytes", std::string(1000, '\0'), Module1::Msg::kFileFormat, 0, 0},
      {"a negative count", File("-1", 3), Module1::Msg::kRecordCount, 0, 0},
      {"a count beyond 16 bits", File("40000", 3), Module1::Msg::kRecordCount, 0, 0},
      {"a count too large for a Double", File("1E400", 3), Module1::Msg::kRecordCount, 0, 0},
      {"a value beyond single precision", File("2", 1) + "1E39\r\n", Tdr::kReadFailure, 0, 0},
      {"a range beyond single precision", "TANDRO\r\n1\r\n-1E300\r\n1\r\n5\r\n", Tdr::kReadFailure, 0, 0},
  };
  for (const auto& c : cases) {
    const Parsed p = Parse(c.text);
    EXPECT_EQ(p.refusal, c.refusal) << c.what;
    // After a refusal the contents of the record are not part of what is checked.
    if (c.refusal != 0) continue;
    EXPECT_EQ(p.record->Count, c.count) << c.what;
    EXPECT_EQ(p.record->Stored, c.stored) << c.what;
  }
}

TEST(TdrFileTest, ValuesReadAsLeadingNumbersWithAPointWhateverTheLocale) {
  // The quoted "4,5" is one field and reads as 4, because the comma ends the number. The last
  // field is 6, NUL, 7 and reads as 6. Its literal is split after the NUL because "\07" would be a
  // single octal escape.
  const Parsed p = Parse("TANDRO\r\n5\r\n.5\r\n1E3\r\nabc\r\n-2.25x\r\n 3\r\n\"4,5\"\r\n" + "6\0"s + "7\r\n");
  ASSERT_EQ(p.refusal, 0);
  EXPECT_EQ(p.record->XMin, 0.5f);
  EXPECT_EQ(p.record->XMax, 1000.0f);
  const float expected[] = {0, -2.25f, 3, 4, 6};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.record->Values[k], expected[k - 1]) << k;
}

TEST(TdrFileTest, AFieldIsReadWholeUpToTheFieldLimitAndALongerOneFailsTheRead) {
  const size_t limit = Module1::FieldStream::kFieldLimit;
  // The one digit that matters stands at the very end of each long field, so a field cut short
  // would read as 0 instead of 5. The 7 between two long values shows that the reader resumes at
  // the right place after one.
  const Parsed read = Parse("TANDRO\r\n3\r\n" + LongFive(5001) + "\r\n" + LongFive(limit) + "\r\n" + LongFive(5001) +
                            "\r\n7\r\n" + LongFive(limit) + "\r\n");
  ASSERT_EQ(read.refusal, 0);
  EXPECT_EQ(read.record->Count, 3);
  EXPECT_EQ(read.record->XMin, 5.f);
  EXPECT_EQ(read.record->XMax, 5.f);
  EXPECT_EQ(read.record->Values[1], 5.f);
  EXPECT_EQ(read.record->Values[2], 7.f);
  EXPECT_EQ(read.record->Values[3], 5.f);

  // One character more than the limit. Where it stands decides the outcome: as a count, end time
  // or needed value it fails the read, as a marker it is simply not the marker, and after the
  // 5000th value it is never reached.
  const std::string beyond = LongFive(limit + 1);
  const struct {
    const char* what;
    std::string text;
    int16_t refusal;
  } cases[] = {
      {"a value", File("3", 2) + beyond + "\r\n", Tdr::kReadFailure},
      {"the count", "TANDRO\r\n" + beyond + "\r\n0\r\n1\r\n5\r\n", Tdr::kReadFailure},
      {"the end time", "TANDRO\r\n1\r\n0\r\n" + beyond + "\r\n5\r\n", Tdr::kReadFailure},
      {"a value after the 5000th, never read", File("5000", 5000) + beyond + "\r\n", 0},
      {"the marker: no marker", "TANDRO" + beyond + "\r\n1\r\n0\r\n1\r\n5\r\n", Module1::Msg::kFileFormat},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text).refusal, c.refusal) << c.what;
}

TEST(TdrFileTest, AFileWithoutLineEndsIsRefusedAtItsMarker) {
  // 50 MiB of one letter with no separator, so the whole text is a single field in the place of
  // the marker.
  const std::string big(50 << 20, 'A');
  EXPECT_EQ(Parse(big).refusal, Module1::Msg::kFileFormat);
}

TEST(TdrFileTest, AReadFailureRefusesTheWholeFile) {
  const std::string text = File("5", 5);
  size_t calls = 0;
  auto record = std::make_unique<Tdr::TdrRecord>();
  const int16_t refusal = Tdr::ParseTdr(
      [&](char* buffer, size_t) -> std::ptrdiff_t {
        // The header takes 19 bytes, so the source fails right after the first digit of the first
        // value. Had the file merely ended there, it would have been accepted with fewer values
        // than claimed; a failing source must not be mistaken for an end.
        if (calls >= 20) return -1;
        buffer[0] = text[calls++];
        return 1;
      },
      *record);
  EXPECT_EQ(refusal, Tdr::kReadFailure);
}

// Starts each test with a store that already holds a recording, so that both what a read replaces
// and what it leaves alone can be seen.
class TdrStoreTest : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    auto& store = Module1::RecordStore;
    // These values differ from what the test files would store: a successful read sets source 2
    // and one column, and a failed one sets source -1.
    store.RecSource = 4;
    store.RecColumns = 2;
    store.RecCount = 40;
    store.RecXMin = -3;
    store.RecXMax = 3;
    for (int k = 1; k <= 40; ++k) store.RecData[k] = {-1, -2, -3};
    // The snapshot has to follow the filling above, or every later comparison would be against the
    // store's earlier contents.
    before = std::make_unique<Module1::RecordStoreData>(store);
  }
  // The store as before but for the source.
  bool StoreUnchangedButItsSource() const {
    Module1::RecordStoreData now = Module1::RecordStore;
    now.RecSource = before->RecSource;
    // The whole data array is compared, not just the first RecCount rows, so a value written
    // beyond the current recording is noticed too.
    return now.RecCount == before->RecCount && now.RecColumns == before->RecColumns &&
           now.RecXMin == before->RecXMin && now.RecXMax == before->RecXMax &&
           std::equal(now.RecData.begin(), now.RecData.end(), before->RecData.begin(),
                      [](const auto& a, const auto& b) { return a.x == b.x && a.y == b.y && a.z == b.z; });
  }
  // The store as SetUp left it. Tests with several cases compare against this one snapshot without
  // refilling the store, so a change made by one case also shows in those after it.
  std::unique_ptr<Module1::RecordStoreData> before;
};

TEST_F(TdrStoreTest, AReadFileFillsOneColumnOfTheStore) {
  EXPECT_TRUE(Tdr::ReadTdr(Module1::ViewSource("TANDRO\r\n100\r\n.5\r\n2\r\n7\r\n8\r\n9\r\n")));
  const auto& store = Module1::RecordStore;
  EXPECT_EQ(store.RecSource, 2);
  EXPECT_EQ(store.RecColumns, 1);
  EXPECT_EQ(store.RecCount, 3);  // the values the file holds, not the 100 it claims
  EXPECT_EQ(store.RecXMin, 0.5f);
  EXPECT_EQ(store.RecXMax, 2.0f);
  EXPECT_EQ(store.RecData[1].x, 7.0f);
  EXPECT_EQ(store.RecData[3].x, 9.0f);
  EXPECT_EQ(store.RecData[3].y, -2.0f);  // y and z untouched
  // Row 4 lies beyond the new count and keeps its old value: a read overwrites the rows it has
  // values for and does not clear the rest.
  EXPECT_EQ(store.RecData[4].x, -1.0f);
  EXPECT_EQ(Module1::ErrorFlag, 0);
}

TEST_F(TdrStoreTest, ARefusedFileChangesOnlyTheSourceAndTheErrorFlag) {
  // In the last two cases a good value, 5, comes before the bad one, so an unchanged store shows
  // that values are not copied into it until the whole file has been read.
  const struct {
    std::string text;
    int16_t message;  // 0: none
  } cases[] = {
      {"tandro\r\n1\r\n0\r\n1\r\n5\r\n", Module1::Msg::kFileFormat},
      {"TANDRO\r\n-5\r\n0\r\n1\r\n5\r\n", Module1::Msg::kRecordCount},
      {"TANDRO\r\n99999\r\n0\r\n1\r\n5\r\n", Module1::Msg::kRecordCount},
      {"TANDRO\r\n2\r\n0\r\n1\r\n5\r\n1E40\r\n", 0},
      {"TANDRO\r\n2\r\n0\r\n1\r\n5\r\n" + LongFive(Module1::FieldStream::kFieldLimit + 1) + "\r\n", 0},
  };
  for (const auto& c : cases) {
    // The previous case leaves its flag, text and source behind. Without setting the source back
    // to 4, the check for -1 could pass on the value left by the case before.
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    Module1::RecordStore.RecSource = 4;
    EXPECT_FALSE(Tdr::ReadTdr(Module1::ViewSource(c.text))) << c.text;
    EXPECT_EQ(Module1::RecordStore.RecSource, -1) << c.text;
    EXPECT_TRUE(StoreUnchangedButItsSource()) << c.text;
    EXPECT_EQ(Module1::ErrorFlag, c.message ? 1 : 0) << c.text;
    // The expected text is looked up by number, so the test does not depend on its wording.
    EXPECT_EQ(Module1::ErrorText, c.message ? Module1::MessageText(c.message) : "") << c.text;
  }
}

TEST_F(TdrStoreTest, AFileCutInItsHeaderFailsTheReadWithoutAMessage) {
  // The four header fields must all be present, though they may be empty. "TANDRO" with three
  // empty lines after it reads as an empty recording, while with two it lacks the end of the range
  // and fails.
  const char* cases[] = {
      "TANDRO",
      "TANDRO\r\n",
      "\xEF\xBB\xBFTANDRO\n",
      "TANDRO\r\n5",
      "TANDRO\r\n5\r\n",
      "TANDRO\r\n5\r\n0",
      "TANDRO\r\n5\r\n0\r\n",
      "TANDRO\r\n\r\n\r\n",   // an empty count and start, then nothing
      "TANDRO\r\n-1\r\n0\r\n",  // a count that would be refused: the cut comes first
  };
  for (const char* text : cases) {
    // The parser is asked first for the exact code, since ReadTdr returns false for a cut file and
    // a refused one alike. The empty error text below then tells the two apart at the level of the
    // store.
    EXPECT_EQ(Parse(text).refusal, Tdr::kReadFailure) << text;
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    Module1::RecordStore.RecSource = 4;
    EXPECT_FALSE(Tdr::ReadTdr(Module1::ViewSource(text))) << text;
    EXPECT_EQ(Module1::RecordStore.RecSource, -1) << text;
    EXPECT_TRUE(StoreUnchangedButItsSource()) << text;
    EXPECT_EQ(Module1::ErrorFlag, 0) << text;
    EXPECT_EQ(Module1::ErrorText, "") << text;
  }
}
