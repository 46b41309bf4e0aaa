#pragma once
// The data table "PELMIR.PLM" of the sibling statistics product: a marker line, the column
// count C (1 to 3), the row count R, then the columns one after another, R lines each.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/field_stream.h"
#include "engine/recordstore.h"

namespace Pelmir {

inline constexpr char kPelmirFileName[] = "PELMIR.PLM";
inline constexpr int16_t kMaxPoints = 5000;

// The lines of a table of `columns` columns and `rows` rows; cell(d, j) gives the text of
// row j of column d (both from 1), written unchanged.
std::vector<std::string> PelmirLines(int16_t columns, int16_t rows,
                                     const std::function<std::string(int, int)>& cell);

// A whole table as read, before it reaches the store.
struct PelmirTable {
  int16_t Columns = 0;
  int16_t Count = 0;  // the file's row count, lowered to kMaxPoints
  std::array<int16_t, 3> Stored{};  // points read into each column (at most kMaxPoints)
  std::array<Module1::RecPoint, kMaxPoints + 1> Points{};  // used from 1, as the store
};

// A table that cannot be read to its end, that ends before its column and row counts, with a
// field after its marker longer than a field is read (Module1::FieldStream::kFieldLimit) or with
// a value beyond single precision: refused without a message.
inline constexpr int16_t kReadFailure = -1;

// Reads a table piece by piece; 0 when the whole table reads, else the number of the message that refuses it:
// 39 no exact "PELMIR" marker, 41 a column count other than 1 to 3, 43 a row count that is
// negative or beyond 16 bits, or a column that ends short or differs in length from the one
// before it; or kReadFailure. Fields beyond a column's count are read as the next column.
int16_t ParsePelmirTable(Module1::ByteSource source, PelmirTable& table);

// Reads a table into the recorded-data store (RecSource 3, the columns the table has, RecCount).
// A refused table shows its message and changes only ErrorFlag (1) and RecSource (-1); a
// table that fails to read changes only RecSource (-1).
bool ReadPelmir(Module1::ByteSource source);

}  // namespace Pelmir
