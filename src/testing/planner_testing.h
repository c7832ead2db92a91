// Test helpers of the planner: a fixture with the Planner module of one
// workspace in a temporary directory, over a file system whose writes can be
// made to fail.
#ifndef TARVOK_TESTING_PLANNER_TESTING_H_
#define TARVOK_TESTING_PLANNER_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dates/today.h"
#include "daystore/day_directory.h"
#include "planner/planner_module.h"
#include "planner/planner_service.h"
#include "platform/clock.h"
#include "testing/keyed_file_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

// A fresh workspace with the Planner module, open in a temporary directory;
// today is 3 June 1996.
class PlannerFixture : public ::testing::Test {
 protected:
  PlannerFixture()
      : clock_(LocalDateTime{1996, 6, 3, 10, 0, 0}),
        today_(clock_),
        workspace_(UserIn(dir_.path()), fs_, host_, today_),
        planner_(AddModuleTo<PlannerModule>(workspace_)),
        service_(planner_.service()),
        directory_(workspace_.day_directory()) {
    workspace_.Open();
  }

  static PlannerProject Project(const Date& start, const Date& end, int colour) {
    PlannerProject project;
    project.start = start;
    project.end = end;
    project.colour = static_cast<uint8_t>(colour);
    return project;
  }

  // Stores a project; expects it to be accepted.
  PlannerProject Add(const Date& start, const Date& end, int colour,
                     const std::string& text = "project") {
    PlannerProject project = Project(start, end, colour);
    EXPECT_EQ(service_.InsertProject(&project, text), 1) << colour;
    return project;
  }

  // The five row bytes of a day.
  std::vector<int> Rows(const Date& date) {
    DaySlot slot;
    EXPECT_EQ(directory_.ReadSlot(DayNumber(date), &slot), 1);
    return std::vector<int>(slot.planner_row_colour, slot.planner_row_colour + kPlannerRows);
  }

  // Every day's slot and the planner's check, to compare before and after.
  std::vector<DaySlot> AllSlots() {
    std::vector<DaySlot> slots(kDayCount);
    for (int day = 0; day < kDayCount; ++day) (void)directory_.ReadSlot(day, &slots[day]);
    return slots;
  }

  std::vector<std::string> Check() {
    std::vector<std::string> problems;
    planner_.CheckOpen(&problems);
    return problems;
  }

  TempDir dir_;
  keyed_testing::FaultyKeyedFileSystem fs_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  Workspace workspace_;
  PlannerModule& planner_;
  PlannerService& service_;
  DayDirectory& directory_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_PLANNER_TESTING_H_
