/*
 * Builds a sound file from float samples, and loads one in two steps: ParseWave fills a WaveRead
 * from the bytes alone, then StoreWave copies it into the shared RecordStore. ParseWave clears
 * Accepted first and sets it last, so an early return is a refusal, and StoreWave goes by that
 * flag. Amplitudes do not survive the round trip: samples -1, 0 and 4 become bytes 0, 51 and 255
 * and load as -128, -77 and 127.
 */
#include "data/wave_file.h"

#include <algorithm>

#include "engine/numtext.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"

namespace Wave {
namespace {

void PutLittleEndian(std::string& out, uint32_t v, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t LittleEndian(std::string_view bytes, size_t offset) {
  uint32_t v = 0;
  // Runs from the highest byte down; the cast keeps bytes above 127 from being sign-extended.
  // Callers first check that all four bytes are there.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return v;
}

}  // namespace

std::string WaveBytes(std::span<const float> samples) {
  const uint32_t n = static_cast<uint32_t>(samples.size());
  std::string out = "RIFF";
  out.reserve(kHeaderSize + n + 1);
  // Counts what follows this field: 36 header bytes, n samples and the closing zero byte.
  PutLittleEndian(out, n + 37, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // one channel
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate, 4);  // bytes per second
  PutLittleEndian(out, 1, 2);            // bytes per sample frame
  PutLittleEndian(out, 8, 2);            // bits per sample
  out += "data";
  PutLittleEndian(out, n, 4);
  float max = n > 0 ? samples[0] : 0, min = max;
  for (float v : samples) {
    Module1::Checked(v);
    if (v > max) max = v;
    if (v < min) min = v;
  }
  for (float v : samples) {
    // Double keeps the difference of two large floats from overflowing, and equal samples skip a
    // division by zero.
    const double scaled = max > min ? (double{v} - min) * 255 / (double{max} - min) : 128;
    out += static_cast<char>(Module1::RoundByte(scaled));
  }
  out += '\0';
  return out;
}

void ParseWave(std::string_view bytes, WaveRead& read) {
  read.Accepted = false;
  read.ShownField.reset();
  const auto has = [&](size_t end) { return bytes.size() >= end; };
  const auto byteText = [&](size_t offset) {
    return Module1::PlainNumText(static_cast<unsigned char>(bytes[offset]));
  };
  if (!has(4) || bytes.substr(0, 4) != "RIFF") return;
  if (!has(15)) return;
  // Set before the comparison, here and for the format, channel, bit and data fields below, so a
  // wrong value stays in ShownField after the refusal.
  read.ShownField = std::string(bytes.substr(8, 7));
  if (bytes.substr(8, 7) != "WAVEfmt") return;
  if (!has(21)) return;
  read.ShownField = byteText(20);
  if (bytes[20] != 1) return;
  if (!has(23)) return;
  read.ShownField = byteText(22);
  if (bytes[22] != 1) return;
  if (!has(28) || LittleEndian(bytes, 24) > INT32_MAX) return;
  read.SampleRate = static_cast<int32_t>(LittleEndian(bytes, 24));
  read.ShownField = Module1::PlainNumText(read.SampleRate);
  if (!has(35)) return;
  read.ShownField = byteText(34);
  if (bytes[34] != 8) return;
  if (!has(40)) return;
  read.ShownField = std::string(bytes.substr(36, 4));
  if (bytes.substr(36, 4) != "data") return;
  if (!has(44) || LittleEndian(bytes, 40) > INT32_MAX) return;
  read.Size = static_cast<int32_t>(LittleEndian(bytes, 40));
  read.Count = static_cast<int16_t>(std::min<int32_t>(read.Size, kMaxPoints));
  for (int k = 1; k <= read.Count; ++k) {
    const size_t offset = kHeaderSize + k - 1;
    // Byte 128 is the middle and loads as 0. With Size 100 but 60 sample bytes present, values 61
    // to 100 are 0.
    read.Values[k] = offset < bytes.size() ? static_cast<float>(static_cast<unsigned char>(bytes[offset]) - 128) : 0;
  }
  read.Accepted = true;
}

void StoreWave(const WaveRead& read) {
  using Module1::RecordStore;
  if (!read.Accepted) {
    RecordStore.RecSource = -1;
    return;
  }
  RecordStore.RecCount = read.Count;
  RecordStore.RecColumns = 1;
  RecordStore.RecXMin = 0;
  RecordStore.RecXMax = read.Count;
  for (int k = 1; k <= read.Count; ++k) RecordStore.RecData[k].x = read.Values[k];
  RecordStore.WaveSampleRate = read.SampleRate;
  RecordStore.RecSource = 1;
}

}  // namespace Wave
