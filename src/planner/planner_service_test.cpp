/*
 * Drives PlannerService through PlannerFixture on a day store whose writes to organiz.fl can be
 * made to fail. The tests check the rules CheckRules enforces, the row each project gets, what
 * DayProjects and FindProject read back, and that deleting, recolouring and changing keep ids and
 * rows consistent. A refusal is checked both by the message the host recorded and by comparing
 * AllSlots before and after, so a refused call must write nothing. Check() must report no problems
 * after each successful sequence, and must name the day of a row that no longer matches its
 * project.
 */
#include "planner/planner_service.h"

#include <gtest/gtest.h>

#include "common/string_ids.h"
#include "testing/planner_testing.h"

namespace tarvok {
namespace {

using PlannerServiceTest = PlannerFixture;

// Short name for a free row in the expected row vectors below.
constexpr int F = kFreePlannerRow;

TEST_F(PlannerServiceTest, SpanOf182DaysIsTakenAnd183Refused) {
  // From 1 March 1996, DayNumber + 182 is 30 August and + 183 is 31 August.
  PlannerProject longest = Project({1996, 3, 1}, {1996, 8, 30}, 1);
  EXPECT_EQ(service_.InsertProject(&longest, "long"), 1);
  // A DayNumber difference of 183 exceeds the limit, and the AllSlots comparison then shows the
  // refusal wrote nothing.
  PlannerProject too_long = Project({1996, 3, 1}, {1996, 8, 31}, 2);
  auto before = AllSlots();
  EXPECT_EQ(service_.InsertProject(&too_long, "longer"), -1);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrProjectTooLong});
  EXPECT_EQ(AllSlots(), before);
  EXPECT_TRUE(Check().empty());
}

TEST_F(PlannerServiceTest, SixthProjectOnAFullDayIsRefusedThoughOtherDaysHaveRoom) {
  // Colours 1 to 5 fill all five rows of 10 June. The sixth project's other days have room, but
  // one full day refuses the whole span.
  for (int colour = 1; colour <= 5; ++colour) Add({1996, 6, 10}, {1996, 6, 10}, colour);
  EXPECT_EQ(Rows({1996, 6, 10}), (std::vector<int>{1, 2, 3, 4, 5}));
  PlannerProject sixth = Project({1996, 6, 8}, {1996, 6, 12}, 6);
  auto before = AllSlots();
  EXPECT_EQ(service_.InsertProject(&sixth, "sixth"), -1);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrFiveProjectsADay});
  EXPECT_EQ(AllSlots(), before);
}

TEST_F(PlannerServiceTest, RowsTakenOnDifferentDaysLeaveTheLowestFreeRow) {
  Add({1996, 6, 1}, {1996, 6, 2}, 1);  // row 0 on the 1st and 2nd
  Add({1996, 6, 3}, {1996, 6, 4}, 2);  // row 0 on the 3rd and 4th
  Add({1996, 6, 4}, {1996, 6, 5}, 3);  // row 1 on the 4th and 5th
  Add({1996, 6, 2}, {1996, 6, 4}, 4);  // rows 0 and 1 are taken somewhere: row 2
  EXPECT_EQ(Rows({1996, 6, 2}), (std::vector<int>{1, F, 4, F, F}));
  EXPECT_EQ(Rows({1996, 6, 4}), (std::vector<int>{2, 3, 4, F, F}));
  // RowOf works on any day of the span; here the 3rd, where row 2 shows colour 4.
  EXPECT_EQ(service_.RowOf({1996, 6, 3}, 4), 2);
  EXPECT_TRUE(Check().empty());
}

TEST_F(PlannerServiceTest, ColourIsUniqueOnSharedDaysOnly) {
  Add({1996, 6, 1}, {1996, 6, 5}, 7);
  Add({1996, 6, 6}, {1996, 6, 9}, 7);  // disjoint: allowed
  // Shares 9 June with the second colour-7 project, so it is refused even though no day is full.
  PlannerProject overlap = Project({1996, 6, 9}, {1996, 6, 12}, 7);
  EXPECT_EQ(service_.InsertProject(&overlap, "x"), -1);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrProjectColourTaken});
}

