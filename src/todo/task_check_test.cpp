#include "todo/task_check.h"

#include <gtest/gtest.h>

#include "common/result.h"
#include "testing/todo_testing.h"

namespace tarvok {
namespace {

using TaskCheckTest = TodoFixture;

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const std::string& p : problems) {
    if (p.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST_F(TaskCheckTest, FindsMissingCopiesSharedAndReleasedIds) {
  const int32_t at = Add({1996, 6, 3}, {1996, 6, 5}, 1, "Walk");
  std::optional<TaskRow> row = store_.ReadPrimary(at);
  ASSERT_TRUE(row);

  // Take the copy of the 4th out of its day chain by hand.
  DaySlot slot;
  const int day = DayNumber(1996, 6, 4);
  ASSERT_EQ(workspace_.day_directory().ReadSlot(day, &slot), kOk);
  uint8_t key[TaskRecord::kEncodedSize];
  row->record.EncodeTo(key);
  ASSERT_EQ(todo_.list().Delete(&slot.todo_day_head, key), kOk);
  ASSERT_EQ(workspace_.day_directory().WriteSlot(day, slot), kOk);

  // A second activity under the same id, and that id released.
  TaskRecord twin = row->record;
  ASSERT_EQ(store_.Store(twin, "Twin"), kOk);
  ASSERT_EQ(workspace_.id_pool().ReleaseId(twin.item_id), 1);

  const std::vector<std::string> problems = Check();
  EXPECT_TRUE(Mentions(problems, "has no copy in the day chain of 1996-06-04"));
  EXPECT_TRUE(Mentions(problems, "share item id"));
  EXPECT_TRUE(Mentions(problems, "waiting among the released ids"));
}

}  // namespace
}  // namespace tarvok
