// A file's bytes piece by piece, and the replacing line writer.
#include <QDir>
#include <QFile>

#include "platform/text_fields.h"
#include "tests/window_test_support.h"

namespace {

// An open failure gives a marker instead of empty bytes, so a missing file cannot pass for the
// empty one expected after writing no lines.
QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

using Strings = std::vector<std::string>;

}  // namespace

class TextFileTest : public TestSupport::WindowTest {};

TEST_F(TextFileTest, FileByteSourceReadsAWholeFileAndRefusesWhatIsNoFile) {
  const QString path = QDir(Dir()).filePath("data.txt");
  EXPECT_FALSE(Platform::FileByteSource(path).has_value());
  QDir(Dir()).mkdir("folder");
  EXPECT_FALSE(Platform::FileByteSource(QDir(Dir()).filePath("folder")).has_value());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("1,2\r\n3\r\n");
  // Closing flushes QFile's buffer; without it the source opened next could miss some or all of
  // the eight bytes.
  f.close();
  std::optional<Module1::ByteSource> source = Platform::FileByteSource(path);
  ASSERT_TRUE(source.has_value());
  Module1::FieldStream stream(std::move(*source));
  Strings fields;
  while (!stream.AtEnd()) fields.push_back(stream.Next());
  // The comma and the CR LF pairs only delimit: no empty field follows the final line end.
  EXPECT_EQ(fields, (Strings{"1", "2", "3"}));
}

TEST_F(TextFileTest, WriterEndsEveryLineWithCrLfAndReplacesTheOldFile) {
  const QString path = QDir(Dir()).filePath("out.txt");
  EXPECT_EQ(Platform::WriteTextLines(path, {"first", "", "日本"}), QString());
  EXPECT_EQ(Contents(path), QByteArray("first\r\n\r\n日本\r\n"));
  EXPECT_EQ(Platform::WriteTextLines(path, {}), QString());
  EXPECT_EQ(Contents(path), QByteArray());
  EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{"out.txt"});  // no temporary left
}

TEST_F(TextFileTest, AFailedWriteKeepsWhatStoodThereAndSaysWhy) {
  // A folder already holding the target's name makes the write fail without relying on file
  // permissions.
  QDir(Dir()).mkdir("out.txt");
  const QString path = QDir(Dir()).filePath("out.txt");
  const QString reason = Platform::WriteTextLines(path, {"x"});
  EXPECT_TRUE(reason.startsWith("Cannot write " + QDir::toNativeSeparators(path) + ": ")) << reason.toStdString();
  // The prefix alone would pass the check above; the greater length proves that a cause follows
  // the colon.
  EXPECT_GT(reason.size(), ("Cannot write " + QDir::toNativeSeparators(path) + ": ").size());
  EXPECT_TRUE(QFileInfo(path).isDir());
  // QDir::Files skips the folder itself, so an entry here could only be a leftover temporary.
  EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{});
}
