#pragma once
// The program's text files: the bytes of a file piece by piece for the one field stream, and one
// writer that replaces a file only once its new contents are complete.
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/field_stream.h"

namespace Platform {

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
