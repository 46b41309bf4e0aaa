// The Load window and the File Display: walking folders, the file pattern, Load choosing the
// reader by the path, the boxes each reader fills, and the display's points.
#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "data/Form23.h"
#include "data/Form24.h"
#include "data/Form25.h"
#include "data/tdr_file.h"
#include "data/wave_file.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/field_stream.h"
#include "engine/recordstore.h"
#include "main/Form1.h"
#include "tests/window_test_support.h"

using TestSupport::Click;

namespace {

// Trims each entry because the lists may indent their text.
QStringList Items(QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text().trimmed();
  return items;
}

// The length is passed explicitly, so zero bytes in WAVE data are written too. The file is closed
// when the function returns, before a window reads it. A failed ASSERT leaves this helper, not the
// calling test.
void Write(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A ramp that repeats after 256 samples, so a plotted value tells which sample it came from. The
// loader centres these values: 0 comes out as -128.
std::string WaveOf(int n) {
  std::vector<float> samples(n);
  for (int k = 0; k < n; ++k) samples[k] = static_cast<float>(k % 256);
  return Wave::WaveBytes(samples);
}

// Ends each line with CR LF, the last one included. The tests build .plm tables with it as well as
// .tdr files.
std::string TdrOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Unlike a fixture that shows its window in SetUp, this one waits for Open, because the window
// lists the folder as it opens and the tests must first write their files into Dir(). Load and
// Boxes use form_, so Open has to come before them.
class Form23Test : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Platform::InstallPrinter(&printer_);
  }
  void TearDown() override {
    Platform::InstallPrinter(nullptr);
    WindowTest::TearDown();
  }
  Form23& Open() {
    form_ = &Forms::Show<Form23>();
    return *form_;
  }
  // Clicks the entry of a list as a user does.
  void ClickItem(QListWidget* list, const QString& text) {
    // Matches the end of the text, since entries can carry leading blanks. The first match is
    // taken, so names in a test must not end alike.
    const auto found = list->findItems(text, Qt::MatchEndsWith);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found[0]);
    // Selecting an item from code does not send itemClicked, so the signal the window listens to
    // is sent by hand.
    emit list->itemClicked(found[0]);
    TestSupport::ProcessEvents();
  }
  void Load(const QString& name) {
    ClickItem(form_->File1, name);
    Click(form_, "Command1");
  }
  QStringList Boxes() const {
    return {form_->Text1->text(), form_->Text2->text(), form_->Text3->text(), form_->Text4->text()};
  }

  TestSupport::RecordingPrinter printer_;
  Form23* form_ = nullptr;
};

}  // namespace

TEST_F(Form23Test, OpensOnTheCurrentFolderWithItsFilesByName) {
  Write(Dir() + "/b.tdr", "");
  Write(Dir() + "/A.wav", "");
  Write(Dir() + "/c.txt", "");
  QDir(Dir()).mkdir("sub");
  // A value other than the expected -1, so the check below shows that opening the window itself
  // clears the source.
  Module1::RecordStore.RecSource = 4;
  Open();
  EXPECT_EQ(Module1::RecordStore.RecSource, -1);
  EXPECT_EQ(form_->DirPath(), QDir(Dir()).absolutePath());
  EXPECT_EQ(form_->Dir1->currentItem()->text().trimmed(), QDir(Dir()).dirName());
  // The folder list shows the current folder as its selected entry, with the subfolders after it.
  EXPECT_EQ(Items(form_->Dir1).last(), "sub");
  EXPECT_EQ(Items(form_->File1), (QStringList{"A.wav", "b.tdr", "c.txt"}));
}

TEST_F(Form23Test, SelectShowsOnlyDataFilesInAnyLetterCase) {
  // Three extensions pass the filter in either letter case; .txt and a name without an extension
  // do not. The second click on Check1 brings back the full six.
  for (const char* name : {"a.WAV", "b.tdr", "c.plm", "d.txt", "e.Wav", "noextension"}) Write(Dir() + "/" + name, "");
  Open();
  Click(form_, "Check1");
  EXPECT_EQ(Items(form_->File1), (QStringList{"a.WAV", "b.tdr", "c.plm", "e.Wav"}));
  Click(form_, "Check1");
  EXPECT_EQ(Items(form_->File1).size(), 6);
}

