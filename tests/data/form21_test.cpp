// The WAVE File Make window: Go samples the main window's function into a WAVE or .tdr file in
// the current folder, Test hands the file last written to the player.
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cmath>
#include <string_view>

#include "data/Form21.h"
#include "data/Form23.h"
#include "main/Form1.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "main/main_window.h"
#include "platform/sound.h"
#include "tests/data/loader_test_support.h"
#include "tests/window_test_support.h"

using TestSupport::Click;
using TestSupport::Type;

namespace {

// Plays nothing and records one path per call, an empty path included, so tests can check both
// what was handed over and how often.
class RecordingPlayer : public Platform::SoundPlayer {
 public:
  void PlayAsync(const QString& path) override { played.push_back(path); }
  std::vector<QString> played;
};

// A file that cannot be opened reads as empty, just like an empty file. Tests that need a file to
// be absent ask QFile::exists instead.
QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Form21Test : public TestSupport::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Platform::InstallSoundPlayer(&player_);
    form_ = &Forms::Show<Form21>();
  }
  // The player is a member of the fixture, so it is taken out of use here, before it is destroyed
  // with the fixture.
  void TearDown() override {
    Platform::InstallSoundPlayer(nullptr);
    WindowTest::TearDown();
  }
  // Leaves the name box alone, so a test can type a name before the run and see afterwards what
  // became of it.
  void Go(const char* function, const char* start, const char* end) {
    MainWindow::SetFunctionText(function);
    Type(form_, "Text1", start);
    Type(form_, "Text2", end);
    Click(form_, "Command1");
  }
  QString Path(const char* name) const { return QDir(Dir()).filePath(name); }
  QString NameBox() const { return form_->Text3->text(); }

  RecordingPlayer player_;
  Form21* form_ = nullptr;
};

}  // namespace

TEST_F(Form21Test, GoWritesOneSecondOfAToneAndTestPlaysIt) {
  Go("sin(2*PI*440*x)", "0", "1");
  const QByteArray bytes = Contents(Path("tdrsound.wav"));
  // One byte for each of the 11025 samples and 45 bytes besides; the other size checks use the
  // same sum.
  ASSERT_EQ(bytes.size(), 11070);
  EXPECT_EQ(bytes.left(4), "RIFF");
  EXPECT_EQ(NameBox(), "tdrsound.wav");
  EXPECT_EQ(Module1::DivisionCount, 11025);
  EXPECT_EQ(Module1::VarSource, 1);
  // Samples at 0, 1/11025, ..., 11023/11025 and the last at 1.
  EXPECT_EQ(form_->Samples[1], 0.0f);
  // Samples counts from 1, so entry k lies at (k - 1)/11025 except for the last. That one would be
  // about -0.25 at 11024/11025, but is 0 at the end of the range.
  EXPECT_NEAR(form_->Samples[2], std::sin(2 * M_PI * 440 / 11025), 1e-6);
  EXPECT_NEAR(form_->Samples[11024], std::sin(2 * M_PI * 440 * (11023.0 / 11025)), 1e-6);
  EXPECT_NEAR(form_->Samples[11025], 0, 1e-6);
  Click(form_, "Command3");
  EXPECT_EQ(player_.played, std::vector<QString>{Path("tdrsound.wav")});
}

TEST_F(Form21Test, TheRangeGivesTheCountAndTheLastSampleLiesAtTheEnd) {
  const struct {
    const char *start, *end;
    int16_t count;
  } cases[] = {{"0", "1", 11025}, {"0", "2", 11025}, {"0", "0.5", 5512}, {"0", "PI/1000", 35},
               {"1", "1+2/11025", 2}, {"0", "0.6/11025", 1}, {"0", "0.4/11025", 0}};
  // The count is the length times 11025, rounded and held at 11025 at most: PI/1000 gives 34.6 and
  // so 35, 0.5 gives 5512.5 and so 5512, and a length of 2 still gives 11025.
  for (const auto& c : cases) {
    Go("x", c.start, c.end);
    EXPECT_EQ(Module1::DivisionCount, c.count) << c.end;
    // A count of 0 still writes a file, of 45 bytes.
    EXPECT_EQ(Contents(Path("tdrsound.wav")).size(), c.count + 45) << c.end;
    if (c.count > 0) {
      EXPECT_EQ(form_->Samples[c.count], static_cast<float>(form_->T1)) << c.end;
    }
    // A single sample holds the end of the range, not its start, so the start is checked only from
    // two samples on.
    if (c.count > 1) {
      EXPECT_EQ(form_->Samples[1], static_cast<float>(form_->T0)) << c.end;
    }
  }
}

