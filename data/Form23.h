#pragma once
// The Load window: walks drives, folders and files, reads a WAVE file, a recorded-data text
// file or a data table into the recorded-data store, and opens the display of what it holds.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <vector>

#include "engine/field_stream.h"
#include "platform/captions.h"
#include "platform/forms.h"

class Form23 : public Forms::FormBase {
  Q_OBJECT
 public:
  Form23();
  void form_Load() override;
  void SetJapaneseCaptions();
  std::vector<Platform::Caption> Captions();

  void Check1_Click();
  void Drive1_Change();
  void Dir1_Click();
  void Dir1_Change();
  void File1_Click();
  void Command1_Click();  // Load
  void Command2_Click();  // Close
  void Command3_Click();  // Graph

  // The folder Dir1 shows (its entries: the folders down to it, then its subfolders); false
  // when the folder cannot be entered.
  bool SetDirPath(const QString& path);
  QString DirPath() const { return dirPath_; }
  // The folder whose files File1 lists.
  void SetFilePath(const QString& path);

  QCheckBox* Check1;
  QPushButton* Command3;
  QLineEdit *Text4, *Text3, *Text2;
  QPushButton *Command2, *Command1;
  QLineEdit* Text1;
  QListWidget* File1;
  QListWidget* Dir1;
  QComboBox* Drive1;
  QLabel* Label1;

  // The full path of the file last chosen in File1.
  QString FilePath;

 private:
  void ReadWaveFile();
  void ReadPelmirFile();
  void ReadTdrFile();
  // A data table or recorded-data text file, read piece by piece into the store by `read`; on
  // success the count and the range are shown. A file that cannot be opened sets RecSource -1.
  void ReadTextFile(bool (*read)(Module1::ByteSource));
  void ListFiles();

  QString dirPath_, fileListPath_;
  QString filePattern_ = "*.*";
  int driveIndex_ = 0;
};
