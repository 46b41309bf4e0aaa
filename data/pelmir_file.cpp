#include "data/pelmir_file.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/runtime_failure.h"

namespace Pelmir {
namespace {

// A count field: the nearest 16-bit integer (halves to even); false beyond the range.
bool ReadCount(const std::string& field, int16_t& count) {
  const double v = std::nearbyint(Module1::LeadingNumber(field));
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(v >= -32768 && v <= 32767)) return false;
  count = Module1::RoundInt16(v);
  return true;
}

// One column of `count` fields (at least one unless the text has ended) into member `value`
// of the points; the fields read, of which at most kMaxPoints are stored.
int ReadColumn(Module1::FieldStream& fields, int16_t count, PelmirTable& table, float Module1::RecPoint::*value) {
  int read = 0;
  while (!fields.AtEnd()) {
    const float v = Module1::CheckedSingle(Module1::LeadingNumber(fields.Next()));
    ++read;
    // Fields past kMaxPoints are still consumed, so the next column starts at its own first field:
    // a count of 6000 reads 6000 and stores 5000.
    if (read <= kMaxPoints) table.Points[read].*value = v;
    if (read >= count) break;
  }
  return read;
}

}  // namespace

std::vector<std::string> PelmirLines(int16_t columns, int16_t rows,
                                     const std::function<std::string(int, int)>& cell) {
  std::vector<std::string> lines = {"PELMIR", Module1::TrimNumText(columns), Module1::TrimNumText(rows)};
  for (int d = 1; d <= columns; ++d)
    for (int j = 1; j <= rows; ++j) lines.push_back(cell(d, j));
  return lines;
}

int16_t ParsePelmirTable(Module1::ByteSource source, PelmirTable& table) try {
  using namespace Module1::Msg;
  Module1::FieldStream fields(std::move(source));
  // A first field too long to read is no marker either.
  if (fields.Next() != "PELMIR") return fields.SourceFailed() ? kReadFailure : kFileFormat;
  // The column and row counts: a file that ends before either is cut short, a read failure.
  std::string header[2];
  if (!fields.NextFields(header)) return kReadFailure;
  int16_t columns = 0, count = 0;
  const bool columnsRead = ReadCount(header[0], columns);
  const bool countRead = ReadCount(header[1], count);
  if (!columnsRead || columns < 1 || columns > 3) return kRecordTwoColumns;
  if (!countRead || count < 0) return kRecordCount;
  int previous = 0;
  for (int d = 0; d < columns; ++d) {
    const int read = ReadColumn(fields, count, table, Module1::kRecColumns[d]);
    if (fields.Failed()) return kReadFailure;
    if (read < count && read < kMaxPoints) return kRecordCount;
    if (d > 0 && read != previous) return kRecordCount;
    previous = read;
    table.Stored[d] = static_cast<int16_t>(std::min<int>(read, kMaxPoints));
  }
  table.Columns = columns;
  table.Count = std::min(count, kMaxPoints);
  return 0;
} catch (const Module1::RuntimeFailure&) {
  return kReadFailure;
}

bool ReadPelmir(Module1::ByteSource source) {
  using namespace Module1;
  const auto table = std::make_unique<PelmirTable>();  // 60 kB: kept off the stack
  const int16_t refusal = ParsePelmirTable(std::move(source), *table);
  if (refusal != 0) {
    RefuseRecordFile(refusal);
    return false;
  }
  for (int d = 0; d < table->Columns; ++d) {
    const auto value = Module1::kRecColumns[d];
    for (int i = 1; i <= table->Stored[d]; ++i) RecordStore.RecData[i].*value = table->Points[i].*value;
  }
  RecordStore.RecColumns = table->Columns;
  RecordStore.RecCount = table->Count;
  RecordStore.RecSource = 3;
  return true;
}

}  // namespace Pelmir