TEST_F(Form21Test, AnEndNotAfterTheStartSamplesNothing) {
  for (const char* end : {"1", "0.5", "-1E10"}) {
    Type(form_, "Text3", "kept");
    Go("x", "1", end);
    EXPECT_FALSE(QFile::exists(Path("kept"))) << end;
    EXPECT_EQ(NameBox(), "kept");
    EXPECT_EQ(Module1::VarSource, -1);
    EXPECT_TRUE(TestSupport::ErrorWindowText().isEmpty());
  }
  // A count far below the 16-bit range is kept at its bottom.
  EXPECT_EQ(Module1::DivisionCount, -32768);
}

TEST_F(Form21Test, ARangeBoxReadWithAMessageSamplesNothing) {
  for (const auto& [start, end] : {std::pair{"1/0", "1"}, std::pair{"0", "1/0"}}) {
    Type(form_, "Text3", "kept");
    Go("x", start, end);
    EXPECT_EQ(TestSupport::ErrorWindowText(), Module1::MessageText(11).data()) << start << " " << end;
    EXPECT_FALSE(QFile::exists(Path("kept"))) << start << " " << end;
    EXPECT_EQ(NameBox(), "kept");
    EXPECT_EQ(Module1::VarSource, -1);
    // Rebuilds the fixture by hand so that the second pair starts without the first one's message.
    // The framework's own TearDown then matches the last SetUp.
    TearDown();
    SetUp();
  }
}

TEST_F(Form21Test, ATypedNameIsUsedAsItStandsAndTandroIgnoresIt) {
  Type(form_, "Text3", "my sound");
  Go("x", "0", "0.01");
  // 0.01 * 11025 is 110.25, which gives 110 samples.
  EXPECT_EQ(Contents(Path("my sound")).size(), 110 + 45);
  EXPECT_EQ(NameBox(), "my sound");

  Click(form_, "Check1");
  Go("3", "0", "1");
  EXPECT_EQ(NameBox(), "tdrsound.tdr");
  const QList<QByteArray> lines = Contents(Path("tdrsound.tdr")).split('\n');
  // Four heading lines and 5000 values make 5004, and split adds an empty piece after the last
  // line end. The last value is therefore lines[5003].
  ASSERT_EQ(lines.size(), 5005);  // 5004 lines ended by CR LF
  EXPECT_EQ(lines[0], "TANDRO\r");
  EXPECT_EQ(lines[1], " 5000\r");
  EXPECT_EQ(lines[2], " 0\r");
  EXPECT_EQ(lines[3], " 1\r");
  EXPECT_EQ(lines[4], " 3\r");
  EXPECT_EQ(lines[5003], " 3\r");
  // Test hands the text file to the player, which plays nothing of it.
  Click(form_, "Command3");
  EXPECT_EQ(player_.played, std::vector<QString>{Path("tdrsound.tdr")});
}

TEST_F(Form21Test, AWaveRunAfterATandroRunLeavesTheTextFileAndWritesTheWave) {
  Click(form_, "Check1");
  Go("3", "0", "1");
  ASSERT_EQ(NameBox(), "tdrsound.tdr");
  // Kept for comparison after the WAVE run, which must not touch this file.
  const QByteArray text = Contents(Path("tdrsound.tdr"));
  ASSERT_TRUE(text.startsWith("TANDRO\r\n 5000\r\n"));

  Click(form_, "Check1");  // the WAVE run finds "tdrsound.tdr" in the name box
  Go("x", "0", "0.01");
  EXPECT_EQ(NameBox(), "tdrsound.wav");
  EXPECT_EQ(Contents(Path("tdrsound.tdr")), text);
  const QByteArray wave = Contents(Path("tdrsound.wav"));
  EXPECT_EQ(wave.size(), 110 + 45);
  EXPECT_TRUE(wave.startsWith("RIFF"));
  Click(form_, "Command3");
  EXPECT_EQ(player_.played, std::vector<QString>{Path("tdrsound.wav")});

  // The loader still reads the recorded samples.
  LoaderTest::LoadFile("tdrsound.tdr");
  EXPECT_EQ(Module1::RecordStore.RecSource, 2);
  EXPECT_EQ(Module1::RecordStore.RecCount, 5000);
  // The records count from 1 as well, so 5000 is the last one, and it holds the constant 3 that
  // was sampled.
  EXPECT_EQ(Module1::RecordStore.RecData[5000].x, 3.0f);
}

