#pragma once
// The program's text files: one field reader for every file it reads, and one writer that
// replaces a file only once its new contents are complete.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field_stream.h"

namespace Platform {

// Reads the fields of a file's text as Module1::FieldStream splits them.
class FieldReader {
 public:
  explicit FieldReader(QByteArray text);
  // The whole file read into memory; nullopt when it cannot be opened or read (a missing
  // file, a directory).
  static std::optional<FieldReader> FromFile(const QString& path);

  // No field left: the text is used up (a line end after the last field included).
  bool AtEnd() { return cursor_.AtEnd(); }
  // The next field (empty at the end).
  std::string Next() { return cursor_.Next(); }
  // The whole text read.
  std::string_view Text() const { return {text_.constData(), static_cast<size_t>(text_.size())}; }

 private:
  // Copies and moves of a QByteArray share its bytes, so the cursor's view stays valid.
  QByteArray text_;
  Module1::FieldStream cursor_;
};

// Writes the lines, each ended by CR LF, to a new file beside `path` that replaces the old
// one only when it is complete; on a failure the old file stays as it was. Returns the
// reason of a failure, empty on success.
QString WriteTextLines(const QString& path, const std::vector<std::string>& lines);

// Writes the bytes to a new file beside `path` that replaces the old one only when it is
// complete, as WriteTextLines does. Returns the reason of a failure, empty on success.
QString WriteFileBytes(const QString& path, std::string_view bytes);

// The first bytes of a file, at most `limit`; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileStart(const QString& path, size_t limit);

// The bytes of a file piece by piece, for Module1::FieldStream; nullopt when it cannot be
// opened (a missing file, a directory).
std::optional<Module1::ByteSource> FileByteSource(const QString& path);

}  // namespace Platform
