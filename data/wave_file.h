#pragma once
// The WAVE file of the sound maker: 8-bit mono PCM under one fixed 44-byte header, and the
// strict reader that accepts only that header shape (with any sample rate).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Wave {

inline constexpr char kWaveFileName[] = "tdrsound.wav";
inline constexpr int32_t kSampleRate = 11025;
inline constexpr size_t kHeaderSize = 44;
inline constexpr int16_t kMaxPoints = 5000;
// The most of a file the reader looks at: the header and the samples it can load.
inline constexpr size_t kReadLimit = kHeaderSize + kMaxPoints;

// The bytes of a file of the samples (in time order): the header, one byte per sample scaling
// the smallest to 0 and the largest to 255 (every byte 128 when all are equal), and a zero byte.
// A sample that is not finite is a run-time failure.
std::string WaveBytes(std::span<const float> samples);

// A file as the reader takes it, field by field.
struct WaveRead {
  bool Accepted = false;
  // What the loader's name box shows last: each header field as it is read, then on success the
  // file's path; nothing when the file was refused before its second field.
  std::optional<std::string> ShownField;
  int32_t SampleRate = 0;
  int32_t Size = 0;    // the sample count the header gives
  int16_t Count = 0;   // samples loaded: min(Size, 5000); those beyond the file's end are 0
  std::array<float, kMaxPoints + 1> Values{};  // from 1, as the store
};

// Reads the first bytes of a file (at most kReadLimit are looked at): refused at the first field
// that is wrong or missing, or a rate or size beyond the 32-bit signed range.
void ParseWave(std::string_view bytes, WaveRead& read);

// Puts an accepted file into the recorded-data store (RecSource 1, one column, x from 0 to the
// count, the sample rate); a refused one changes only RecSource (-1).
void StoreWave(const WaveRead& read);

}  // namespace Wave
