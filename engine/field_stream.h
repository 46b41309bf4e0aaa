#pragma once
// The fields of a text file read piece by piece, so that a file of any size is read with
// bounded memory: fields split as every text file of the program is split.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Module1 {

// Supplies the next bytes of a file: fills up to `capacity` bytes of `buffer` and returns how
// many, 0 at the end of the file, or -1 when reading failed.
using ByteSource = std::function<std::ptrdiff_t(char* buffer, size_t capacity)>;

// A source over bytes in memory (tests, fuzzers); the bytes must outlive it.
ByteSource ViewSource(std::string_view bytes);

// Reads the fields of a text one after another. A field ends at a comma or at the line end;
// blanks (spaces, tabs) at its start are skipped; a field that starts with a double quote is
// taken up to the closing quote (or the line end), without the quotes, and a comma inside
// belongs to it. Lines end in CR LF, LF or a lone CR, and no CR is ever part of a field. A UTF-8
// byte-order mark at the start of the text is skipped. An empty line is one empty field; a comma
// right before a line end is followed by an empty field. A field is read whole up to kFieldLimit
// bytes; a longer one is never cut: it reads as empty and ends the fields, as a failed read
// does. The stream holds at most kPieceSize bytes of the source and one field at a time.
class FieldStream {
 public:
  // A TANDRO.DAT line holds the Function box's text (32767 UTF-16 units, 3 UTF-8 bytes each) twice at most.
  static constexpr size_t kFieldLimit = 256 * 1024;
  static constexpr size_t kPieceSize = 65536;

  explicit FieldStream(ByteSource source);

  // No field left: the text is used up (a line end after the last field included), or reading
  // failed.
  bool AtEnd() { return Peek() < 0; }
  // The next field (empty at the end); valid until the next call.
  const std::string& Next();
  // The next fields.size() fields, one into each; false when the text ends, or reading fails,
  // before the last of them is read.
  bool NextFields(std::span<std::string> fields);
  // The fields ended early: reading the file failed, or a field ran beyond kFieldLimit (what was
  // read before stays read).
  bool Failed() const { return failed_ || overlong_; }
  // Reading the file failed, not just a field's length.
  bool SourceFailed() const { return failed_; }

 private:
  // The next byte (0..255), -1 at the end.
  int Peek() { return pos_ < size_ || Refill() ? static_cast<unsigned char>(buffer_[pos_]) : -1; }
  bool Refill();
  // Keeps the bytes for which keep(byte) holds, up to the line end.
  template <class Keep>
  void Take(Keep keep);
  // A field ran beyond kFieldLimit: it reads as empty, and nothing more is read.
  void EndOverlong();

  ByteSource source_;
  std::array<char, kPieceSize> buffer_;
  size_t pos_ = 0, size_ = 0;
  bool ended_ = false, failed_ = false, overlong_ = false;
  std::string field_;
};

}  // namespace Module1
