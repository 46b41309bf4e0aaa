// The constant-expression reader of the range, bound and parameter boxes, on the whole input.
#include "engine/constexpr_reader.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Engine engine;
  std::string text(reinterpret_cast<const char*>(data), size);
  Fuzz::Handler([&] {
    Module1::EvaluateConstExpr(text);
    Module1::IsPlainIdentifier(text);
  });
  return 0;
}
