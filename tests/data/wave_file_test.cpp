// The WAVE file: the writer byte for byte, the strict reader on good and hostile files, and what
// a read leaves in the recorded-data store.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/wave_file.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "engine/runtime_failure.h"

using namespace std::string_literals;

namespace {

// Builds WAVE files byte by byte and checks the writer, the reader and the store against them.
// Header gives the 44 bytes the writer should produce, Patched spoils chosen bytes of a good file,
// and Parse returns the reader's result whether it accepted the file or not. StoreWave then
// carries such a result into the global RecordStore. Numbers are put together with the low byte
// first, as the format asks, so the tests do not depend on the machine's byte order.
std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// The first size counts what follows its own field: 36 more header bytes, the samples and one
// trailing zero, hence size + 37. The rate stands there twice because one channel of 8 bits uses
// one byte a sample. The s suffixes keep the NUL bytes inside the literals.
std::string Header(uint32_t size) {
  return "RIFF" + Le32(size + 37) + "WAVEfmt " + Le32(16) + "\x01\x00\x01\x00"s + Le32(11025) + Le32(11025) +
         "\x01\x00\x08\x00"s + "data" + Le32(size);
}

// A good header with the bytes from `offset` on replaced.
std::string Patched(size_t offset, const std::string& bytes, uint32_t size = 3) {
  // The three samples are 0, 128 and 255. The replacement covers as many bytes as it brings, so
  // the later fields stay at their offsets.
  std::string h = Header(size) + "\x00\x80\xFF"s;
  return h.replace(offset, bytes.size(), bytes);
}

std::unique_ptr<Wave::WaveRead> Parse(const std::string& bytes) {
  auto read = std::make_unique<Wave::WaveRead>();
  Wave::ParseWave(bytes, *read);
  return read;
}

}  // namespace

TEST(WaveFileTest, WritesTheFixedHeaderTheScaledBytesAndATrailingZero) {
  // Samples are stretched so that the lowest becomes 0 and the highest 255. Here 0.25 gives 63.75
  // and rounds to 64, which is 0x40.
  const std::vector<float> samples = {0.0f, 1.0f, 0.5f, 0.25f};
  // 0.5 scales to 127.5 and rounds to even; 0.25 to 63.75.
  EXPECT_EQ(Wave::WaveBytes(samples), Header(4) + "\x00\xFF\x80\x40\x00"s);
  EXPECT_EQ(Wave::WaveBytes({}), Header(0) + "\x00"s);
  EXPECT_EQ(Wave::WaveBytes({}).size(), 45u);
  // The range -3 to 5 is mapped the same way, so samples outside 0 to 1 are not cut off.
  EXPECT_EQ(Wave::WaveBytes(std::vector<float>{-3.0f, 5.0f, -3.0f}), Header(3) + "\x00\xFF\x00\x00"s);
}

TEST(WaveFileTest, AConstantSignalIsSilenceAtByte128) {
  // With equal samples the range is zero and there is nothing to divide by; the middle value 128
  // is written for any level, even -1e30.
  for (const std::vector<float>& samples : {std::vector<float>{2.5f}, std::vector<float>(7, -1e30f)})
    EXPECT_EQ(Wave::WaveBytes(samples), Header(static_cast<uint32_t>(samples.size())) +
                                             std::string(samples.size(), '\x80') + "\x00"s);
}

TEST(WaveFileTest, ASampleThatIsNotFiniteIsARuntimeFailure) {
  // One infinite sample is enough, as no finite range can then be formed for the scaling.
  const std::vector<float> samples = {0.0f, std::numeric_limits<float>::infinity()};
  EXPECT_THROW(Wave::WaveBytes(samples), Module1::RuntimeFailure);
}

TEST(WaveFileTest, ARunOfElevenThousandSamplesReadsBackItsFirstFiveThousandBytes) {
  std::vector<float> samples(11025);
  for (size_t k = 0; k < samples.size(); ++k) samples[k] = static_cast<float>(k % 256);
  const std::string bytes = Wave::WaveBytes(samples);
  // 44 header bytes, 11025 samples and the trailing zero.
  ASSERT_EQ(bytes.size(), 11070u);
  const auto read = Parse(bytes.substr(0, Wave::kReadLimit));
  ASSERT_TRUE(read->Accepted);
  EXPECT_EQ(read->SampleRate, 11025);
  // Size keeps what the header says, while Count is held to the 5000 values there is room for.
  EXPECT_EQ(read->Size, 11025);
  EXPECT_EQ(read->Count, 5000);
  // The samples already run from 0 to 255, so scaling leaves them as they are and reading back
  // takes off 128: value 1 is -128 and value 129 is 0.
  for (int k = 1; k <= 5000; ++k) ASSERT_EQ(read->Values[k], static_cast<float>((k - 1) % 256) - 128) << k;
}

