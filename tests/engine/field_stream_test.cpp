// The streaming field reader: the splitting rules of every text file, whatever pieces the file
// arrives in, with each field bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/field_stream.h"

using Module1::ByteSource;
using Module1::FieldStream;

namespace {

using Strings = std::vector<std::string>;

// The text handed out `piece` bytes at a time.
ByteSource Pieces(const std::string& text, size_t piece) {
  return [text, piece, pos = size_t{0}](char* buffer, size_t capacity) mutable -> std::ptrdiff_t {
    const size_t n = std::min({piece, capacity, text.size() - pos});
    text.copy(buffer, n, pos);
    pos += n;
    return static_cast<std::ptrdiff_t>(n);
  };
}

Strings Fields(ByteSource source) {
  FieldStream stream(std::move(source));
  Strings fields;
  while (!stream.AtEnd()) fields.push_back(stream.Next());
  return fields;
}

}  // namespace

TEST(FieldStreamTest, SplitsFieldsAlikeInWholeAndInPieces) {
  const struct {
    std::string text;
    Strings fields;
  } cases[] = {
      {"", {}},
      {"TANDRO\r\n", {"TANDRO"}},
      {"TANDRO", {"TANDRO"}},
      {"a\r\nb\r\n", {"a", "b"}},                 // a final line end adds no empty field
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},                     // a lone CR ends a line
      {"a\r\r\nb", {"a", "", "b"}},               // CR, then CR LF: an empty line between
      {"a,b\r\nc", {"a", "b", "c"}},
      {"a,\r\nb", {"a", "", "b"}},
      {"\r\n\r\nx\r\n", {"", "", "x"}},
      {"   5 \r\n", {"5 "}},
      {"\t x", {"x"}},
      {"\"a,b\" ,c\r\n", {"a,b", "c"}},
      {"\"a\"junk,b", {"a", "b"}},
      {"\"open\r\nnext", {"open", "next"}},       // an unclosed quote ends at the line end
      {"\xEF\xBB\xBFTANDRO\r\n", {"TANDRO"}},     // byte-order mark skipped at the start only
      {"x\r\n\xEF\xBB\xBFy", {"x", "\xEF\xBB\xBFy"}},
      {std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}},  // NUL bytes are text
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fields(Module1::ViewSource(c.text)), c.fields) << c.text;
    for (size_t piece : {1, 2, 3, 7}) EXPECT_EQ(Fields(Pieces(c.text, piece)), c.fields) << c.text << " by " << piece;
  }
}

TEST(FieldStreamTest, AFieldUpToTheLimitReadsWhole) {
  const std::string longest(FieldStream::kFieldLimit, '7');
  const std::string text = "  " + longest + ",8\r\n\"" + longest + "\",9\r\n" + longest;
  for (size_t piece : {size_t{1}, size_t{4093}, FieldStream::kPieceSize})
    EXPECT_EQ(Fields(Pieces(text, piece)), (Strings{longest, "8", longest, "9", longest})) << "by " << piece;
}

TEST(FieldStreamTest, AFieldBeyondTheLimitIsNeverCutButEndsTheFields) {
  const std::string beyond(FieldStream::kFieldLimit + 1, '7');
  for (const std::string& field : {beyond, "\"" + beyond + "\"", beyond + "\r\n" + beyond}) {
    const std::string text = "1,2\r\n" + field + "\r\n3\r\n";
    size_t handedOut = 0;
    ByteSource whole = Module1::ViewSource(text);
    FieldStream stream([&](char* buffer, size_t capacity) {
      const std::ptrdiff_t n = whole(buffer, std::min<size_t>(capacity, 1000));
      handedOut += static_cast<size_t>(n);
      return n;
    });
    EXPECT_EQ(stream.Next(), "1");
    EXPECT_EQ(stream.Next(), "2");
    EXPECT_FALSE(stream.Failed());
    EXPECT_EQ(stream.Next(), "");  // not its first kFieldLimit bytes
    EXPECT_TRUE(stream.Failed());
    EXPECT_FALSE(stream.SourceFailed());
    EXPECT_TRUE(stream.AtEnd());  // the fields after it are not read
    EXPECT_EQ(stream.Next(), "");
    EXPECT_LE(handedOut, 5 + beyond.size() + 1000);  // nor asked for
  }
}

