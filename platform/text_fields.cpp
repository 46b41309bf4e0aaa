#include "platform/text_fields.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Platform {

FieldReader::FieldReader(QByteArray text) : text_(std::move(text)), cursor_(Text()) {}

std::optional<FieldReader> FieldReader::FromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return FieldReader(std::move(text));
}

QString WriteTextLines(const QString& path, const std::vector<std::string>& lines) {
  QSaveFile file(path);
  const auto failed = [&] {
    const QString reason = "Cannot write " + QDir::toNativeSeparators(path) + ": " + file.errorString();
    file.cancelWriting();
    return reason;
  };
  if (!file.open(QIODevice::WriteOnly)) return failed();
  for (const std::string& line : lines) {
    if (file.write(line.data(), static_cast<qint64>(line.size())) != static_cast<qint64>(line.size()) ||
        file.write("\r\n", 2) != 2)
      return failed();
  }
  if (!file.commit()) return failed();
  return {};
}

}  // namespace Platform