TEST(WaveFileTest, ReadsOnlyTheWrittenHeaderShapeAndShowsTheLastFieldRead) {
  const struct {
    const char* what;
    std::string bytes;
    bool accepted;
    // The last field that was read whole, set before it is checked: stereo shows its own "2", but
    // a file cut inside the rate still shows the "1" of the channel count. Without a good first
    // tag nothing is shown. In the 18-byte format block the two extra bytes push the data tag
    // along, so "\x00\x00da" is read; that literal is split because the hex escape would otherwise
    // swallow the d and the a.
    std::optional<std::string> shown;
  } cases[] = {
      {"a good file", Patched(0, ""), true, "data"},
      {"empty", "", false, std::nullopt},
      {"wrong first tag", Patched(0, "RIFX"), false, std::nullopt},
      {"only the first tag", "RIFF", false, std::nullopt},
      {"cut inside the format tag", Header(3).substr(0, 14), false, std::nullopt},
      {"wrong format tag", Patched(8, "wavefmt"), false, "wavefmt"},
      {"byte 15 is not read", Patched(15, "X"), true, "data"},
      {"cut before the format", Header(3).substr(0, 20), false, "WAVEfmt"},
      {"format tag 3", Patched(20, "\x03"), false, "3"},
      {"format tag 257: only its low byte", Patched(21, "\x01"), true, "data"},
      {"stereo", Patched(22, "\x02"), false, "2"},
      {"cut inside the rate", Header(3).substr(0, 27), false, "1"},
      {"a rate beyond 32 bits signed", Patched(24, Le32(0x80000000u)), false, "1"},
      {"16-bit samples", Patched(34, "\x10"), false, "16"},
      {"a LIST chunk before the data", Patched(36, "LIST"), false, "LIST"},
      {"a format block of 18 bytes", Patched(16, Le32(18)).insert(36, "\x00\x00"s), false, "\x00\x00" "da"s},
      {"cut inside the size", Header(3).substr(0, 42), false, "data"},
      {"a size beyond 32 bits signed", Patched(40, Le32(0x80000000u)), false, "data"},
      {"NUL bytes", std::string(100, '\0'), false, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto read = Parse(c.bytes);
    EXPECT_EQ(read->Accepted, c.accepted) << c.what;
    EXPECT_EQ(read->ShownField, c.shown) << c.what;
  }
}

TEST(WaveFileTest, LoadsByteValuesAsOffsetsFrom128AndMissingSamplesAsZero) {
  auto read = Parse(Patched(0, ""));
  ASSERT_TRUE(read->Accepted);
  EXPECT_EQ(read->Count, 3);
  EXPECT_EQ(read->Values[1], -128.0f);
  EXPECT_EQ(read->Values[2], 0.0f);
  EXPECT_EQ(read->Values[3], 127.0f);
  // The header promises ten samples, the file holds two.
  read = Parse(Header(10) + "\x01\xFE"s);
  ASSERT_TRUE(read->Accepted);
  EXPECT_EQ(read->Count, 10);
  EXPECT_EQ(read->Values[1], -127.0f);
  EXPECT_EQ(read->Values[2], 126.0f);
  for (int k = 3; k <= 10; ++k) EXPECT_EQ(read->Values[k], 0.0f) << k;
  read = Parse(Patched(24, Le32(44100)));
  ASSERT_TRUE(read->Accepted);
  EXPECT_EQ(read->SampleRate, 44100);
  read = Parse(Header(0) + "\x00"s);
  ASSERT_TRUE(read->Accepted);
  // A file without samples is accepted and not refused.
  EXPECT_EQ(read->Count, 0);
}

TEST(WaveFileTest, AnAcceptedFileFillsTheStoreAndARefusedOneOnlyMarksIt) {
  // The store is global, so it is reset first; the values set below then differ from what either
  // file would bring.
  Module1::ResetEngineState();
  auto& store = Module1::RecordStore;
  store.RecColumns = 2;
  store.RecCount = 9;
  store.RecXMin = -1;
  store.RecXMax = 7;
  store.WaveSampleRate = 8000;
  store.RecData[1] = {5, 6, 7};
  const Module1::RecordStoreData before = store;
  // Refused after its rate was read: the rate stays the store's own too.
  Wave::StoreWave(*Parse(Patched(34, "\x10")));
  // A refusal sets the source to -1 and leaves the count, rate and rows of the earlier recording.
  EXPECT_EQ(store.RecSource, -1);
  store.RecSource = before.RecSource;
  EXPECT_EQ(store.RecCount, before.RecCount);
  EXPECT_EQ(store.WaveSampleRate, 8000);
  EXPECT_EQ(store.RecData[1].x, 5.0f);

  Wave::StoreWave(*Parse(Patched(24, Le32(22050))));
  EXPECT_EQ(store.RecSource, 1);
  EXPECT_EQ(store.RecCount, 3);
  EXPECT_EQ(store.RecColumns, 1);
  EXPECT_EQ(store.RecXMin, 0.0f);
  // The range runs from 0 to the number of samples, not to a time in seconds.
  EXPECT_EQ(store.RecXMax, 3.0f);
  EXPECT_EQ(store.WaveSampleRate, 22050);
  EXPECT_EQ(store.RecData[1].x, -128.0f);
  EXPECT_EQ(store.RecData[1].y, 6.0f);  // y and z untouched
  EXPECT_EQ(store.RecData[3].x, 127.0f);
}
