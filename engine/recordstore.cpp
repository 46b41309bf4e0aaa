#include "engine/recordstore.h"

namespace Module1 {

void StoreRecordPoint(int16_t i, float x, float y, float z) {
  if (i < 1 || i > 5000) return;
  RecordStore.RecCount = i;
  RecordStore.RecData[i] = {x, y, z};
}

}  // namespace Module1
