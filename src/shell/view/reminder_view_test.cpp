// The Reminder view over a workspace with every module, offscreen.
#include "shell/view/reminder_view.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "anniversary/anniversary_module.h"
#include "calendar/calendar_module.h"
#include "planner/planner_module.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"
#include "testing/view/workspace_view_test.h"
#include "todo/todo_module.h"

namespace tarvok {
namespace {

constexpr Date kMonday{1996, 6, 3};  // today in these tests
constexpr Date kTuesday{1996, 6, 4};

// Runs the view over a full workspace whose clock reads Monday at ten, so the view starts at
// kMonday.
class ReminderViewTest : public WorkspaceViewTest {
 protected:
  ReminderViewTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 10, 0, 0}) {}
  // The view goes first, while the workspace and settings it refers to still exist.
  ~ReminderViewTest() override { view_.reset(); }

  // The view is created on first use, so a test can fill the stores before the constructor's first
  // gather. It is sized and shown so that it lays out and paints.
  ReminderView& View() {
    if (!view_) {
      view_ = std::make_unique<ReminderView>(
          ViewContext{frame_, host_, workspace_.get(), national_, nullptr});
      view_->resize(900, 600);
      view_->show();
    }
    return *view_;
  }

  // Puts one item for Tuesday in each module: two calendar appointments at 9:00 and 13:00 of 90
  // minutes each, a task running Monday to Friday, a project spanning the week and an anniversary
  // on Tuesday's month and day.
  void FillTuesday() {
    AppointmentStore& appointments = workspace_->Find<CalendarModule>()->store();
    for (int hour : {9, 13}) {
      AppointmentRecord record;
      record.date = kTuesday;
      record.start = From24Hour(hour, 0);
      record.end = From24Hour(hour + 1, 30);
      record.item_id = workspace_->id_pool().NewId();
      // Each insert is expected to report 1.
      ASSERT_EQ(appointments.Insert(record, hour == 9 ? "Team meeting" : "Review with Bo"), 1);
    }
    TaskRecord task;
    task.priority = 2;
    task.start = kMonday;
    task.end = {1996, 6, 7};
    task.item_id = workspace_->id_pool().NewId();
    ASSERT_EQ(workspace_->Find<TodoModule>()->store().Store(task, "Write the report"), 1);
    PlannerProject project;
    project.colour = 3;
    project.start = {1996, 6, 1};
    project.end = {1996, 6, 10};
    ASSERT_EQ(workspace_->Find<PlannerModule>()->service().InsertProject(&project, "Move house"),
              1);
    ASSERT_EQ(workspace_->Find<AnniversaryModule>()->store().Insert(6, 4, 1007, "Bo's birthday"),
              1);
  }

  NationalSettings national_;
  std::unique_ptr<ReminderView> view_;
};

TEST_F(ReminderViewTest, StepsThroughTheDaysAndShowsEachModulesPanel) {
  FillTuesday();
  EXPECT_EQ(View().panels()->day().heading, "Reminder for ToDay");
  // Today's calendar panel is empty because the appointments are on Tuesday.
  EXPECT_EQ(View().panels()->day().panels[0].entries.size(), 0u);
  Click(&View(), kCmdReminderNextDay);
  EXPECT_EQ(View().date(), kTuesday);
  const ReminderDay& day = View().panels()->day();
  EXPECT_EQ(day.heading, "Reminder for 4 June");
  ASSERT_EQ(day.panels.size(), 4u);
  // Entries come in time order, so the 13:00 one is second, and its first line is its time range.
  EXPECT_EQ(day.panels[0].entries[1].lines,
            (std::vector<std::string>{"13:00-14:30", "Review with Bo"}));
  EXPECT_EQ(day.panels[1].entries[0].lines[0], "Write the report");
  EXPECT_TRUE(day.panels[2].entries[0].has_swatch);
  EXPECT_EQ(day.panels[2].entries[0].rgb, 0x0000ffu);  // colour 3
  EXPECT_EQ(day.panels[3].entries[0].lines[0], "Bo's birthday");
  View().grab().save("/tmp/tarvok_i11_reminder_view.png");

  // A click on a panel opens its view at the Reminder's date.
  QTest::mouseClick(View().panels(), Qt::LeftButton, {},
                    View().panels()->PanelRect(1).center());
  // Panel 1 is the top-right box, To Do. The frame gets that view's command and then a refresh,
  // and the To Do module's date is now the Reminder's date.
  EXPECT_EQ(frame_.sent, (std::vector<int>{kViewToDo, kCmdRefresh}));
  EXPECT_EQ(workspace_->Find<TodoModule>()->date(), kTuesday);

  // The ends of the calendar only beep.
  Click(&View(), kCmdReminderPreviousDay);
  Click(&View(), kCmdReminderPreviousDay);
  // Two steps back from Tuesday land on the day before today.
  EXPECT_EQ(View().date(), (Date{1996, 6, 2}));
  EXPECT_EQ(host_.beeps(), 0);
}

TEST_F(ReminderViewTest, AFullPanelIsClippedAndMarked) {
  AppointmentStore& appointments = workspace_->Find<CalendarModule>()->store();
  // Sixteen zero-length appointments, one each hour from 6 to 21, are more than the calendar panel
  // holds at this size.
  for (int hour = 6; hour < 22; ++hour) {
    AppointmentRecord record;
    record.date = kMonday;
    record.start = record.end = From24Hour(hour, 0);
    record.item_id = workspace_->id_pool().NewId();
    ASSERT_EQ(appointments.Insert(record, "Slot"), 1);
  }
  // grab forces a paint, and painting is what fills clipped().
  View().grab();
  // Only the calendar panel overflows.
  EXPECT_EQ(View().panels()->clipped(), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace tarvok
