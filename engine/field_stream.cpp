/*
 * Splits a byte source into fields that end at a comma or a line end, refilling one buffer as it
 * goes. Next skips leading blanks, has Take collect the text, then consumes a single delimiter, so
 * callers can't tell a comma from a line end. A failed read or an overlong field ends the stream.
 */
#include "engine/field_stream.h"

#include <algorithm>
#include <cstring>

namespace Module1 {
namespace {

bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }

}  // namespace

// The closure holds only a view and shortens it with each read, so the bytes must outlive the
// source.
ByteSource ViewSource(std::string_view bytes) {
  return [bytes](char* buffer, size_t capacity) mutable -> std::ptrdiff_t {
    const size_t n = std::min(capacity, bytes.size());
    bytes.copy(buffer, n);
    bytes.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  };
}

FieldStream::FieldStream(ByteSource source) : source_(std::move(source)) {
  // Gather the first three bytes, however the source hands them out, to see a byte-order mark.
  while (size_ < 3 && !ended_) {
    const std::ptrdiff_t n = source_(buffer_.data() + size_, buffer_.size() - size_);
    if (n < 0) failed_ = true;
    if (n <= 0) ended_ = true;
    else size_ += static_cast<size_t>(n);
  }
  if (size_ >= 3 && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0) pos_ = 3;
}

// Overwrites the buffer from its start, so unread bytes must be used up first. Once ended_ is set,
// the source isn't called again.
bool FieldStream::Refill() {
  if (ended_) return false;
  pos_ = size_ = 0;
  const std::ptrdiff_t n = source_(buffer_.data(), buffer_.size());
  if (n < 0) failed_ = true;
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  size_ = static_cast<size_t>(n);
  return true;
}

template <class Keep>
void FieldStream::Take(Keep keep) {
  for (int c; (c = Peek()) >= 0 && !IsLineEnd(c) && keep(c); ++pos_) {
    if (field_.size() == kFieldLimit) return EndOverlong();
    field_ += static_cast<char>(c);
  }
}

// Drops the buffered bytes too, since ended_ alone only stops further refills.
void FieldStream::EndOverlong() {
  field_.clear();
  overlong_ = ended_ = true;
  pos_ = size_ = 0;
}

const std::string& FieldStream::Next() {
  field_.clear();
  while (Peek() == ' ' || Peek() == '\t') ++pos_;
  if (Peek() == '"') {
    ++pos_;
    // A line end also closes a quoted field: "a,b"x,c gives a,b and then c.
    Take([](int c) { return c != '"'; });
    // Whatever stands between the closing quote and the delimiter is not part of the field.
    for (int c; (c = Peek()) >= 0 && !IsLineEnd(c) && c != ','; ++pos_) {
    }
  } else {
    Take([](int c) { return c != ','; });
  }
  if (Peek() == '\r') {
    ++pos_;
    if (Peek() == '\n') ++pos_;
  } else if (Peek() >= 0) {
    ++pos_;
  }
  return field_;
}

// On false, some of the fields may already be overwritten.
bool FieldStream::NextFields(std::span<std::string> fields) {
  for (std::string& field : fields) {
    if (AtEnd()) return false;
    field = Next();
  }
  return !Failed();
}

}  // namespace Module1
