// The start-up reader of TANDRO.DAT: each field of the file registers the next row, also when
// it draws a message, with "@" read back as ","; then every registered function is called once
// with its number of arguments, as a user calls them after start-up.
//
// main/function_file.cpp reads the file through the same Module1::FieldStream and registers
// each field with Module1::RegisterStoredLine.

#include "engine/engine.h"
#include "engine/field_stream.h"
#include "engine/messages.h"
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Engine engine;
  Module1::FieldStream fields(Module1::ViewSource(std::string_view(reinterpret_cast<const char*>(data), size)));
  Fuzz::Handler([&] {
    while (!fields.AtEnd())
      if (!Module1::RegisterStoredLine(fields.Next())) break;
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
