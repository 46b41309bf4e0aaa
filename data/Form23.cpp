/*
 * Walks from drive to folder to file, then loads the chosen file into Module1::RecordStore. A
 * drive or folder choice goes through SetDirPath, which rebuilds the folder list and, by way of
 * Dir1_Change and SetFilePath, the file list. A click on a file only notes its path in FilePath;
 * Command1_Click later picks the reader from that path. RecSource links loading to display:
 * form_Load sets it to -1, and Command3_Click opens Form24 only when it is 1 or more.
 */
#include "data/Form23.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "data/Form24.h"
#include "data/pelmir_file.h"
#include "data/tdr_file.h"
#include "data/wave_file.h"
#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "engine/ui.h"
#include "platform/controls.h"
#include "platform/text_fields.h"

using namespace Platform;

namespace {

constexpr char kDataFilePattern[] = "*.wav;*.tdr;*.plm";
// Folder items keep their full path under this role, because their visible text is indented and
// shortened to the folder's own name.
constexpr int kPathRole = Qt::UserRole;

QString NumBox(double v, int digits = Module1::kDoubleDigits) { return FromEngine(Module1::PlainNumText(v, digits)); }

}  // namespace

Form23::Form23() : FormBase("Form23") {
  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  Command3 = MakeButton(this, "Command3");
  Text4 = MakeTextBox(this, "Text4");
  Text3 = MakeTextBox(this, "Text3");
  Text2 = MakeTextBox(this, "Text2");
  Command2 = MakeButton(this, "Command2");
  Command1 = MakeButton(this, "Command1");
  Text1 = MakeTextBox(this, "Text1");
  File1 = new QListWidget(this);
  File1->setObjectName("File1");
  Dir1 = new QListWidget(this);
  Dir1->setObjectName("Dir1");
  Drive1 = new QComboBox(this);
  Drive1->setObjectName("Drive1");
  Label1 = MakeLabel(this, "Label1");
  for (const QFileInfo& drive : QDir::drives()) Drive1->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()));

  // Drive and folder lists on the left, files on the right; the name box, the count and range
  // boxes and the buttons beneath.
  for (QListWidget* list : {Dir1, File1}) list->setMinimumSize(200, 220);
  auto* lists = new QGridLayout;
  lists->addWidget(Drive1, 0, 0);
  lists->addWidget(Dir1, 1, 0);
  lists->addWidget(File1, 0, 1, 2, 1);
  auto* range = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text3, Label1, Text4}) range->addWidget(w);
  auto* buttons = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command3, Command2, Check1}) buttons->addWidget(w);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(Text1);
  layout->addLayout(range);
  layout->addLayout(buttons);
  // The first caption set goes on whatever the language; form_Load puts the second over it when
  // Language is 2.
  ApplyCaptions(Captions(), 1);

  OnClick(Check1, &Form23::Check1_Click);
  OnClick(Command1, &Form23::Command1_Click);
  OnClick(Command2, &Form23::Command2_Click);
  OnClick(Command3, &Form23::Command3_Click);
  // activated and itemClicked come from the user's action alone, so the setCurrentIndex and
  // setCurrentRow calls below do not re-enter these handlers.
  connect(Drive1, &QComboBox::activated, this, [this] { Run([this] { Drive1_Change(); }); });
  connect(Dir1, &QListWidget::itemClicked, this, [this] { Run([this] { Dir1_Click(); }); });
  connect(File1, &QListWidget::itemClicked, this, [this] { Run([this] { File1_Click(); }); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Run([this] { File1_Click(); }); });
}

std::vector<Caption> Form23::Captions() {
  return {{this, "Load", "ファイル"},    {Check1, "Select", "選択"}, {Command3, "Graph", "ｸﾞﾗﾌ"},
          {Command2, "Close", "中止"}, {Command1, "Load", "ﾛｰﾄﾞ"},  {Label1, "～", "～"}};
}

void Form23::SetJapaneseCaptions() { ApplyCaptions(Captions(), 2); }

// The loader opens on the current folder, and the store holds nothing until a load succeeds.
void Form23::form_Load() {
  if (Module1::Language == 2) SetJapaneseCaptions();
  Module1::RecordStore.RecSource = -1;
  const QString current = QDir::currentPath();
  // Drive texts carry native separators and are turned back to "/" before comparing. With no match
  // driveIndex_ keeps its value.
  for (int i = 0; i < Drive1->count(); ++i)
    if (current.startsWith(QDir::fromNativeSeparators(Drive1->itemText(i)))) driveIndex_ = i;
  Drive1->setCurrentIndex(driveIndex_);
  SetDirPath(current);
}

void Form23::Check1_Click() {
  // The tick narrows the list only; Command1_Click does not look at it.
  filePattern_ = Check1->isChecked() ? kDataFilePattern : "*.*";
  ListFiles();
}

// A drive that cannot be entered: the not-ready box, and the drive before is chosen again.
void Form23::Drive1_Change() {
  const QString previous = dirPath_;
  if (SetDirPath(QDir::fromNativeSeparators(Drive1->currentText()))) {
    // Moved only after the folder was entered, so driveIndex_ names the last drive that worked and
    // can be restored below.
    driveIndex_ = Drive1->currentIndex();
    return;
  }
  Module1::Ui().MessageBoxExclamation("ﾄﾞﾗｲﾌﾞが用意されていません", "エラー");
  Drive1->setCurrentIndex(driveIndex_);
  SetDirPath(previous);
}

