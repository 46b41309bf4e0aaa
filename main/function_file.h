#pragma once
// The registered user functions as text: the function list's lines and the user-function
// file TANDRO.DAT of the current directory, its writer and its start-up reader.
#include <QString>
#include <cstdint>
#include <string>

#include "engine/field_stream.h"

namespace FunctionFile {

// The list line of a row: name, "(", the parameters separated by ",", ")", "=", then the
// token texts of the body, concatenated (f(x,y)=x+y; g()=5).
std::string ListLine(int16_t row);
// The file line of a row: the list line with every "," written as "@", so that commas inside
// integ and sgm arguments do not split the line when it is read back.
std::string FileLine(int16_t row);

// Writes TANDRO.DAT: one line per registered function, row 1 first, each ended by CR LF.
// The old file is replaced only when the new one is complete. The reason of a failure,
// empty on success.
QString WriteFunctionFile();

// Reads the fields of the source one after another, piece by piece, turns every "@" back into
// ",", and registers each field in the next row, also when it draws a message (the row then
// holds what the head parser and the tokenizer filled in). A read failure, or a field longer
// than a field is read (Module1::FieldStream::kFieldLimit), ends the reading quietly, that field
// unregistered; a field beyond the 49th function shows message 9 and ends it. The rows
// registered before stay.
void ReadFunctions(Module1::ByteSource source);
// Start-up: reads TANDRO.DAT through ReadFunctions; a missing file registers nothing.
void ReadFunctionFile();

}  // namespace FunctionFile