TEST(FieldStreamTest, AFailedReadEndsTheFieldsAndIsReported) {
  int calls = 0;
  FieldStream stream([&calls](char* buffer, size_t) -> std::ptrdiff_t {
    if (++calls > 1) return -1;
    buffer[0] = 'a', buffer[1] = '\n', buffer[2] = 'b', buffer[3] = 'c';
    return 4;
  });
  EXPECT_EQ(stream.Next(), "a");
  EXPECT_FALSE(stream.Failed());
  EXPECT_EQ(stream.Next(), "bc");  // what was read before the failure
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_TRUE(stream.Failed());
  EXPECT_TRUE(stream.SourceFailed());
}

// Fuzz finding: a view without any bytes (a null data pointer) was copied with memcpy.
TEST(FieldStreamTest, AViewWithoutBytesHasNoFields) {
  FieldStream stream(Module1::ViewSource(std::string_view{}));
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_EQ(stream.Next(), "");
  EXPECT_FALSE(stream.Failed());
}

TEST(FieldStreamTest, HoldsOnePieceOfTheSourceAtATime) {
  // 200 lines of 2000 bytes: seven pieces, with line ends falling anywhere in them.
  constexpr size_t kLines = 200, kLine = 2000;
  std::string text;
  for (size_t i = 0; i < kLines; ++i) {
    const std::string number = std::to_string(i);
    text += number + std::string(kLine - 2 - number.size(), 'x') + "\r\n";
  }
  size_t handedOut = 0, largestAsk = 0;
  ByteSource whole = Module1::ViewSource(text);
  FieldStream stream([&](char* buffer, size_t capacity) {
    largestAsk = std::max(largestAsk, capacity);
    const std::ptrdiff_t n = whole(buffer, capacity);
    handedOut += static_cast<size_t>(n);
    return n;
  });
  for (size_t i = 0; i < kLines; ++i) {
    ASSERT_EQ(stream.Next().substr(0, std::to_string(i).size() + 1), std::to_string(i) + "x");
    EXPECT_LE(handedOut, (i + 1) * kLine + FieldStream::kPieceSize) << "line " << i;
  }
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_EQ(handedOut, text.size());
  EXPECT_EQ(largestAsk, FieldStream::kPieceSize);
}

TEST(FieldStreamTest, NextFieldsReadsAHeaderOrSaysItIsCutShort) {
  const struct {
    std::string text;
    bool read;
    Strings fields;
  } cases[] = {
      {"a\r\nb\r\nc", true, {"a", "b"}},
      {"a\r\nb\r\n", true, {"a", "b"}},
      {"a\r\n\r\n", true, {"a", ""}},
      {"a\r\n", false, {"a", ""}},  // the text ends before the second field
      {"", false, {"", ""}},
  };
  for (const auto& c : cases) {
    FieldStream stream(Module1::ViewSource(c.text));
    std::string fields[2];
    EXPECT_EQ(stream.NextFields(fields), c.read) << c.text;
    EXPECT_EQ(Strings(std::begin(fields), std::end(fields)), c.fields) << c.text;
  }
  // A read that fails within the fields asked for.
  FieldStream failing([calls = 0](char* buffer, size_t) mutable -> std::ptrdiff_t {
    if (++calls > 1) return -1;
    buffer[0] = 'a', buffer[1] = '\n', buffer[2] = 'b';
    return 3;
  });
  std::string fields[2];
  EXPECT_FALSE(failing.NextFields(fields));
  EXPECT_TRUE(failing.Failed());
}