TEST_F(Form23Test, AClickOnAFolderOpensIt) {
  QDir(Dir()).mkpath("sub/deeper");
  Write(Dir() + "/sub/inner.tdr", "");
  Open();
  ClickItem(form_->Dir1, "sub");
  EXPECT_EQ(form_->DirPath(), QDir(Dir() + "/sub").absolutePath());
  EXPECT_EQ(Items(form_->File1), QStringList{"inner.tdr"});
  EXPECT_EQ(Items(form_->Dir1).last(), "deeper");
  // The folder above is still listed while its subfolder is open, and a click on it leads back up.
  ClickItem(form_->Dir1, QDir(Dir()).dirName());
  EXPECT_EQ(form_->DirPath(), QDir(Dir()).absolutePath());
}

TEST_F(Form23Test, ADriveThatCannotBeEnteredSaysSoAndTheDriveBeforeStays) {
  Open();
  // A path that does not exist stands in the list as a drive that cannot be entered. The drive in
  // use is entry 0.
  form_->Drive1->addItem(Dir() + "/no such drive");
  form_->Drive1->setCurrentIndex(form_->Drive1->count() - 1);
  // setCurrentIndex does not send activated, which Qt reserves for a choice by the user, so the
  // test sends it.
  emit form_->Drive1->activated(form_->Drive1->count() - 1);
  TestSupport::ProcessEvents();
  ASSERT_EQ(TestSupport::Dialogs().messageBoxes.size(), 1u);
  EXPECT_EQ(TestSupport::Dialogs().messageBoxes[0],
            (std::pair<std::string, std::string>{"ﾄﾞﾗｲﾌﾞが用意されていません", "エラー"}));
  EXPECT_EQ(TestSupport::Dialogs().exclamations, 1);
  // The box had already moved to the new entry, so the refusal has to set it back as well as keep
  // the folder.
  EXPECT_EQ(form_->Drive1->currentIndex(), 0);
  EXPECT_EQ(form_->DirPath(), QDir(Dir()).absolutePath());
}

TEST_F(Form23Test, AWaveLoadShowsPathRateZeroAndCountAndTheDisplayPlotsIt) {
  Write(Dir() + "/tone.wav", WaveOf(11025));
  Open();
  Load("tone.wav");
  // The file holds 11025 samples, of which the store keeps 5000. For a WAVE file the boxes mean
  // path, rate, 0 and count, in that order.
  EXPECT_EQ(Boxes(), (QStringList{QDir::toNativeSeparators(Dir() + "/tone.wav"), "11025", "0", "5000"}));
  EXPECT_EQ(Module1::RecordStore.RecSource, 1);
  EXPECT_EQ(Module1::RecordStore.WaveSampleRate, 11025);
  Click(form_, "Command3");
  ASSERT_TRUE(Forms::IsLoaded<Form24>());
  Form24& display = Forms::get<Form24>();
  Click(&display, "Command1");
  const std::vector<Platform::ChartPoint> points = display.Graph1->Points();
  ASSERT_EQ(points.size(), 5000u);
  EXPECT_EQ(points[0], (Platform::ChartPoint{1, 0, -128}));
  // Point numbers start at 1 and x at 0. 4999 % 256 is 135, and less the centre of 128 the last
  // value is 7.
  EXPECT_EQ(points[4999], (Platform::ChartPoint{5000, 4999, static_cast<double>(4999 % 256 - 128)}));
  EXPECT_EQ(display.Graph1->DrawCount(), 1);
  EXPECT_EQ(Module1::VarSource, 1);
  Click(&display, "Command3");
  EXPECT_EQ(printer_.images.size(), 1u);
}

