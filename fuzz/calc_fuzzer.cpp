// The main window's Calc on a text: split, extraction, tokens, postfix, integrals and sums,
// evaluation, the answer text. The first line is the Function box; every further line is the
// answer typed into the next input box.
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> lines = Fuzz::Lines(data, size);
  Fuzz::Engine engine;
  engine.ui.answers.assign(lines.begin() + 1, lines.end());
  Fuzz::Handler([&] {
    Module1::RunGuard run;
    double value = 0;
    if (Module1::Calculate(lines[0], value)) Module1::PlainNumText(value);
  });
  return 0;
}
