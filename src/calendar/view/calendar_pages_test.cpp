// The Calendar's week and month pages, the free-time overview and the alarm
// window, offscreen on a temporary workspace.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "calendar/appointment_store.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_service.h"
#include "calendar/day_appointment_list.h"
#include "calendar/view/alarm_show_dialog.h"
#include "calendar/view/calendar_view.h"
#include "calendar/view/calendar_view_ids.h"
#include "calendar/view/free_time_dialog.h"
#include "calendar/view/overview_page.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "testing/view/modal_driver.h"
#include "testing/view/workspace_view_test.h"
#include "users/user_registry.h"

namespace tarvok {
namespace {

constexpr Date kMonday{1996, 6, 3};  // today in these tests, 10:00

// The workspace clock is fixed at 10:00 on kMonday, so every date, alarm and overview here is
// computed from that moment.
class CalendarPagesTest : public WorkspaceViewTest {
 protected:
  CalendarPagesTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 10, 0, 0}) {
    calendar_ = workspace_->Find<CalendarModule>();
  }
  // The view holds references to the workspace and to national_, so it is destroyed before they
  // are.
  ~CalendarPagesTest() override { view_.reset(); }

  // The view is built on first use, so appointments added beforehand are already in the store when
  // its constructor shows the day. It is shown so the pages get real sizes for cell positions and
  // row counts.
  CalendarView& View() {
    if (!view_) {
      view_ = std::make_unique<CalendarView>(
          ViewContext{frame_, host_, workspace_.get(), national_, nullptr});
      view_->resize(1000, 640);
      view_->show();
    }
    return *view_;
  }

  // A negative end_hour makes the end equal the start; otherwise the end falls on the hour.
  // Add(kMonday, 9, 0, "Team meeting", 10) therefore runs from 9:00 to 10:00. The ASSERT only
  // leaves this helper when an insert fails.
  void Add(const Date& date, int hour, int minute, const std::string& text, int end_hour = -1,
           int alarm = kNoAlarm, int lead = 0, int32_t link_count = kNotLinked) {
    AppointmentRecord record;
    record.link_count = link_count;
    record.date = date;
    record.start = From24Hour(hour, minute);
    record.end = end_hour < 0 ? record.start : From24Hour(end_hour, 0);
    record.alarm_sound = alarm;
    record.alarm_lead = lead;
    // Each record takes a fresh id from the workspace's pool.
    record.item_id = workspace_->id_pool().NewId();
    ASSERT_EQ(calendar_->store().Insert(record, text), 1);
  }

  // A week with a busy Wednesday.
  void BusyWeek() {
    Add(kMonday, 9, 0, "Team meeting", 10);
    Add(kMonday, 14, 30, "[ Call ] - Dr. Berg");
    Add({1996, 6, 4}, 12, 0, "Lunch with Ann");
    // half runs from 14 to 39, giving 26 appointments. Each starts at half / 2 hours and half % 2
    // * 30 minutes: 14 gives 7:00, 15 gives 7:30, and 39 gives 19:30.
    for (int half = 14; half < 40; ++half) Add({1996, 6, 5}, half / 2, half % 2 * 30, "Workshop part");
    Add({1996, 6, 7}, 18, 0, "Concert", -1, kNoAlarm, 0, /*link_count=*/0);  // shows its marker
    Add({1996, 6, 9}, 10, 0, "Family brunch");
  }

  // Saves the widget's image for looking at by eye; no test checks the file.
  void Save(QWidget* widget, const char* name) {
    widget->grab().save(QString("/tmp/tarvok_i11_%1.png").arg(name));
  }

  CalendarModule* calendar_;
  NationalSettings national_;
  std::unique_ptr<CalendarView> view_;
};

// The week page opened on a Sunday starts on that week's Monday. Cell 2 is Wednesday, counted from
// Monday as 0. A click on a cell opens that day with all 26 of its rows.
TEST_F(CalendarPagesTest, WeekPageShowsTheWeekAndAClickOpensTheDay) {
  BusyWeek();
  calendar_->date() = {1996, 6, 9};  // a Sunday
  Click(&View(), kCmdWeekPage);
  ASSERT_EQ(View().page_mode(), CalendarView::kWeekMode);
  OverviewPage* week = View().week_page();
  EXPECT_TRUE(week->isVisible());
  EXPECT_FALSE(View().editor()->isVisible());  // the day page's controls are hidden
  EXPECT_EQ(week->first(), kMonday);
  Save(&View(), "week_page");
  // Twenty-six appointments do not fit Wednesday's cell; the others fit.
  EXPECT_EQ(week->over_cells(), (std::set<int>{2}));

  // In week mode these commands go to the overview handler and move the Calendar's date along with
  // the page.
  View().HandleCommand(kCmdNextPage, 0);
  EXPECT_EQ(week->first(), (Date{1996, 6, 10}));
  EXPECT_EQ(calendar_->date(), (Date{1996, 6, 10}));
  View().HandleCommand(kCmdPreviousPage, 0);
  View().HandleCommand(kCmdSuggestions, 0);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrSuggestionsDayPageOnly}));

  QTest::mouseClick(week, Qt::LeftButton, {}, week->CellCentre({1996, 6, 5}));
  EXPECT_EQ(View().page_mode(), CalendarView::kDayMode);
  EXPECT_TRUE(View().editor()->isVisible());
  EXPECT_EQ(View().list().date(), (Date{1996, 6, 5}));
  EXPECT_EQ(View().list().count(), 26);
}

