/*
 * Replaces files through QSaveFile and reads them as a bounded prefix or as a stream.
 * WriteTextLines only assembles bytes and leaves the saving to WriteFileBytes, so both writers
 * fail in the same way.
 */
#include "platform/text_fields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace Platform {

QString WriteTextLines(const QString& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return WriteFileBytes(path, bytes);
}

QString WriteFileBytes(const QString& path, std::string_view bytes) {
  QSaveFile file(path);
  // Takes the error text before cancelWriting, so the message describes the step that failed.
  const auto failed = [&] {
    const QString reason = "Cannot write " + QDir::toNativeSeparators(path) + ": " + file.errorString();
    file.cancelWriting();
    return reason;
  };
  if (!file.open(QIODevice::WriteOnly)) return failed();
  // A short write also counts as a failure; commit is then never reached.
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
    return failed();
  if (!file.commit()) return failed();
  return {};
}

std::optional<std::string> ReadFileStart(const QString& path, size_t limit) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  // The buffer starts at the full limit and is cut to what was read: a 3-byte file with limit 10
  // gives 3 bytes, an empty file an empty string.
  std::string bytes(limit, '\0');
  const qint64 n = file.read(bytes.data(), static_cast<qint64>(limit));
  if (n < 0) return std::nullopt;
  bytes.resize(static_cast<size_t>(n));
  return bytes;
}

std::optional<Module1::ByteSource> FileByteSource(const QString& path) {
  auto file = std::make_shared<QFile>(path);
  // A directory opens on some systems; it is no file to read.
  if (QFileInfo(path).isDir() || !file->open(QIODevice::ReadOnly)) return std::nullopt;
  // The shared pointer keeps the file open while a copy of this function lives; the copies share
  // one read position.
  return [file](char* buffer, size_t capacity) -> std::ptrdiff_t {
    return static_cast<std::ptrdiff_t>(file->read(buffer, static_cast<qint64>(capacity)));
  };
}

}  // namespace Platform
