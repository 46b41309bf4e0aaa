// The data-table reader: any bytes as a table file read into the recorded-data store. A read
// table must leave counts the store's readers can index with; a refused one changes nothing
// but RecSource and ErrorFlag, and a refusal by message sets ErrorFlag.
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "data/pelmir_file.h"
#include "engine/module1.h"
#include "engine/recordstore.h"
#include "fuzz/fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Engine engine;
  Module1::RecordStore = Module1::RecordStoreData{};
  Module1::RecordStore.RecColumns = 2;
  Module1::RecordStore.RecCount = 7;
  Module1::RecordStore.RecData[1].x = 42;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Pelmir::PelmirTable table;
  const int16_t refusal = Pelmir::ParsePelmirTable(Module1::ViewSource(text), table);
  if (Pelmir::ReadPelmir(Module1::ViewSource(text)) != (refusal == 0)) std::abort();
  if (refusal > 0 && Module1::ErrorFlag != 1) std::abort();
  if (refusal == 0) {
    const Module1::RecordStoreData& store = Module1::RecordStore;
    if (store.RecSource != 3 || store.RecColumns < 1 || store.RecColumns > 3 || store.RecCount < 0 ||
        store.RecCount > Pelmir::kMaxPoints)
      std::abort();
  } else {
    const Module1::RecordStoreData& store = Module1::RecordStore;
    if (store.RecSource != -1 || store.RecColumns != 2 || store.RecCount != 7 ||
        store.RecData[1].x != 42)
      std::abort();
  }
  return 0;
}
