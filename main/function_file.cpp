#include "main/function_file.h"

#include <QDir>
#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/protocol.h"
#include "platform/text_fields.h"

namespace FunctionFile {
namespace {

QString FilePath() { return QDir::current().filePath("TANDRO.DAT"); }

// Registers one stored text in the next row. Its integ and sgm calls are moved out before
// tokenizing, so that their commas and length do not count against the body, and written back
// in full afterwards, as the main window's Rec stores them. No step's failure stops the others.
void RegisterStoredText(const std::string& text) {
  using namespace Module1;
  UserFuncHead[UserFuncNext] = UserFuncHeadRow{};
  UserFuncBody[UserFuncNext] = UserFuncBodyRow{};
  ExprText = text;
  SplitAtEquals();
  const bool extracted = ExtractIntegrals() >= 0 && ExtractSigmas() >= 0;
  ParseFunctionHead();
  if (extracted) {
    Tokenize();
    ExpandIntegSlots();
    ExpandSgmSlots();
  }
  ++UserFuncNext;
}

}  // namespace

std::string ListLine(int16_t row) {
  const Module1::UserFuncHeadRow& head = Module1::UserFuncHead[row];
  const Module1::UserFuncBodyRow& body = Module1::UserFuncBody[row];
  std::string line = head.Name + "(";
  for (int p = 1; p <= head.ParamCount; ++p) {
    if (p > 1) line += ',';
    line += head.Param[p];
  }
  line += ")=";
  for (int i = 1; i <= body.Count; ++i) line += body.Text[i];
  return line;
}

std::string FileLine(int16_t row) {
  std::string line = ListLine(row);
  std::replace(line.begin(), line.end(), ',', '@');
  return line;
}

QString WriteFunctionFile() {
  std::vector<std::string> lines;
  for (int16_t row = 1; row <= Module1::RegisteredFunctionCount(); ++row) lines.push_back(FileLine(row));
  return Platform::WriteTextLines(FilePath(), lines);
}

void ReadFunctionFile() {
  std::optional<Platform::FieldReader> reader = Platform::FieldReader::FromFile(FilePath());
  if (!reader) return;
  while (!reader->AtEnd()) {
    std::string text = reader->Next();
    if (Module1::RegisteredFunctionCount() == Module1::kMaxRows - 1) {
      Module1::ShowErrorMessage(9);
      return;
    }
    std::replace(text.begin(), text.end(), '@', ',');
    RegisterStoredText(text);
  }
}

}  // namespace FunctionFile
