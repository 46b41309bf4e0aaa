// The start-up reader of TANDRO.DAT: each field of the file registers the next row, also when
// it draws a message, with "@" read back as ","; then every registered function is called once
// with its number of arguments, as a user calls them after start-up.
//
// main/function_file.cpp reads the fields with the Qt field reader and registers each with
// Module1::RegisterStoredLine; the fuzzer is built without Qt, so it splits the fields itself (at
// a comma or a line end, leading blanks skipped, a quoted field without its quotes).
#include <algorithm>

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "fuzz/fuzz_engine.h"

namespace {

std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  size_t pos = 0;
  const size_t n = text.size();
  auto lineEnd = [](char c) { return c == '\n' || c == '\r'; };
  while (pos < n) {
    while (pos < n && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    size_t begin = pos, end;
    if (pos < n && text[pos] == '"') {
      begin = ++pos;
      while (pos < n && text[pos] != '"' && !lineEnd(text[pos])) ++pos;
      end = pos;
      while (pos < n && text[pos] != ',' && !lineEnd(text[pos])) ++pos;
    } else {
      while (pos < n && text[pos] != ',' && !lineEnd(text[pos])) ++pos;
      end = pos;
    }
    if (pos < n) {
      if (text[pos] == '\r' && pos + 1 < n && text[pos + 1] == '\n') ++pos;
      ++pos;
    }
    fields.push_back(text.substr(begin, end - begin));
  }
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Engine engine;
  const std::string file(reinterpret_cast<const char*>(data), size);
  Fuzz::Handler([&] {
    for (const std::string& text : Fields(file))
      if (!Module1::RegisterStoredLine(text)) break;
  });
  for (int16_t row = 1; row <= Module1::RegisteredFunctionCount(); ++row) {
    const Module1::UserFuncHeadRow& head = Module1::UserFuncHead[row];
    std::string call = head.Name + "(";
    for (int p = 1; p <= head.ParamCount; ++p) call += p > 1 ? ",2" : "1";
    call += ")";
    Fuzz::Handler([&] {
      Module1::RunGuard run;
      double value = 0;
      if (Module1::Calculate(call, value)) Module1::PlainNumText(value);
    });
  }
  return 0;
}
