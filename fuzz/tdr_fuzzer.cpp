// The recorded-data text reader: any bytes as a .tdr file, handed out in pieces of any size,
// read into the recorded-data store. The pieces never change what is read; a read file leaves
// counts the store's readers can index with; a refused one changes nothing but RecSource and
// ErrorFlag, and a refusal by message sets ErrorFlag.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "data/tdr_file.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "fuzz/fuzz_engine.h"

namespace {

// The text handed out `piece` bytes at a time.
Module1::ByteSource Pieces(std::string_view text, size_t piece) {
  return [text, piece](char* buffer, size_t capacity) mutable -> std::ptrdiff_t {
    const size_t n = std::min({piece, capacity, text.size()});
    text.copy(buffer, n);
    text.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Fuzz::Engine engine;
  const size_t piece = 1 + data[0] % 16;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  auto whole = std::make_unique<Tdr::TdrRecord>();
  auto pieces = std::make_unique<Tdr::TdrRecord>();
  const int16_t refusal = Tdr::ParseTdr(Module1::ViewSource(text), *whole);
  if (Tdr::ParseTdr(Pieces(text, piece), *pieces) != refusal) std::abort();
  if (refusal == 0 && (whole->Count != pieces->Count || whole->Stored != pieces->Stored ||
                       !std::equal(whole->Values.begin(), whole->Values.end(), pieces->Values.begin())))
    std::abort();

  Module1::RecordStore = Module1::RecordStoreData{};
  Module1::RecordStore.RecColumns = 2;
  Module1::RecordStore.RecCount = 7;
  Module1::RecordStore.RecData[1].x = 42;
  if (Tdr::ReadTdr(Pieces(text, piece)) != (refusal == 0)) std::abort();
  const Module1::RecordStoreData& store = Module1::RecordStore;
  if (refusal == 0) {
    if (store.RecSource != 2 || store.RecColumns != 1 || store.RecCount < 0 || store.RecCount > Tdr::kMaxPoints ||
        store.RecCount > whole->Stored)
      std::abort();
  } else {
    if (store.RecSource != -1 || store.RecColumns != 2 || store.RecCount != 7 || store.RecData[1].x != 42) std::abort();
    if (refusal > 0 && Module1::ErrorFlag != 1) std::abort();
  }
  return 0;
}
