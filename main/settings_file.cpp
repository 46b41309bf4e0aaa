/*
 * Keeps Module1::Language between runs as one word of text; the reader and the writer must spell
 * both words alike.
 */
#include "main/settings_file.h"

#include <QDir>

#include "engine/module1.h"
#include "platform/text_fields.h"

namespace SettingsFile {
namespace {
// Evaluated at each call, so the path follows a change of current directory.
QString FilePath() { return QDir::current().filePath("TANDRO.DEF"); }
}  // namespace

void ReadLanguageSetting() {
  std::optional<Module1::ByteSource> source = Platform::FileByteSource(FilePath());
  if (!source) return;
  Module1::FieldStream fields(std::move(*source));
  const std::string& word = fields.Next();
  if (fields.Failed()) return;
  if (word == "English") Module1::Language = 1;
  else if (word == "Japanese") Module1::Language = 2;
}

// Any Language but 1 is written as Japanese, so 0 would read back as 2.
void WriteLanguageSetting() {
  Platform::WriteTextLines(FilePath(), {Module1::Language == 1 ? "English" : "Japanese"});
}

}  // namespace SettingsFile