TEST_F(Form23Test, ATextLoadShowsCountAndRangeAndTheDisplayStepsThroughIt) {
  std::vector<float> samples(5000, 0.25f);
  Write(Dir() + "/run.tdr", TdrOf(Tdr::TdrLines(samples, 0, 1)));
  Open();
  Load("run.tdr");
  // For a text file the same boxes hold the bare file name, the count and the two range ends, so
  // their meaning depends on the reader.
  EXPECT_EQ(Boxes(), (QStringList{"run.tdr", "5000", "0", "1"}));
  EXPECT_EQ(Module1::RecordStore.RecSource, 2);
  Click(form_, "Command3");
  Form24& display = Forms::get<Form24>();
  Click(&display, "Command1");
  const std::vector<Platform::ChartPoint> points = display.Graph1->Points();
  ASSERT_EQ(points.size(), 5000u);
  // Rounded to single first and then multiplied in double, the same order the display uses;
  // another order would miss the exact comparison. The last x is 4999 steps, 0.9998, so the
  // range's end itself is not reached.
  const float step = 1.0f / 5000;
  EXPECT_EQ(points[1].x, double{step});
  EXPECT_EQ(points[4999].x, 4999 * double{step});
  EXPECT_EQ(points[4999].y, 0.25);
}

TEST_F(Form23Test, ATableLoadShowsTheCountAndKeepsTheRangeTheStoreHeld) {
  // A table file carries no range, so the values put here must survive the load and appear in the
  // last two boxes.
  Module1::RecordStore.RecXMin = -2;
  Module1::RecordStore.RecXMax = 7.5f;
  // After the marker come the number of columns, the number of rows, and then the values column by
  // column: 1 to 5 fill x, and .5 to 2.5 fill y.
  Write(Dir() + "/PELMIR.PLM", "PELMIR\r\n2\r\n5\r\n1\r\n2\r\n3\r\n4\r\n5\r\n.5\r\n1\r\n1.5\r\n2\r\n2.5\r\n");
  Open();
  Load("PELMIR.PLM");
  EXPECT_EQ(Boxes(), (QStringList{"PELMIR.PLM", "5", "-2", "7.5"}));
  EXPECT_EQ(Module1::RecordStore.RecSource, 3);
  EXPECT_EQ(Module1::RecordStore.RecColumns, 2);
  EXPECT_EQ(Module1::RecordStore.RecData[5].y, 2.5f);
  EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
}

TEST_F(Form23Test, TheReaderIsChosenByTheWholePathLetterCaseCounting) {
  const std::string wave = WaveOf(3);
  Write(Dir() + "/t.Wav", wave);
  QDir(Dir()).mkdir("in.wav");
  Write(Dir() + "/in.wav/data", TdrOf({"TANDRO", "1", "0", "1", "5"}));
  Write(Dir() + "/table.plm", "PELMIR\r\n4\r\n1\r\n5\r\n");
  // The Select filter would list t.Wav, yet Load compares the letter case and passes it to the
  // text reader, which finds no marker it knows. The file in in.wav is valid text, but the
  // folder's name sends it to the WAVE reader. The table declares four columns.
  const struct {
    const char* folder;
    const char* file;
    int16_t message;  // 0: refused silently
  } cases[] = {
      {"", "t.Wav", Module1::Msg::kFileFormat},      // to the text reader
      {"in.wav", "data", 0},                          // a folder named .wav: the WAVE reader
      {"", "table.plm", Module1::Msg::kRecordTwoColumns},  // the table reader: four columns
  };
  Open();
  for (const auto& c : cases) {
    // Cleared for each case, or the message of the first would still be there when the silent
    // second one is checked.
    Module1::ErrorFlag = 0;
    Module1::ErrorText.clear();
    if (*c.folder) ClickItem(form_->Dir1, c.folder);
    else form_->SetDirPath(Dir());
    Load(c.file);
    EXPECT_EQ(Module1::RecordStore.RecSource, -1) << c.file;
    EXPECT_EQ(Module1::ErrorFlag, c.message ? 1 : 0) << c.file;
    EXPECT_EQ(Module1::ErrorText, c.message ? Module1::MessageText(c.message) : "") << c.file;
    Forms::UnloadByName("Form3");
    // Graph does nothing after a failed load.
    Click(form_, "Command3");
    EXPECT_FALSE(Forms::IsLoaded<Form24>()) << c.file;
  }
}

