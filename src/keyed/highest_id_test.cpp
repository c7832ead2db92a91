/*
 * Builds a test keyed file set, inserts three ids and deletes one, checking that the highest id
 * follows only the live records.
 */
#include "keyed/highest_id.h"

#include <gtest/gtest.h>

#include "keyed/keyed_file_set.h"
#include "testing/keyed_file_testing.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

TEST(HighestIdTest, TheHighestIdOfTheLiveRecords) {
  TempDir dir;
  KeyedFile file(LocalFileSystem());
  ASSERT_EQ(OpenKeyedFileSet(file, dir.path(), keyed_testing::TestSet(true)), 0);
  // A new file has no live record, so the result is -1.
  EXPECT_EQ(HighestIdInKeyedFile(file, keyed_testing::kIdOffset), -1);
  ASSERT_EQ(file.SelectIndex(1), 0);
  for (int32_t id : {7, 41, 3}) {
    auto record = keyed_testing::Record(id, "n");
    ASSERT_EQ(file.Insert(record.data(), true), 0);
  }
  EXPECT_EQ(HighestIdInKeyedFile(file, keyed_testing::kIdOffset), 41);
  // A deleted record's id is free again: it does not count.
  auto gone = keyed_testing::Record(41, "");
  // The record to delete is found by a record holding id 41.
  ASSERT_EQ(file.Delete(gone.data()), 0);
  EXPECT_EQ(HighestIdInKeyedFile(file, keyed_testing::kIdOffset), 7);
  ASSERT_EQ(file.Close(), 0);
}

}  // namespace
}  // namespace tarvok
