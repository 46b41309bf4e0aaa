/*
 * Turns the registered user functions into text lines for the list window and TANDRO.DAT, and
 * registers them again from that file at start-up.
 */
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

// Resolved on each call, so a change of working directory between reading and writing moves the
// file.
QString FilePath() { return QDir::current().filePath("TANDRO.DAT"); }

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
  // ReadFunctions takes one field as one whole function, so the line must hold no comma:
  // f(x,y)=x+y is written as f(x@y)=x+y.
  std::replace(line.begin(), line.end(), ',', '@');
  return line;
}

QString WriteFunctionFile() {
  std::vector<std::string> lines;
  for (int16_t row = 1; row <= Module1::RegisteredFunctionCount(); ++row) lines.push_back(FileLine(row));
  return Platform::WriteTextLines(FilePath(), lines);
}

void ReadFunctions(Module1::ByteSource source) {
  Module1::FieldStream fields(std::move(source));
  while (!fields.AtEnd()) {
    const std::string& line = fields.Next();
    // The first failed field or refused line ends the reading; nothing here undoes the lines
    // registered before it.
    if (fields.Failed() || !Module1::RegisterStoredLine(line)) return;
  }
}

void ReadFunctionFile() {
  if (std::optional<Module1::ByteSource> source = Platform::FileByteSource(FilePath())) ReadFunctions(std::move(*source));
}

}  // namespace FunctionFile
