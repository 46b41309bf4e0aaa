/*
 * Writes points into the shared RecordStore and marks it emptied when a file is refused.
 */
#include "engine/recordstore.h"

#include "engine/messages.h"
#include "engine/module1.h"

namespace Module1 {

void StoreRecordPoint(int16_t i, float x, float y, float z) {
  if (i < 1 || i > 5000) return;
  // The count follows the latest index, not the highest: storing 3 after 10 leaves 3.
  RecordStore.RecCount = i;
  RecordStore.RecData[i] = {x, y, z};
}

void RefuseRecordFile(int16_t message) {
  if (message > 0) {
    ShowErrorMessage(message);
    ErrorFlag = 1;
  }
  RecordStore.RecSource = -1;
}

}  // namespace Module1