TEST_F(Form23Test, AFileCutInItsHeaderIsRefusedSilentlyAndTheStoreKept) {
  // Each file has a valid marker and ends before a later header field: the count, the upper range
  // end, the number of columns, or the number of rows. The marker passes, so no format message is
  // due.
  const struct {
    const char* file;
    std::string bytes;
  } cases[] = {
      {"marker.tdr", "TANDRO\r\n"},
      {"range.tdr", "TANDRO\r\n5\r\n0\r\n"},
      {"marker.plm", "PELMIR\r\n"},
      {"rows.PLM", "PELMIR\r\n2\r\n"},
  };
  for (const auto& c : cases) Write(Dir() + "/" + c.file, c.bytes);
  auto& store = Module1::RecordStore;
  // Known values that a reader would overwrite if it stored header fields as it went. It must have
  // the whole header before it touches the store.
  store.RecColumns = 2;
  store.RecCount = 3;
  store.RecXMin = -1;
  store.RecXMax = 1;
  store.RecData[1] = {7, 8, 9};
  Open();
  for (const auto& c : cases) {
    store.RecSource = 4;
    for (QLineEdit* box : {form_->Text2, form_->Text3, form_->Text4}) box->setText("before");
    Load(c.file);
    EXPECT_EQ(store.RecSource, -1) << c.file;
    // The name goes into the first box before the file is read, so it changes even when the load
    // fails; the other three wait for success.
    EXPECT_EQ(Boxes(), (QStringList{c.file, "before", "before", "before"})) << c.file;
    EXPECT_EQ(Module1::ErrorFlag, 0) << c.file;
    EXPECT_EQ(Module1::ErrorText, "") << c.file;
    EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty()) << c.file;
    EXPECT_EQ(store.RecColumns, 2) << c.file;
    EXPECT_EQ(store.RecCount, 3) << c.file;
    EXPECT_EQ(store.RecXMin, -1.f) << c.file;
    EXPECT_EQ(store.RecXMax, 1.f) << c.file;
    EXPECT_EQ(store.RecData[1].x, 7.f) << c.file;
    Click(form_, "Command3");
    EXPECT_FALSE(Forms::IsLoaded<Form24>()) << c.file;
  }
}

TEST_F(Form23Test, ALongValueLoadsWholeAndOneBeyondTheFieldLimitIsRefusedSilently) {
  // "0...05" of 5001 characters among 7 and 9: the mean is 7; a value one byte longer than a
  // field is read refuses the file.
  const auto five = [](size_t length) { return std::string(length - 1, '0') + "5"; };
  const std::string beyond = five(Module1::FieldStream::kFieldLimit + 1);
  Write(Dir() + "/long.tdr", TdrOf({"TANDRO", "3", "0", "1", five(5001), "7", "9"}));
  Write(Dir() + "/long.plm", TdrOf({"PELMIR", "1", "3", five(5001), "7", "9"}));
  Write(Dir() + "/beyond.tdr", TdrOf({"TANDRO", "3", "0", "1", "5", beyond, "9"}));
  Write(Dir() + "/beyond.plm", TdrOf({"PELMIR", "1", "3", "5", beyond, "9"}));
  // Needed for its Stat button, which opens the statistics window on the loaded data.
  Form1& main = Forms::Show<Form1>();
  Open();
  for (const char* file : {"long.tdr", "long.plm"}) {
    Load(file);
    EXPECT_EQ(Boxes()[1], "3") << file;
    Click(&main, "Command19");  // Stat
    Form25& stat = Forms::get<Form25>();
    Click(&stat, "Command2");  // Ave
    EXPECT_EQ(stat.Text4->text(), "7.") << file;
  }
  auto& store = Module1::RecordStore;
  for (const char* file : {"beyond.tdr", "beyond.plm"}) {
    // Set again for each file, since the load before it has changed the source to -1.
    store.RecSource = 4;
    store.RecCount = 2;
    store.RecData[1].x = -1;
    form_->Text2->setText("before");
    Load(file);
    EXPECT_EQ(store.RecSource, -1) << file;
    EXPECT_EQ(store.RecData[1].x, -1.f) << file;  // not the 5 before the long field
    EXPECT_EQ(store.RecCount, 2) << file;
    EXPECT_EQ(form_->Text2->text(), "before") << file;
    EXPECT_EQ(Module1::ErrorFlag, 0) << file;
    EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty()) << file;
  }
}