void Form23::Dir1_Click() {
  if (QListWidgetItem* item = Dir1->currentItem()) SetDirPath(item->data(kPathRole).toString());
}

bool Form23::SetDirPath(const QString& path) {
  const QDir dir(path);
  // Tested before anything changes: on false, dirPath_ and both lists stand as they were.
  if (!dir.exists() || !dir.isReadable()) return false;
  dirPath_ = dir.absolutePath();
  Dir1->clear();
  // The folders from the root down to this one, each a step further in, then its subfolders.
  QStringList chain;
  // Climbs until cdUp fails at the root, prepending each folder: /home/data gives "/", "/home",
  // "/home/data".
  for (QDir up = dir; ; ) {
    chain.prepend(up.absolutePath());
    if (!up.cdUp()) break;
  }
  int depth = 0;
  const auto add = [this](const QString& folder, int indent) {
    // QFileInfo::fileName is empty for a root, so a root shows its whole path.
    const QString name = QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
    auto* item = new QListWidgetItem(QString(indent * 2, ' ') + name, Dir1);
    item->setData(kPathRole, folder);
  };
  // Leaves depth equal to the chain's length. With three folders the indents are 0, 1 and 2, row 2
  // is selected, and the subfolders get indent 3, six spaces.
  for (const QString& folder : chain) add(folder, depth++);
  Dir1->setCurrentRow(static_cast<int>(chain.size()) - 1);
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    add(dir.filePath(sub), depth);
  Dir1_Change();
  return true;
}

void Form23::Dir1_Change() { SetFilePath(dirPath_); }

void Form23::SetFilePath(const QString& path) {
  fileListPath_ = path;
  ListFiles();
}

// The files of the folder that match the pattern, by name; "*.*" is every file.
void Form23::ListFiles() {
  File1->clear();
  QStringList filters = filePattern_.split(';');
  // To Qt "*.*" demands a dot in the name, which would drop files without an extension.
  filters.replaceInStrings("*.*", "*");
  QDir dir(fileListPath_);
  dir.setNameFilters(filters);
  dir.setFilter(QDir::Files);  // the pattern matches in any letter case
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  File1->addItems(dir.entryList());
}

void Form23::File1_Click() {
  QListWidgetItem* item = File1->currentItem();
  if (!item) return;
  // Joined with the listed folder at the click, so walking to another folder keeps this choice
  // until another file is clicked.
  FilePath = QDir(fileListPath_).filePath(item->text());
  Text1->setText(item->text());
}

// Load: the reader is chosen by the text of the whole path, letter case counting.
void Form23::Command1_Click() {
  // Tested in order: a path holding both ".wav" and ".plm" is read as WAVE, and one matching
  // neither goes to the recorded-data reader.
  if (FilePath.contains(".wav") || FilePath.contains(".WAV")) {
    ReadWaveFile();
  } else if (FilePath.contains(".plm") || FilePath.contains(".PLM")) {
    ReadPelmirFile();
  } else {
    ReadTdrFile();
  }
}

void Form23::ReadWaveFile() {
  const std::optional<std::string> bytes = ReadFileStart(FilePath, Wave::kReadLimit);
  const auto read = std::make_unique<Wave::WaveRead>();
  if (bytes) Wave::ParseWave(*bytes, *read);
  if (read->ShownField) Text1->setText(QString::fromLatin1(read->ShownField->data(), read->ShownField->size()));
  // Runs for a refused or unopened file too, and must precede the boxes below, which read the
  // store back.
  Wave::StoreWave(*read);
  if (!read->Accepted) return;
  Text1->setText(QDir::toNativeSeparators(FilePath));
  // For a WAVE file this box shows the sample rate, whereas ReadTextFile puts the point count
  // there.
  Text2->setText(NumBox(Module1::RecordStore.WaveSampleRate));
  Text3->setText("0");
  Text4->setText(NumBox(Module1::RecordStore.RecXMax, Module1::kSingleDigits));
}

void Form23::ReadPelmirFile() { ReadTextFile(Pelmir::ReadPelmir); }

void Form23::ReadTdrFile() { ReadTextFile(Tdr::ReadTdr); }

void Form23::ReadTextFile(bool (*read)(Module1::ByteSource)) {
  std::optional<Module1::ByteSource> source = FileByteSource(FilePath);
  if (!source) {
    // Keeps Graph from opening after a failed open, even if an earlier load had succeeded.
    Module1::RecordStore.RecSource = -1;
    return;
  }
  // The source is moved into the reader and must not be used afterwards. When the reader returns
  // false, the count and range boxes keep their previous texts.
  if (!read(std::move(*source))) return;
  Text2->setText(NumBox(Module1::RecordStore.RecCount));
  Text3->setText(NumBox(Module1::RecordStore.RecXMin, Module1::kSingleDigits));
  Text4->setText(NumBox(Module1::RecordStore.RecXMax, Module1::kSingleDigits));
}

void Form23::Command2_Click() { Unload(); }

void Form23::Command3_Click() {
  if (Module1::RecordStore.RecSource >= 1) Forms::Show<Form24>();
}
