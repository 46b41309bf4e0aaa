#pragma once
// The field splitting of every text file the program reads, over plain bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace Module1 {

// Reads the fields of a text one after another. A field ends at a comma or at the line end;
// blanks (spaces, tabs) at its start are skipped; a field that starts with a double quote is
// taken up to the closing quote, without the quotes, and a comma inside belongs to it. Lines
// end in CR LF, LF or a lone CR, and no CR is ever part of a field. A UTF-8 byte-order mark at
// the start of the text is skipped. An empty line is one empty field; a comma right before a
// line end is followed by an empty field. The text must outlive the cursor.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view text);

  // No field left: the text is used up (a line end after the last field included).
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The next field (empty at the end).
  std::string Next();

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace Module1
