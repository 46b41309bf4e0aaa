/*
 * Checks that storing a point sets the count to its index, so a second, shorter run lowers it from
 * 101 to 51.
 */
#include <gtest/gtest.h>

#include "engine/module1.h"
#include "engine/recordstore.h"

using namespace Module1;

TEST(RecordStore, StoresPointsOneToFiveThousand) {
  ResetEngineState();
  EXPECT_EQ(RecordStore.RecSource, 0);
  for (int i = 1; i <= 101; ++i) StoreRecordPoint(static_cast<int16_t>(i), i, 2.0f * i, 0);
  for (int i = 1; i <= 51; ++i) StoreRecordPoint(static_cast<int16_t>(i), -i, 0, 0);
  EXPECT_EQ(RecordStore.RecCount, 51);
  EXPECT_EQ(RecordStore.RecData[52].y, 104.0f);  // the tail of the longer run stays behind
  StoreRecordPoint(5000, 1, 2, 3);
  EXPECT_EQ(RecordStore.RecCount, 5000);
  EXPECT_EQ(RecordStore.RecData[5000].z, 3.0f);
  // Indices outside 1 to 5000 must be ignored, leaving the count from the last valid store.
  for (int16_t bad : {5001, 0, -1, 32767}) {
    StoreRecordPoint(bad, 9, 9, 9);
    EXPECT_EQ(RecordStore.RecCount, 5000) << bad;
  }
  EXPECT_EQ(RecordStore.RecData[0].x, 0.0f);
}
