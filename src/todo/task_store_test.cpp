#include "todo/task_store.h"

#include <gtest/gtest.h>

#include "common/result.h"
#include "common/string_ids.h"
#include "testing/todo_testing.h"

namespace tarvok {
namespace {

using V = std::vector<std::string>;
using TaskStoreTest = TodoFixture;

// 30 Jan–2 Feb 1997 gives the primary copy in January, a copy in February and four day copies. The
// days just outside the span must stay empty.
TEST_F(TaskStoreTest, SpanAcrossMonthsIsInBothMonthsAndEveryDay) {
  Add({1997, 1, 30}, {1997, 2, 2}, 2, "Stocktaking");
  EXPECT_EQ(Texts(TaskListMode::kMonth, {1997, 1, 15}), V{"Stocktaking/2"});
  EXPECT_EQ(Texts(TaskListMode::kMonth, {1997, 2, 1}), V{"Stocktaking/2"});
  EXPECT_EQ(Texts(TaskListMode::kMonth, {1997, 3, 1}), V{});
  for (Date d : {Date{1997, 1, 30}, Date{1997, 1, 31}, Date{1997, 2, 1}, Date{1997, 2, 2}}) {
    EXPECT_EQ(Texts(TaskListMode::kDay, d), V{"Stocktaking/2"}) << d.day;
  }
  EXPECT_EQ(Texts(TaskListMode::kDay, {1997, 1, 29}), V{});
  EXPECT_EQ(Texts(TaskListMode::kDay, {1997, 2, 3}), V{});
  EXPECT_EQ(Check(), V{});

  // Deleting takes out all six copies.
  const TaskRow row = store_.ReadAll(TaskListMode::kDay, {1997, 2, 1}).at(0);
  // The shown date does not affect a delete, and confirm false skips the question.
  ASSERT_EQ(service_.Delete({{1997, 2, 1}}, row.primary_at(), false).done, true);
  EXPECT_EQ(Texts(TaskListMode::kMonth, {1997, 2, 1}), V{});
  EXPECT_EQ(Texts(TaskListMode::kDay, {1997, 1, 30}), V{});
  EXPECT_EQ(Check(), V{});
}

// Expected order is priority first, then the earlier start ("early five" starts 8 June), then
// storing order among equal records.
TEST_F(TaskStoreTest, OrderIsPriorityThenStartThenStoringOrder) {
  const Date day{1996, 6, 10};
  Add(day, day, 5, "late five");
  Add({1996, 6, 8}, day, 5, "early five");
  Add(day, day, 1, "one");
  Add(day, day, 5, "second late five");
  EXPECT_EQ(Texts(TaskListMode::kDay, day),
            (V{"one/1", "early five/5", "late five/5", "second late five/5"}));
}

// 182 days is the longest span accepted. The refused store shows only kStrToDoTooLong and leaves
// no copy behind.
TEST_F(TaskStoreTest, SpanOf182IsAcceptedAnd183Refused) {
  const Date start{1997, 1, 1};
  Date end182 = start, end183 = start;
  for (int i = 0; i < 182; ++i) (void)NextDay(&end182);
  end183 = end182;
  (void)NextDay(&end183);
  ASSERT_EQ(TaskSpan(start, end182), 182);
  EXPECT_TRUE(service_.StoreNew({start}, {start, end182, 1, "half year"}).done);
  TaskOutcome refused = service_.StoreNew({start}, {start, end183, 1, "too long"});
  EXPECT_FALSE(refused.done);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrToDoTooLong});
  EXPECT_EQ(Texts(TaskListMode::kMonth, start), V{"half year/1"});
  EXPECT_EQ(Texts(TaskListMode::kDay, end182), V{"half year/1"});
  EXPECT_EQ(Check(), V{});
}

// Finishing 3–9 June while 5 June is shown moves it to 5 June only, with priority 10 sorting after
// "Nine".
TEST_F(TaskStoreTest, FinishMovesToTheShownDayAndReturnGivesNine) {
  const Date shown{1996, 6, 5};
  const int32_t span = Add({1996, 6, 3}, {1996, 6, 9}, 3, "Report");
  Add(shown, shown, 9, "Nine");
  host_.AnswerNext(true);
  TaskOutcome finished = service_.Finish({shown}, span);
  ASSERT_TRUE(finished.done);
  EXPECT_EQ(Texts(TaskListMode::kDay, shown), (V{"Nine/9", "Report/10"}));
  EXPECT_EQ(Texts(TaskListMode::kDay, {1996, 6, 3}), V{});
  EXPECT_EQ(Texts(TaskListMode::kDay, {1996, 6, 9}), V{});

  // Finishing again changes nothing; answering No changes nothing.
  host_.AnswerNext(true);
  // An already completed activity stays as it is even after Yes, and a No to Return changes
  // nothing.
  EXPECT_FALSE(service_.Finish({{1996, 6, 7}}, finished.primary).done);
  host_.AnswerNext(false);
  EXPECT_FALSE(service_.Return({shown}, finished.primary).done);
  EXPECT_EQ(Texts(TaskListMode::kDay, shown), (V{"Nine/9", "Report/10"}));

  host_.AnswerNext(true);
  TaskOutcome back = service_.Return({shown}, finished.primary);
  ASSERT_TRUE(back.done);
  EXPECT_EQ(Texts(TaskListMode::kDay, shown), (V{"Nine/9", "Report/9"}));
  // Return keeps the single shown date that Finish gave it.
  std::optional<TaskRow> row = store_.ReadPrimary(back.primary);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->record.start, shown);
  EXPECT_EQ(row->record.end, shown);
  EXPECT_EQ(Check(), V{});
}

