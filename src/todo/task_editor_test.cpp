/*
 * Drives TaskEditor over the fixture's workspace. One test follows a new activity's priority and
 * date rules through OK. The other has a finished activity refuse date and priority edits and keep
 * OK disabled.
 */
#include "todo/task_editor.h"

#include <gtest/gtest.h>

#include "common/string_ids.h"
#include "testing/todo_testing.h"

namespace tarvok {
namespace {

class TaskEditorTest : public TodoFixture {
 protected:
  TaskEditor editor_{service_, store_, host_};
  const Date shown_{1996, 6, 3};
};

TEST_F(TaskEditorTest, NewActivityAndItsDateRules) {
  editor_.Reset(shown_);
  EXPECT_FALSE(editor_.ok_enabled());
  editor_.SetPriority(5);  // no text yet: ignored
  // The priority is still the 1 that Reset set.
  EXPECT_EQ(editor_.draft().priority, 1);
  editor_.SetText("Order paper");
  editor_.SetPriority(5);
  editor_.SetStart({1996, 6, 10});  // after the end: both move
  EXPECT_EQ(editor_.draft().end, (Date{1996, 6, 10}));
  editor_.SetEnd({1996, 6, 9});  // before the start: a beep, nothing changes
  EXPECT_EQ(host_.beeps(), 1);
  EXPECT_EQ(editor_.draft().end, (Date{1996, 6, 10}));
  editor_.SetEnd({1996, 6, 12});
  // The end was moved to 12 June, so the new activity shows in the 12th's day list with priority
  // 5. Success resets the editor to the shown day.
  ASSERT_TRUE(editor_.Ok({shown_}).done);
  EXPECT_TRUE(editor_.is_new());
  EXPECT_EQ(editor_.draft().start, shown_);
  EXPECT_EQ(Texts(TaskListMode::kDay, {1996, 6, 12}), std::vector<std::string>{"Order paper/5"});
}

TEST_F(TaskEditorTest, CompletedActivityRefusesDatesAndPriority) {
  Add(shown_, shown_, 2, "Done");
  host_.AnswerNext(true);
  editor_.Select(store_.ReadAll(TaskListMode::kDay, shown_).at(0));
  ASSERT_TRUE(editor_.Finish({shown_}).done);
  // Selected again so the editor holds the completed record, not the copy it held before Finish.
  editor_.Select(store_.ReadAll(TaskListMode::kDay, shown_).at(0));
  EXPECT_TRUE(editor_.return_enabled());
  EXPECT_FALSE(editor_.finish_enabled());
  host_.ClearMessages();
  editor_.SetPriority(3);
  editor_.SetStart({1996, 6, 4});
  editor_.SetEnd({1996, 6, 4});
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrToDoCompletedPriority, kStrToDoCompletedDate,
                                                   kStrToDoCompletedDate}));
  EXPECT_FALSE(editor_.ok_enabled());
  // OK on an unchanged draft beeps; the refused edits above only sent messages, so this is the
  // only beep.
  EXPECT_FALSE(editor_.Ok({shown_}).done);
  EXPECT_EQ(host_.beeps(), 1);
}

}  // namespace
}  // namespace tarvok
