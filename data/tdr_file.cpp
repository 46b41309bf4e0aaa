#include "data/tdr_file.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/messages.h"
#include "engine/module1.h"
#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"

namespace Tdr {
namespace {

float SingleField(const std::string& field) { return Module1::CheckedSingle(Module1::LeadingNumber(field)); }

// The count field: the nearest 16-bit integer (halves to even); false beyond the range, a text
// too large for a Double included.
bool ReadCount(const std::string& field, int16_t& count) {
  double v;
  try {
    v = std::nearbyint(Module1::LeadingNumber(field));
  } catch (const Module1::RuntimeFailure&) {
    return false;
  }
  if (!(v >= -32768 && v <= 32767)) return false;
  count = Module1::RoundInt16(v);
  return true;
}

}  // namespace

std::vector<std::string> TdrLines(std::span<const float> samples, double t0, double t1) {
  const size_t m = std::min<size_t>(samples.size(), kMaxPoints);
  // The count line carries m, so a run of 6000 samples is written with the count 5000.
  std::vector<std::string> lines = {"TANDRO", Module1::NumText(static_cast<double>(m)), Module1::NumText(t0),
                                    Module1::NumText(t1)};
  for (size_t k = 0; k < m; ++k) lines.push_back(Module1::NumText(samples[k], Module1::kSingleDigits));
  return lines;
}

int16_t ParseTdr(Module1::ByteSource source, TdrRecord& record) try {
  using namespace Module1::Msg;
  Module1::FieldStream fields(std::move(source));
  // A first field too long to read is no marker either.
  if (fields.Next() != "TANDRO") return fields.SourceFailed() ? kReadFailure : kFileFormat;
  // The count and the range: a file that ends before any of them is cut short, a read failure.
  std::string header[3];
  if (!fields.NextFields(header)) return kReadFailure;
  int16_t count = 0;
  if (!ReadCount(header[0], count) || count < 0) return kRecordCount;
  record.XMin = SingleField(header[1]);
  record.XMax = SingleField(header[2]);
  record.Stored = 0;
  while (record.Stored < kMaxPoints && !fields.AtEnd()) record.Values[++record.Stored] = SingleField(fields.Next());
  if (fields.Failed()) return kReadFailure;
  record.Count = std::min({count, kMaxPoints, record.Stored});
  return 0;
} catch (const Module1::RuntimeFailure&) {
  return kReadFailure;
}

bool ReadTdr(Module1::ByteSource source) {
  using namespace Module1;
  const auto record = std::make_unique<TdrRecord>();  // 20 kB: kept off the stack
  const int16_t refusal = ParseTdr(std::move(source), *record);
  if (refusal != 0) {
    RefuseRecordFile(refusal);
    return false;
  }
  // Goes by Stored rather than Count, so values past the file's count reach the store as well.
  for (int k = 1; k <= record->Stored; ++k) RecordStore.RecData[k].x = record->Values[k];
  RecordStore.RecColumns = 1;
  RecordStore.RecCount = record->Count;
  RecordStore.RecXMin = record->XMin;
  RecordStore.RecXMax = record->XMax;
  RecordStore.RecSource = 2;
  return true;
}

}  // namespace Tdr
