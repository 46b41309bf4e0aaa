#pragma once
// The recorded-data text file: the marker "TANDRO", the count, the start and end times of the
// sampled range, then one value a line.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/field_stream.h"

namespace Tdr {

inline constexpr char kTdrFileName[] = "tdrsound.tdr";
inline constexpr int16_t kMaxPoints = 5000;

// The lines of a run of samples (in time order) over t0 to t1: at most 5000 values, under the
// range of the whole run.
std::vector<std::string> TdrLines(std::span<const float> samples, double t0, double t1);

// A whole file as read, before it reaches the store.
struct TdrRecord {
  int16_t Count = 0;  // the file's count, lowered to the values read and to 5000
  float XMin = 0, XMax = 0;
  int16_t Stored = 0;  // values read (at most 5000)
  std::array<float, kMaxPoints + 1> Values{};  // from 1, as the store
};

// A file that cannot be read to its end, that ends before its count and range, with a field
// after its marker longer than a field is read (Module1::FieldStream::kFieldLimit) or with a
// number beyond single precision: refused without a message.
inline constexpr int16_t kReadFailure = -1;

// Reads a file; 0 when it reads, else the number of the message that refuses it (39 no exact
// "TANDRO" marker, 43 a count that is negative or beyond 16 bits) or kReadFailure.
int16_t ParseTdr(Module1::ByteSource source, TdrRecord& record);

// Reads a file into the recorded-data store (RecSource 2, one column, its range and count). A
// refused file shows its message and changes only ErrorFlag (1) and RecSource (-1); a file that
// fails to read changes only RecSource (-1).
bool ReadTdr(Module1::ByteSource source);

}  // namespace Tdr