TEST_F(PlannerServiceTest, DayProjectsReadTheStartCopies) {
  PlannerProject a = Add({1996, 6, 1}, {1996, 6, 5}, 7, "alpha");
  PlannerProject b = Add({1996, 6, 3}, {1996, 6, 3}, 2, "beta");
  // a is added first and takes row 0 on the 3rd, which the row check on day[1] confirms.
  std::vector<DayProject> day = service_.DayProjects({1996, 6, 3});
  ASSERT_EQ(day.size(), 2u);
  // Descending start offsets: the later project first.
  EXPECT_EQ(day[0].project, b);
  EXPECT_EQ(day[1].project, a);
  EXPECT_EQ(day[1].row, 0);
  EXPECT_EQ(service_.ProjectText(day[1].project), "alpha");
  // FindProject on the end day returns the start copy's data, equal to what Add returned.
  EXPECT_EQ(service_.FindProject({1996, 6, 5}, 7), a);
}

TEST_F(PlannerServiceTest, RecolouringNeedsAFreeRowAndRefusesTheOwnColour) {
  PlannerProject project = Add({1996, 6, 1}, {1996, 6, 3}, 3);
  // The rules see colour 3 already on the project's own days, because the project is not ignored.
  EXPECT_EQ(service_.RecolourProject(project, 3), -1);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrProjectColourTaken});
  // Colour 10 passes, and the project keeps row 0 with the new colour.
  ASSERT_EQ(service_.RecolourProject(project, 10), 1);
  EXPECT_EQ(Rows({1996, 6, 3}), (std::vector<int>{10, F, F, F, F}));
  auto found = service_.FindProject({1996, 6, 2}, 10);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->item_id, project.item_id);
  EXPECT_TRUE(Check().empty());
}

TEST_F(PlannerServiceTest, DeletingFreesTheRowOnEveryDayAndTheId) {
  PlannerProject project = Add({1996, 6, 1}, {1996, 6, 20}, 4);
  ASSERT_EQ(service_.DeleteProject(project), 1);
  // Every day of the twenty-day span is checked, not only the start day.
  for (Date d{1996, 6, 1}; DayNumber(d) <= DayNumber(1996, 6, 20); (void)NextDay(&d)) {
    EXPECT_EQ(Rows(d), (std::vector<int>{F, F, F, F, F}));
    EXPECT_TRUE(service_.DayProjects(d).empty());
  }
  PlannerProject next = Add({1996, 7, 1}, {1996, 7, 1}, 4);
  EXPECT_EQ(next.item_id, project.item_id);        // the freed id comes back
  EXPECT_EQ(service_.DeleteProject(project), -1);  // no row of its colour any more
}

TEST_F(PlannerServiceTest, ChangeMovesTheProjectAndKeepsItsIdAndLinks) {
  PlannerProject old = Add({1996, 6, 1}, {1996, 6, 3}, 5, "old");
  PlannerProject changed = old;
  // Only the end changes, so the change goes through removal and a fresh store rather than a
  // recolouring.
  changed.end = {1996, 6, 10};
  ASSERT_EQ(service_.ChangeProject(old, &changed, "new"), 1);
  EXPECT_EQ(changed.item_id, old.item_id);
  EXPECT_EQ(service_.ProjectText(changed), "new");
  EXPECT_EQ(Rows({1996, 6, 10}), (std::vector<int>{5, F, F, F, F}));
  EXPECT_TRUE(Check().empty());
}

// A change whose new version breaks a rule leaves the old project where it
// was: same offset, same row, same colour, same text.
TEST_F(PlannerServiceTest, RefusedChangeLeavesTheOldProjectUntouched) {
  // Colour 1 takes row 0 on 1 June, so old takes row 1 there.
  Add({1996, 6, 1}, {1996, 6, 1}, 1);
  PlannerProject old = Add({1996, 6, 1}, {1996, 6, 3}, 2, "keep me");
  // Colours 3 to 6 and then 8 fill all five rows on 5 June.
  for (int colour = 3; colour <= 6; ++colour) Add({1996, 6, 5}, {1996, 6, 5}, colour);
  Add({1996, 6, 5}, {1996, 6, 5}, 8);
  auto before = AllSlots();
  PlannerProject changed = old;
  changed.end = {1996, 6, 5};  // the 5th is full
  EXPECT_EQ(service_.ChangeProject(old, &changed, "moved"), -1);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrFiveProjectsADay});
  EXPECT_EQ(AllSlots(), before);
  EXPECT_EQ(service_.FindProject({1996, 6, 2}, 2), old);
  EXPECT_EQ(service_.ProjectText(old), "keep me");
}