TEST_F(Form23Test, ATableOfManyLongValuesLoadsWhole) {
  // 20 values of 250,000 characters, 5 MB: read to its last value, which is not cut.
  std::vector<std::string> lines = {"PELMIR", "1", "20"};
  // The last digit is k % 9 + 1, which gives 2 for k = 1 and 3 for k = 20. Everything before it is
  // zeros, so a lost tail would show as 0.
  for (int k = 1; k <= 20; ++k) lines.push_back(std::string(249999, '0') + std::to_string(k % 9 + 1));
  Write(Dir() + "/long.plm", TdrOf(lines));
  Open();
  Load("long.plm");
  ASSERT_EQ(Module1::RecordStore.RecSource, 3);
  EXPECT_EQ(Boxes()[1], "20");
  EXPECT_EQ(Module1::RecordStore.RecData[1].x, 2.f);
  EXPECT_EQ(Module1::RecordStore.RecData[20].x, 3.f);
  EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
}

TEST_F(Form23Test, ARefusedWaveShowsItsLastFieldAndLeavesTheOtherBoxes) {
  std::string stereo = WaveOf(3);
  // Byte 22 is the low byte of the channel count in a standard WAVE header. The rest of the file
  // stays a valid mono one, so this is the sole ground for refusal.
  stereo[22] = 2;
  Write(Dir() + "/stereo.wav", stereo);
  Open();
  form_->Text2->setText("before");
  Load("stereo.wav");
  // The first box serves the WAVE reader for its header fields, so it is left with the 2 that was
  // refused. The last two boxes are empty because nothing was loaded before.
  EXPECT_EQ(Boxes(), (QStringList{"2", "before", "", ""}));
  EXPECT_EQ(Module1::RecordStore.RecSource, -1);
  EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
}

TEST_F(Form23Test, LoadBeforeChoosingAFileFailsSilently) {
  Open();
  Click(form_, "Command1");
  EXPECT_EQ(Module1::RecordStore.RecSource, -1);
  EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
  EXPECT_EQ(Module1::ErrorFlag, 0);
}

TEST_F(Form23Test, AnEmptyStoreDisplaysNoPoints) {
  // A header with no samples is a successful load with count 0, so Graph still opens the display.
  // Its chart is drawn once, without points.
  Write(Dir() + "/empty.wav", WaveOf(0));
  Open();
  Load("empty.wav");
  EXPECT_EQ(Boxes(), (QStringList{QDir::toNativeSeparators(Dir() + "/empty.wav"), "11025", "0", "0"}));
  Click(form_, "Command3");
  Form24& display = Forms::get<Form24>();
  Click(&display, "Command1");
  EXPECT_TRUE(display.Graph1->Points().empty());
  EXPECT_EQ(display.Graph1->DrawCount(), 1);
}

TEST_F(Form23Test, ALargeFileWithoutLineEndsIsRefusedAtItsMarker) {
  // 50 MiB without a single line end, so the first field has no natural stop. Unlike a file cut
  // after a valid marker, a wrong marker is reported with a message.
  Write(Dir() + "/big.bin", std::string(50 << 20, 'x'));
  Open();
  Load("big.bin");
  EXPECT_EQ(Module1::RecordStore.RecSource, -1);
  EXPECT_EQ(Module1::ErrorText, Module1::MessageText(Module1::Msg::kFileFormat));
}

TEST_F(Form23Test, ARangeTooWideForSinglePrecisionStillStepsThroughIt) {
  // The width is 6E38, above the largest single of about 3.4E38, so the subtraction has to be done
  // in double. The step is then 3E38 and the second point falls on 0.
  Write(Dir() + "/wide.tdr", TdrOf({"TANDRO", "2", "-3E38", "3E38", "1", "2"}));
  Open();
  Load("wide.tdr");
  ASSERT_EQ(Module1::RecordStore.RecSource, 2);
  Click(form_, "Command3");
  Form24& display = Forms::get<Form24>();
  Click(&display, "Command1");
  const std::vector<Platform::ChartPoint> points = display.Graph1->Points();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].x, double{-3e38f});
  EXPECT_EQ(points[1].x, double{-3e38f} + (double{3e38f} - double{-3e38f}) / 2);
}