// Two refusals while linking, then an end before the start and an empty text (both id 0), then a
// declined delete question (1130). The activity survives all five.
TEST_F(TaskStoreTest, RefusalsLeaveEverythingAsItWas) {
  const Date day{1996, 6, 3};
  const int32_t at = Add(day, day, 1, "Keep");
  host_.ClearMessages();
  EXPECT_FALSE(service_.Change({day, true}, at, {day, day, 2, "Other"}).done);
  EXPECT_FALSE(service_.Delete({day, true}, at, false).done);
  EXPECT_FALSE(service_.Change({day}, at, {day, {1996, 6, 2}, 2, "Other"}).done);
  EXPECT_FALSE(service_.Change({day}, at, {day, day, 2, ""}).done);
  host_.AnswerNext(false);
  EXPECT_FALSE(service_.Delete({day}, at, true).done);
  EXPECT_EQ(host_.message_ids(),
            (std::vector<int>{kStrLinkingInProgress, kStrLinkingInProgress, 0, 0, 1130}));
  EXPECT_EQ(Texts(TaskListMode::kDay, day), V{"Keep/1"});
}

// A change whose new version cannot be written puts the old activity back,
// whichever write fails; the check finds every chain whole.
TEST_F(TaskStoreTest, FailedChangePutsTheOldActivityBack) {
  // Each pass fails a different write of organiz.fl: skip 0 fails the first write, skip 1 the
  // second, and so on. This reaches the failures in removal, in storing the new version, and in
  // putting the old one back.
  for (int skip = 0; skip < 24; ++skip) {
    SCOPED_TRACE(skip);
    const Date day{1996, 7, 1};
    const int32_t at = Add({1996, 6, 29}, day, 4, "Old");
    fs_.FailWrite("organiz.fl", skip);
    TaskOutcome outcome = service_.Change({day}, at, {{1996, 6, 28}, {1996, 7, 3}, 2, "New"});
    // Clears the injected failure before checking.
    fs_.FailWrite("", 0);
    if (!outcome.done) {
      EXPECT_EQ(Texts(TaskListMode::kDay, {1996, 6, 29}), V{"Old/4"});
      EXPECT_EQ(Texts(TaskListMode::kMonth, day), V{"Old/4"});
      EXPECT_EQ(Texts(TaskListMode::kDay, {1996, 7, 3}), V{});
    } else {
      EXPECT_EQ(Texts(TaskListMode::kDay, {1996, 7, 3}), V{"New/2"});
    }
    EXPECT_EQ(Check(), V{});
    std::vector<TaskRow> rows = store_.ReadAll(TaskListMode::kDay, day);
    ASSERT_EQ(rows.size(), 1u);
    // Exactly one activity must remain either way. Deleting it leaves the next pass a clean store.
    ASSERT_TRUE(service_.Delete({day}, rows[0].primary_at(), false).done);
  }
}

// 401 records with priorities 1 + i % 9: priorities 1–5 get 45 each and 6–9 get 44 each. After
// sorting, the 401st row is a priority 9, alone on page 1.
TEST_F(TaskStoreTest, PagesOf400Rows) {
  const Date day{1996, 6, 3};
  for (int i = 0; i < 401; ++i) {
    TaskRecord r;
    r.start = r.end = day;
    r.priority = 1 + i % 9;
    r.item_id = i;
    // Stores directly, without TaskService, with item_id i and no text check.
    ASSERT_EQ(store_.Store(r, "t" + std::to_string(i)), kOk);
  }
  TaskPage first = store_.ReadPage(TaskListMode::kDay, day, 0);
  EXPECT_EQ(first.page_count(), 2);
  EXPECT_EQ(first.rows.size(), 400u);
  // Page 5 is past the last page and is clamped to page 1.
  TaskPage second = store_.ReadPage(TaskListMode::kDay, day, 5);
  EXPECT_EQ(second.page, 1);
  ASSERT_EQ(second.rows.size(), 1u);
  EXPECT_EQ(second.rows[0].record.priority, 9);
  EXPECT_EQ(second.rows[0].offset, second.page_starts[1]);
}

}  // namespace
}  // namespace tarvok
