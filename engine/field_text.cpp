/*
 * Splits a text in memory by moving one index forward: Next marks the field's range, stops on the
 * delimiter, steps over it and returns a copy of the range.
 */
#include "engine/field_text.h"

namespace Module1 {
namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

FieldCursor::FieldCursor(std::string_view text) : text_(text) {
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

std::string FieldCursor::Next() {
  const size_t n = text_.size();
  while (pos_ < n && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  size_t begin = pos_, end;
  if (pos_ < n && text_[pos_] == '"') {
    begin = ++pos_;
    while (pos_ < n && text_[pos_] != '"' && !IsLineEnd(text_[pos_])) ++pos_;
    // Fixed before the skip below, so "a,b"x,c gives a,b and then c.
    end = pos_;
    // Whatever stands between the closing quote and the delimiter is not part of the field.
    while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    while (pos_ < n && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    end = pos_;
  }
  if (pos_ < n) {
    // Without this extra step the LF of a CR LF would come back as an empty field.
    if (text_[pos_] == '\r' && pos_ + 1 < n && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return std::string(text_.substr(begin, end - begin));
}

}  // namespace Module1
