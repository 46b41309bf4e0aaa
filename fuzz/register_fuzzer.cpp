// Rec and Calc in any order, as a user types into the Function box: each line is one action.
// "R..." registers the rest of the line (Rec), "A..." queues an input-box answer, "P..." sets
// VarSource to 1 as a plot leaves it (Rec then skips the registered-name check), any other
// line is calculated (Calc). Registered functions call one another, themselves included.
#include "engine/numtext.h"
#include "engine/protocol.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Engine engine;
  for (const std::string& line : Fuzz::Lines(data, size)) {
    const char action = line.empty() ? 'C' : line[0];
    const std::string rest = line.empty() ? line : line.substr(1);
    Fuzz::Handler([&] {
      Module1::RunGuard run;
      switch (action) {
        case 'R':
          Module1::RegisterFunction(rest);
          break;
        case 'A':
          engine.ui.answers.push_back(rest);
          break;
        case 'P':
          Module1::VarSource = 1;
          break;
        default: {
          double value = 0;
          if (Module1::Calculate(line, value)) Module1::PlainNumText(value);
        }
      }
    });
  }
  return 0;
}
