// The shared field reader and the replacing line writer.
#include <QDir>
#include <QFile>

#include "platform/text_fields.h"
#include "tests/window_test_support.h"

using Platform::FieldReader;

namespace {

std::vector<std::string> Fields(const QByteArray& text) {
  FieldReader reader(text);
  std::vector<std::string> fields;
  while (!reader.AtEnd()) fields.push_back(reader.Next());
  return fields;
}

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(FieldReaderTest, SplitsFieldsAsTheFilesNeedThem) {
  const struct {
    QByteArray text;
    Strings fields;
  } cases[] = {
      {"", {}},
      {"English\r\n", {"English"}},
      {"English", {"English"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},                     // LF alone
      {"a\rb", {"a", "b"}},                       // a lone CR ends a line too
      {"a,b\r\nc", {"a", "b", "c"}},              // a comma ends a field
      {"a,\r\nb", {"a", "", "b"}},                // a comma before a line end: an empty field follows
      {"\r\n\r\nx\r\n", {"", "", "x"}},           // empty lines are empty fields
      {"   f(x)=x \r\n", {"f(x)=x "}},            // blanks skipped at the start only
      {"\t x", {"x"}},
      {"\"a,b\" ,c\r\n", {"a,b", "c"}},           // quotes kept out, a comma inside belongs
      {"\"a\"junk,b", {"a", "b"}},                // nothing after the closing quote is taken
      {"\"open\r\nnext", {"open", "next"}},       // an unclosed quote ends at the line end
      {"\xEF\xBB\xBFJapanese\r\n", {"Japanese"}},  // byte-order mark skipped
      {"x@y\r\n", {"x@y"}},
      {"日本語,ｶﾅ\r\n", {"日本語", "ｶﾅ"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Fields(c.text), c.fields) << c.text.toStdString();
}

TEST(FieldReaderTest, NextAtTheEndGivesAnEmptyField) {
  FieldReader reader(QByteArray("a"));
  EXPECT_EQ(reader.Next(), "a");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Next(), "");
}

class TextFileTest : public TestSupport::WindowTest {};

TEST_F(TextFileTest, FromFileReadsAWholeFileAndRefusesWhatIsNoFile) {
  const QString path = QDir(Dir()).filePath("data.txt");
  EXPECT_FALSE(FieldReader::FromFile(path).has_value());
  QDir(Dir()).mkdir("folder");
  EXPECT_FALSE(FieldReader::FromFile(QDir(Dir()).filePath("folder")).has_value());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("1,2\r\n3\r\n");
  f.close();
  std::optional<FieldReader> reader = FieldReader::FromFile(path);
  ASSERT_TRUE(reader.has_value());
  Strings fields;
  while (!reader->AtEnd()) fields.push_back(reader->Next());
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
  QDir(Dir()).mkdir("out.txt");
  const QString path = QDir(Dir()).filePath("out.txt");
  const QString reason = Platform::WriteTextLines(path, {"x"});
  EXPECT_TRUE(reason.startsWith("Cannot write " + QDir::toNativeSeparators(path) + ": ")) << reason.toStdString();
  EXPECT_GT(reason.size(), ("Cannot write " + QDir::toNativeSeparators(path) + ": ").size());
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{});
}
