#pragma once
// The recorded-data store: one shared table of points through which the computing windows
// hand their series to the data and statistics windows.
#include <array>
#include <cstdint>

namespace Module1 {

struct RecPoint {
  float x = 0, y = 0, z = 0;
};

// The members of a point by column: 0 x, 1 y, 2 z.
inline constexpr float RecPoint::*kRecColumns[3] = {&RecPoint::x, &RecPoint::y, &RecPoint::z};

struct RecordStoreData {
  int16_t RecCount = 0;
  int16_t RecColumns = 0;
  float RecXMin = 0;
  float RecXMax = 0;
  std::array<RecPoint, 5001> RecData{};
  // 0 nothing yet, -1 emptied by the loader or a failed load, 1 WAVE samples, 2 .tdr samples,
  // 3 a table, 4 the series of a computing run.
  int16_t RecSource = 0;
  int32_t WaveSampleRate = 0;
};

inline RecordStoreData RecordStore;

// Stores point i (1..5000) and makes it the last point; any other index is ignored.
// A file the loader refuses: its message shown with ErrorFlag 1 (none for a message number of 0
// or below, a file that could not be read), and the store marked emptied (RecSource -1); nothing
// else of the store changes.
void RefuseRecordFile(int16_t message);
void StoreRecordPoint(int16_t i, float x, float y, float z);

}  // namespace Module1