// June 1996 starts on a Saturday in cell 6, so 30 June lands in cell 6 + 29 = 35, and cell 36 has
// no date. Going back from January 1994 is refused with one beep, and the month stays as it is.
TEST_F(CalendarPagesTest, MonthPageStepsByMonthAndBeepsAtTheEnds) {
  BusyWeek();
  Click(&View(), kCmdMonthPage);
  OverviewPage* month = View().month_page();
  EXPECT_EQ(month->first(), (Date{1996, 6, 1}));
  EXPECT_EQ(month->DateOfCell(6), (Date{1996, 6, 1}));  // a Saturday
  EXPECT_EQ(month->DateOfCell(35), (Date{1996, 6, 30}));
  EXPECT_EQ(month->DateOfCell(36), std::nullopt);
  Save(&View(), "month_page");
  EXPECT_TRUE(month->over_cells().count(MonthCellOf({1996, 6, 5})));

  calendar_->date() = {1994, 1, 20};
  View().HandleCommand(kCmdRebuildPage, 0);
  View().HandleCommand(kCmdPreviousPage, 0);
  EXPECT_EQ(host_.beeps(), 1);
  EXPECT_EQ(month->first(), (Date{1994, 1, 1}));
  // 400 (a date changed elsewhere) takes the view back to its day page.
  View().HandleCommand(kCmdRefresh, 0);
  EXPECT_EQ(View().page_mode(), CalendarView::kDayMode);
}

// Working hours from 8 to 15 in five-minute steps give 8 × 12 = 96 entries. Entry 12 is 9:00, and
// entry 24, 10:00, is still busy because the meeting's end counts. Entry 25, 10:05, is free.
TEST_F(CalendarPagesTest, FreeTimeOverviewKeepsFromBeforeToAndFollowsTheDate) {
  BusyWeek();
  FreeTimeDialog dialog(calendar_->store(), host_, national_, kMonday, 8, 15);
  dialog.show();
  ASSERT_EQ(dialog.entries().size(), 8u * 12);
  EXPECT_EQ(dialog.time_list()->item(0)->text(), "08:00");
  EXPECT_TRUE(dialog.entries()[12].busy);   // 9:00
  EXPECT_TRUE(dialog.entries()[24].busy);   // 10:00, the end
  EXPECT_FALSE(dialog.entries()[25].busy);  // 10:05
  Save(&dialog, "free_time");

  // A From hour after To is refused with a beep, and the From list keeps index 8.
  dialog.ChooseFrom(16);  // after To: refused
  EXPECT_EQ(host_.beeps(), 1);
  EXPECT_EQ(dialog.from_list()->currentIndex(), 8);
  dialog.ChooseTo(9);
  EXPECT_EQ(dialog.entries().size(), 2u * 12);
  dialog.SetDate({1996, 6, 5});
  // On Wednesday the workshop starting at 7:00 makes the first entry busy.
  EXPECT_TRUE(dialog.entries()[0].busy);
  EXPECT_EQ(FindControl<QLabel>(&dialog, kCtlOverviewDate)->text(), "5 June 1996 Wednesday");
}

// Three alarms are set, on Sunday 20:00 and on Monday at 10:05 with a five-minute lead and 11:00.
// Counted from the registry's last moment, 19:00 on Sunday, only the first two are due at 10:00.
// The test expects one sound, 6, a broadcast that the alarms were cleared, the 10:05 alarm gone
// and the 11:00 alarm kept.
TEST_F(CalendarPagesTest, TheTickShowsDueAlarmsWithTheirSoundThenClearsThem) {
  ASSERT_TRUE(workspace_->settings().SetSound(true));
  Add({1996, 6, 2}, 20, 0, "Yesterday's reminder", -1, 3);
  Add(kMonday, 10, 5, "Dentist\nbring the card", -1, 6, 5);
  Add(kMonday, 11, 0, "Later", -1, 4);
  View();

  ModalDriver driver;
  QString lines;
  QString text;
  // Reads every row, selects the second row to read its full two-line text, then closes the window
  // with button 1.
  driver.Expect("DLG_ALARMSHOW", [&](QWidget* dialog) {
    auto* shown = static_cast<AlarmShowDialog*>(dialog);
    for (int i = 0; i < shown->list()->count(); ++i) lines += shown->list()->item(i)->text() + ";";
    shown->list()->setCurrentRow(1);
    text = FindControl<QPlainTextEdit>(dialog, kCtlAlarmText)->toPlainText();
    Save(dialog, "alarm_dialog");
    Click(dialog, 1);
  });
  // The workspace remembers no last moment yet, so the first run takes its starting point from the
  // registry entry written below.
  AlarmTick tick;
  // The first check of the run starts at the day the registry names.
  ASSERT_TRUE(workspace_->last_moment().remembered() == std::nullopt);
  ASSERT_TRUE(UserRegistry(root_.path()).WriteLastMoment("Ann", "2-6-1996", "19:0"));
  tick.Run(ViewContext{frame_, host_, workspace_.get(), national_, nullptr});
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(lines, "- 2/6/1996 - [ 20:00 ];- 3/6/1996 - [ 10:05 ];");
  EXPECT_EQ(text, "Dentist\nbring the card");
  EXPECT_EQ(host_.sounds(), (std::vector<int>{6}));
  EXPECT_EQ(frame_.broadcast, (std::vector<int>{kCmdAlarmsCleared}));
  EXPECT_FALSE(calendar_->store().FindAt(kMonday, From24Hour(10, 5))->record.has_alarm());
  EXPECT_TRUE(calendar_->store().FindAt(kMonday, From24Hour(11, 0))->record.has_alarm());

  // Nothing more is due: no window.
  tick.Run(ViewContext{frame_, host_, workspace_.get(), national_, nullptr});
  // The second run finds nothing due, so the driver has served only the first window.
  EXPECT_EQ(driver.served().size(), 1u);
}

}  // namespace
}  // namespace tarvok
