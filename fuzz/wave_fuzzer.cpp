// The WAVE reader and writer: any bytes as a file read into the recorded-data store, and any
// finite samples written and read back. A read file leaves counts the store's readers can index
// with; a refused one changes nothing but RecSource.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "data/wave_file.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"
#include "fuzz/fuzz_engine.h"

namespace {

void CheckRead(std::string_view bytes) {
  Module1::RecordStore = Module1::RecordStoreData{};
  Module1::RecordStore.RecColumns = 2;
  Module1::RecordStore.RecCount = 7;
  Module1::RecordStore.WaveSampleRate = 8000;
  Module1::RecordStore.RecData[1].x = 42;
  auto read = std::make_unique<Wave::WaveRead>();
  Wave::ParseWave(bytes.substr(0, Wave::kReadLimit), *read);
  Wave::StoreWave(*read);
  const Module1::RecordStoreData& store = Module1::RecordStore;
  if (read->Accepted) {
    if (store.RecSource != 1 || store.RecColumns != 1 || store.RecCount < 0 || store.RecCount > Wave::kMaxPoints ||
        store.RecXMax != store.RecCount || store.WaveSampleRate < 0)
      std::abort();
    for (int k = 1; k <= store.RecCount; ++k)
      if (!(store.RecData[k].x >= -128 && store.RecData[k].x <= 127)) std::abort();
  } else if (store.RecSource != -1 || store.RecColumns != 2 || store.RecCount != 7 ||
             store.WaveSampleRate != 8000 || store.RecData[1].x != 42) {
    std::abort();
  }
}

// The bytes as samples: a written file reads back, the smallest sample at -128 and the largest at 127.
void CheckWritten(const uint8_t* data, size_t size) {
  std::vector<float> samples(size / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), data, samples.size() * sizeof(float));
  for (float& v : samples)
    if (!std::isfinite(v)) v = 0;
  const std::string bytes = Wave::WaveBytes(samples);
  if (bytes.size() != samples.size() + 45) std::abort();
  auto read = std::make_unique<Wave::WaveRead>();
  Wave::ParseWave(bytes, *read);
  if (!read->Accepted || read->Size != static_cast<int32_t>(samples.size()) || read->SampleRate != 11025) std::abort();
  for (int k = 1; k <= read->Count; ++k) {
    const float v = samples[k - 1];
    bool isMin = true, isMax = true;
    for (float w : samples) isMin &= v <= w, isMax &= v >= w;
    if (isMax && !isMin && read->Values[k] != 127) std::abort();
    if (isMin && !isMax && read->Values[k] != -128) std::abort();
    if (isMin && isMax && read->Values[k] != 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Engine engine;
  CheckRead(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size <= 4 * 64) CheckWritten(data, size);
  return 0;
}
