// The Calendar in the frame with its speed bar: an appointment dragged from
// the day page to the bin is deleted without a question, and a day chosen in
// the speed bar's month grid is the day the page shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include "calendar/appointment_store.h"
#include "calendar/calendar_module.h"
#include "calendar/day_appointment_list.h"
#include "calendar/view/calendar_registration.h"
#include "calendar/view/calendar_view.h"
#include "calendar/view/calendar_view_ids.h"
#include "calendar/view/day_page.h"
#include "shell/view/frame_window.h"
#include "shell/view/month_grid_panel.h"
#include "shell/view/speed_bar.h"
#include "testing/view/workspace_view_test.h"

namespace tarvok {
namespace {

// Maps the global point into the target's coordinates and delivers the event at once with
// sendEvent. Presses and moves carry the left button as held, while a release carries no held
// button.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global) {
  const QPoint local = target->mapFromGlobal(global);
  QMouseEvent event(type, local, local, global, Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

class CalendarSpeedBarTest : public WorkspaceViewTest {
 protected:
  // The workspace clock is fixed at 3 June 1996, 10:00, so the page opens on the day that
  // Texts({1996, 6, 3}) reads back.
  CalendarSpeedBarTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 10, 0, 0}) {
    RegisterCalendarModule(registry_);
    frame_window_ = std::make_unique<FrameWindow>(FrameWindow::Services{
        host_, registry_, workspace_.get(), &workspace_->settings(), NationalSettings{}});
    frame_window_->resize(1100, 720);
    frame_window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame_window_.get()));
    // The command opens the Calendar view. view_ stays null if the view is not a CalendarView, and
    // each test asserts on that first.
    frame_window_->SendCommand(kViewCalendar);
    view_ = qobject_cast<CalendarView*>(frame_window_->view(kViewCalendar));
  }
  ~CalendarSpeedBarTest() override { frame_window_.reset(); }

  // Selects the start-time row whose text matches exactly, types into the editor and clicks Store,
  // which writes the appointment to the store.
  void Enter(const QString& start, const QString& text) {
    view_->start_times()->setCurrentItem(
        view_->start_times()->findItems(start, Qt::MatchExactly).front());
    QTest::keyClicks(view_->editor(), text);
    Click(view_, kCmdStore);
  }

  std::vector<std::string> Texts(const Date& date) {
    std::vector<std::string> texts;
    for (const StoredAppointment& a :
         workspace_->Find<CalendarModule>()->store().ReadDay(date))
      texts.push_back(a.text);
    return texts;
  }

  // The bin's centre in the bar's coordinates, by integer halves of its box, is mapped to the
  // global coordinates that SendMouse expects.
  QPoint BinCentre() {
    SpeedBar* bar = frame_window_->speed_bar();
    const Box bin = bar->BinBox();
    return bar->mapToGlobal(QPoint((bin.left + bin.right) / 2, (bin.top + bin.bottom) / 2));
  }

  ViewRegistry registry_;
  std::unique_ptr<FrameWindow> frame_window_;
  CalendarView* view_ = nullptr;
};

TEST_F(CalendarSpeedBarTest, AnAppointmentDroppedOnTheBinIsDeletedWithoutAQuestion) {
  ASSERT_NE(view_, nullptr);
  Enter("10:00", "Dentist");
  Enter("11:00", "Lunch with Bo");
  host_.ClearMessages();
  SpeedBar* bar = frame_window_->speed_bar();

  // Dropped beside the bin: nothing.
  QTest::mousePress(view_->page(), Qt::LeftButton, {}, view_->page()->RowCentre(0));
  EXPECT_EQ(bar->drag().phase(), DragPhase::kPressed);
  // 200 px above the bin centre is outside the bin, so the release must leave both appointments in
  // the store.
  SendMouse(bar, QEvent::MouseMove, BinCentre() - QPoint(0, 200));
  SendMouse(bar, QEvent::MouseButtonRelease, BinCentre() - QPoint(0, 200));
  EXPECT_EQ(Texts({1996, 6, 3}), (std::vector<std::string>{"Dentist", "Lunch with Bo"}));

  // Dropped on the bin: gone, no question, the throw plays.
  QTest::mousePress(view_->page(), Qt::LeftButton, {}, view_->page()->RowCentre(0));
  SendMouse(bar, QEvent::MouseMove, BinCentre());
  SendMouse(bar, QEvent::MouseButtonRelease, BinCentre());
  EXPECT_EQ(Texts({1996, 6, 3}), std::vector<std::string>{"Lunch with Bo"});
  EXPECT_TRUE(host_.messages().empty());
  EXPECT_EQ(view_->list().count(), 1);
  // A drop on the bin starts the bar's animation. FinishAnimations runs it to its end, after which
  // the bin shows picture 0.
  EXPECT_TRUE(bar->animating());
  bar->FinishAnimations();
  EXPECT_EQ(bar->bin_picture(), 0);
}

TEST_F(CalendarSpeedBarTest, ADayChosenInTheMonthGridIsTheDayThePageShows) {
  ASSERT_NE(view_, nullptr);
  auto* panel = qobject_cast<MonthGridPanel*>(frame_window_->speed_bar()->panel());
  ASSERT_NE(panel, nullptr);
  // 15 July: ">" and a click on the day.
  panel->StepMonth(1);
  QTest::mouseClick(panel, Qt::LeftButton, {}, panel->CentreOfDay(15));
  EXPECT_EQ(view_->list().date(), (Date{1996, 7, 15}));
  EXPECT_EQ(workspace_->Find<CalendarModule>()->date(), (Date{1996, 7, 15}));
  // The page turned by the view: the panel follows.
  view_->HandleCommand(kCmdPageOn, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(panel->shown(), (Date{1996, 7, 16}));
}

}  // namespace
}  // namespace tarvok
