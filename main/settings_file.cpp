/*
 * Keeps the language choice between runs as one word in a file of the current directory.
 */
#include "main/settings_file.h"

#include <QDir>

#include "engine/module1.h"
#include "platform/text_fields.h"

namespace SettingsFile {
namespace {
QString FilePath() { return QDir::current().filePath("TANDRO.DEF"); }
}  // namespace

void ReadLanguageSetting() {
  std::optional<Platform::FieldReader> reader = Platform::FieldReader::FromFile(FilePath());
  if (!reader) return;
  // Only the first field is looked at.
  const std::string word = reader->Next();
  if (word == "English") Module1::Language = 1;
  else if (word == "Japanese") Module1::Language = 2;
}

void WriteLanguageSetting() {
  // Any Language other than 1 is written as "Japanese".
  Platform::WriteTextLines(FilePath(), {Module1::Language == 1 ? "English" : "Japanese"});
}

}  // namespace SettingsFile