TEST_F(Form21Test, AWaveRunTakesTheDefaultNameForANameOfATextFile) {
  const struct {
    const char *box, *written;
  } cases[] = {
      {"sound.TDR", "tdrsound.wav"}, {"a.Tdr", "tdrsound.wav"},   {"tdrsound.tdr", "tdrsound.wav"},
      {"tdr", "tdr"},                {"a.tdr.wav", "a.tdr.wav"},  {"a.tdrx", "a.tdrx"},
  };
  for (const auto& c : cases) {
    // Several cases write this name, so a file left by an earlier case could hide a run that wrote
    // nothing.
    QFile::remove(Path("tdrsound.wav"));
    Type(form_, "Text3", c.box);
    Go("x", "0", "0.01");
    EXPECT_EQ(NameBox(), c.written) << c.box;
    EXPECT_EQ(Contents(Path(c.written)).size(), 110 + 45) << c.box;
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address. Names used as typed skip the check, since their file must exist.
    if (std::string_view(c.box) != c.written) {
      EXPECT_FALSE(QFile::exists(Path(c.box))) << c.box;
    }
  }
}

TEST_F(Form21Test, RunsThatWriteNothingPutTheNameBoxBack) {
  // In the last case the first sample is 0 and fits, but the second is 10^50 / 11025, about 9E45,
  // far above the largest float of about 3.4E38.
  const struct {
    const char* what;
    const char* function;
    int16_t varSource;
    int16_t message;  // 0: none
  } cases[] = {
      {"two free variables", "x+y", -1, Module1::Msg::kOneVariable},
      {"an evaluation error", "1/(x-x)", -1, 11},
      {"a sample beyond single precision", "10^50*x", -1, 0},
  };
  for (const auto& c : cases) {
    Type(form_, "Text3", "");
    Go(c.function, "0", "1");
    EXPECT_FALSE(QFile::exists(Path("tdrsound.wav"))) << c.what;
    EXPECT_EQ(NameBox(), "") << c.what;
    EXPECT_EQ(Module1::VarSource, c.varSource) << c.what;
    EXPECT_EQ(TestSupport::ErrorWindowText(),
              c.message ? QString::fromStdString(std::string(Module1::MessageText(c.message))) : QString())
        << c.what;
    // The last case expects no message text, so Form3 is unloaded after each case to keep an
    // earlier message out of the next check.
    Forms::UnloadByName("Form3");
  }
  EXPECT_EQ(Module1::StopFlag, 1);  // the last one went the error path
  EXPECT_EQ(Module1::GraphMode, 0);
}

TEST_F(Form21Test, AStopWhileSamplingWritesNothing) {
  Type(form_, "Text3", "before");
  QTimer::singleShot(0, [] { Module1::StopFlag = 1; });
  Go("x", "0", "1");
  EXPECT_FALSE(QFile::exists(Path("before")));
  EXPECT_EQ(NameBox(), "before");
}

TEST_F(Form21Test, CloseWhileSamplingLetsTheRunWriteItsFile) {
  // The click comes while Go is still sampling. The window is gone afterwards, so the checks look
  // only at the loaded state and the file.
  QTimer::singleShot(0, form_->Command2, &QPushButton::click);
  Go("x", "0", "1");
  EXPECT_FALSE(Forms::IsLoaded<Form21>());
  EXPECT_EQ(Contents(Path("tdrsound.wav")).size(), 11070);
}

TEST_F(Form21Test, AFailedWriteSaysSoAndKeepsTheName) {
  // A folder with the default name makes opening the file for writing fail, without any change to
  // the run itself.
  ASSERT_TRUE(QDir(Dir()).mkdir("tdrsound.wav"));
  Go("x", "0", "1");
  ASSERT_EQ(TestSupport::Dialogs().messageBoxes.size(), 1u);
  // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(TestSupport::Dialogs().messageBoxes[0].first.rfind("Cannot write ", 0), 0u);
  EXPECT_EQ(NameBox(), "");
  EXPECT_EQ(Module1::VarSource, -1);
  EXPECT_EQ(Module1::StopFlag, 1);
}

TEST_F(Form21Test, TestBeforeAnyRunHasNothingToPlay) {
  Click(form_, "Command3");
  // The player is still called once, with an empty path, rather than not at all.
  EXPECT_EQ(player_.played, std::vector<QString>{QString()});
}

// A fixture of its own, so the buttons are tested without the Form21 window that Form21Test would
// already have shown.
class MainWindowDataButtons : public TestSupport::WindowTest {};

TEST_F(MainWindowDataButtons, WaveAndLoadOpenTheirWindows) {
  QWidget& main = Forms::Show<Form1>();
  Click(&main, "Command15");
  EXPECT_TRUE(Forms::get<Form21>().isVisible());
  Click(&main, "Command18");
  EXPECT_TRUE(Forms::get<Form23>().isVisible());
}
