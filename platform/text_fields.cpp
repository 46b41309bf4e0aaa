#include "platform/text_fields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace Platform {
namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

FieldReader::FieldReader(QByteArray text) : text_(std::move(text)) {
  if (text_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
}

std::optional<FieldReader> FieldReader::FromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return FieldReader(std::move(text));
}

std::string FieldReader::Next() {
  const qsizetype n = text_.size();
  while (pos_ < n && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  qsizetype begin = pos_, end;
  if (pos_ < n && text_[pos_] == '"') {
    begin = ++pos_;
    while (pos_ < n && text_[pos_] != '"' && !IsLineEnd(text_[pos_])) ++pos_;
    end = pos_;
    // Whatever stands between the closing quote and the delimiter is not part of the field.
    while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    end = pos_;
  }
  if (pos_ < n) {
    if (text_[pos_] == '\r' && pos_ + 1 < n && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return std::string(text_.constData() + begin, static_cast<size_t>(end - begin));
}

QString WriteTextLines(const QString& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return WriteFileBytes(path, bytes);
}

QString WriteFileBytes(const QString& path, std::string_view bytes) {
  QSaveFile file(path);
  const auto failed = [&] {
    const QString reason = "Cannot write " + QDir::toNativeSeparators(path) + ": " + file.errorString();
    file.cancelWriting();
    return reason;
  };
  if (!file.open(QIODevice::WriteOnly)) return failed();
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
    return failed();
  if (!file.commit()) return failed();
  return {};
}

std::optional<std::string> ReadFileStart(const QString& path, size_t limit) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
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
  return [file](char* buffer, size_t capacity) -> std::ptrdiff_t {
    return static_cast<std::ptrdiff_t>(file->read(buffer, static_cast<qint64>(capacity)));
  };
}

}  // namespace Platform