// Every write path under a failing organiz.fl: whichever write fails, the
// operation reports -1 and the store holds what it held before.
TEST_F(PlannerServiceTest, FailedWritesLeaveTheStoreAsItWas) {
  PlannerProject kept = Add({1996, 6, 1}, {1996, 6, 6}, 2, "kept");
  Add({1996, 6, 3}, {1996, 6, 6}, 3, "other");
  // Each pass hands FailWrite a different skip value, so the failure falls at a different point in
  // each of the four operations; FailWrite with an empty name is set before each check.
  for (int skip = 0; skip < 6; ++skip) {
    SCOPED_TRACE(skip);
    const auto before = AllSlots();
    // fresh overlaps both stored projects; rows 0 and 1 are taken on its days, so it would take
    // row 2.
    PlannerProject fresh = Project({1996, 6, 2}, {1996, 6, 5}, 4);
    fs_.FailWrite("organiz.fl", skip);
    EXPECT_EQ(service_.InsertProject(&fresh, "fresh"), -1);
    fs_.FailWrite("", 0);
    EXPECT_EQ(AllSlots(), before);

    fs_.FailWrite("organiz.fl", skip);
    EXPECT_EQ(service_.DeleteProject(kept), -1);
    fs_.FailWrite("", 0);
    EXPECT_EQ(service_.FindProject({1996, 6, 6}, 2), kept);
    EXPECT_EQ(service_.ProjectText(kept), "kept");

    fs_.FailWrite("organiz.fl", skip);
    // Colour 9 passes IsMarkColour and is free on kept's days, so only the failing write stops the
    // recolouring.
    EXPECT_EQ(service_.RecolourProject(kept, 9), -1);
    fs_.FailWrite("", 0);
    EXPECT_EQ(service_.FindProject({1996, 6, 6}, 2), kept);

    PlannerProject changed = kept;
    // The end moves two days later, so the change removes the project and stores it again.
    changed.end = {1996, 6, 8};
    fs_.FailWrite("organiz.fl", skip);
    EXPECT_EQ(service_.ChangeProject(kept, &changed, "changed"), -1);
    fs_.FailWrite("", 0);
    // The old project is back in its row with its text and id.
    auto restored = service_.FindProject({1996, 6, 4}, 2);
    ASSERT_TRUE(restored);
    EXPECT_EQ(service_.RowOf({1996, 6, 1}, 2), 0);
    EXPECT_EQ(restored->item_id, kept.item_id);
    EXPECT_EQ(service_.ProjectText(*restored), "kept");
    EXPECT_TRUE(Check().empty());
    // kept is refreshed because storing it again may have put its start copy at another offset.
    kept = *restored;
    // Row colours on every day must match the snapshot taken at the start of this pass.
    for (int day = 0; day < kDayCount; ++day) {
      DaySlot slot;
      (void)directory_.ReadSlot(day, &slot);
      EXPECT_TRUE(std::equal(slot.planner_row_colour, slot.planner_row_colour + kPlannerRows,
                             before[day].planner_row_colour))
          << day;
    }
  }
  EXPECT_TRUE(Check().empty());
}

TEST_F(PlannerServiceTest, CheckFindsARowWithoutItsProject) {
  Add({1996, 6, 1}, {1996, 6, 3}, 2);
  DaySlot slot;
  const int day = DayNumber(1996, 6, 2);
  ASSERT_EQ(directory_.ReadSlot(day, &slot), 1);
  // Moves colour 2 from row 0 to row 3 on 2 June only, so on that day the row showing colour 2 is
  // no longer the project's row.
  slot.planner_row_colour[0] = kFreePlannerRow;
  slot.planner_row_colour[3] = 2;
  ASSERT_EQ(directory_.WriteSlot(day, slot), 1);
  std::vector<std::string> problems = Check();
  ASSERT_FALSE(problems.empty());
  // The first problem names the altered day in year-month-day form.
  EXPECT_NE(problems.front().find("1996-06-02"), std::string::npos) << problems.front();
}

}  // namespace
}  // namespace tarvok
