#include "shell/view/speed_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include "shell/view/month_grid_panel.h"
#include "shell/view/speed_panel.h"
#include "testing/scripted_host.h"
#include "testing/view/modal_driver.h"
#include "common/view/calendar_pane.h"
#include "common/view/date_picker.h"

namespace tarvok {
namespace {

struct Received {
  int command;
  int param;
  friend bool operator==(const Received&, const Received&) = default;
};

// A view that records what it is sent and, like every view, answers a
// delete from the bin with the throw or, when told to refuse, the lid.
class ScriptedView : public OrganizerView {
 public:
  ScriptedView(SpeedBar* bar) : OrganizerView(150), bar_(bar) {}
  void HandleCommand(int command, int param) override {
    received.push_back({command, param});
    bar_->Animate(refuse ? BinAnimation::kCloseLid : BinAnimation::kThrow);
  }
  std::vector<Received> received;
  bool refuse = false;

 private:
  SpeedBar* bar_;
};

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global) {
  const QPoint local = target->mapFromGlobal(global);
  QMouseEvent event(type, local, local, global, Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

class SpeedBarTest : public ::testing::Test {
 protected:
  SpeedBarTest() {
    auto* layout = new QHBoxLayout(&window_);
    bar_ = new SpeedBar([](int kind, QWidget* parent) { return new SpeedPanel(kind, parent); },
                        [this](int command) { commands_.push_back(command); }, &window_);
    view_ = new ScriptedView(bar_);
    layout->addWidget(bar_);
    layout->addWidget(view_, 1);
    window_.resize(600, 480);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  QPoint BinCentre() const {
    const Box bin = bar_->BinBox();
    return bar_->mapToGlobal(QPoint((bin.left + bin.right) / 2, (bin.top + bin.bottom) / 2));
  }
  QPoint InView() const { return view_->mapToGlobal(view_->rect().center()); }

  // A drag from the view, moved through `path` and released at its end.
  void Drag(std::initializer_list<QPoint> path) {
    bar_->BeginDrag(view_, 150);
    QPoint last = InView();
    for (const QPoint& point : path) {
      SendMouse(bar_, QEvent::MouseMove, point);
      last = point;
    }
    SendMouse(bar_, QEvent::MouseButtonRelease, last);
  }

  QWidget window_;
  SpeedBar* bar_;
  ScriptedView* view_;
  std::vector<int> commands_;
};

TEST_F(SpeedBarTest, ReleasedOverTheBinTheViewGetsItsDeleteCommandAsBothParameters) {
  bar_->BeginDrag(view_, 150);
  SendMouse(bar_, QEvent::MouseMove, InView());
  ASSERT_NE(QApplication::overrideCursor(), nullptr);  // the capture cursor
  EXPECT_FALSE(bar_->animating());
  SendMouse(bar_, QEvent::MouseMove, BinCentre());
  EXPECT_TRUE(bar_->animating());  // the lid opens
  bar_->FinishAnimations();
  EXPECT_EQ(bar_->bin_picture(), 4);
  SendMouse(bar_, QEvent::MouseButtonRelease, BinCentre());

  EXPECT_EQ(view_->received, (std::vector<Received>{{8, 8}}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(bar_->drag().phase(), DragPhase::kNone);
  EXPECT_TRUE(bar_->animating());  // the throw
  bar_->FinishAnimations();
  EXPECT_EQ(bar_->bin_picture(), 0);
  EXPECT_TRUE(commands_.empty());
}

TEST_F(SpeedBarTest, ReleasedElsewhereNothingHappensButTheLidClosing) {
  Drag({InView(), BinCentre(), InView()});
  EXPECT_TRUE(view_->received.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  bar_->FinishAnimations();
  EXPECT_EQ(bar_->bin_picture(), 0);

  // A press released where it was: not even the cursor changed.
  Drag({});
  EXPECT_TRUE(view_->received.empty());
  EXPECT_FALSE(bar_->animating());

  // The view refuses: the lid closes.
  view_->refuse = true;
  Drag({InView(), BinCentre()});
  EXPECT_EQ(view_->received, (std::vector<Received>{{8, 8}}));
  bar_->FinishAnimations();
  EXPECT_EQ(bar_->bin_picture(), 0);
}

TEST_F(SpeedBarTest, TheBinStaysAtTheFootAndTheButtonsSendTheirCommands) {
  const Box bin = bar_->BinBox();
  EXPECT_EQ(bin.left, 3);
  EXPECT_EQ(bin.right, bar_->width() - 6);
  EXPECT_LE(bin.bottom, bar_->height());
  EXPECT_GE(bin.top, bar_->panel()->geometry().bottom());
  EXPECT_GE(bin.top, bar_->help_button()->geometry().bottom());

  bar_->help_button()->click();
  bar_->tools_button()->click();
  EXPECT_EQ(commands_, (std::vector<int>{kCmdHelp, kCmdTools}));

  // A click on the bin opens the lid and closes it again.
  QTest::mouseClick(bar_, Qt::LeftButton, {}, bar_->mapFromGlobal(BinCentre()));
  EXPECT_TRUE(bar_->animating());
  QTest::qWait(600);
  EXPECT_FALSE(bar_->animating());
  EXPECT_EQ(bar_->bin_picture(), 0);

  // With animations off, the bin shows the last picture at once.
  bar_->set_animations_on([] { return false; });
  bar_->Animate(BinAnimation::kOpenLid);
  EXPECT_FALSE(bar_->animating());
  EXPECT_EQ(bar_->bin_picture(), 4);
  bar_->Animate(BinAnimation::kCloseLid);
  EXPECT_EQ(bar_->bin_picture(), 0);

  // The panel follows the kind and is made anew only when it changes.
  SpeedPanel* calendar = bar_->panel();
  bar_->SetPanel(150);
  EXPECT_EQ(bar_->panel(), calendar);
  bar_->SetPanel(152);
  EXPECT_EQ(bar_->panel()->kind(), 152);
  EXPECT_GE(bar_->BinBox().top, 290);
}

TEST(MonthGridPanelTest, ReleasingOnAnotherDayMakesItTheCurrentDate) {
  ScriptedHost host;
  Date current{1996, 6, 3};
  std::vector<Date> chosen;
  MonthGridPanel panel(
      host, [&] { return current; },
      [&](const Date& date) {
        chosen.push_back(date);
        current = date;
      });
  panel.resize(168, 190);
  panel.show();
  // Pressed on the 3rd, moved to the 20th, released there.
  QTest::mousePress(&panel, Qt::LeftButton, {}, panel.CentreOfDay(3));
  QMouseEvent move(QEvent::MouseMove, panel.CentreOfDay(20), panel.mapToGlobal(panel.CentreOfDay(20)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&panel, &move);
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, panel.CentreOfDay(20));
  EXPECT_EQ(chosen, (std::vector<Date>{{1996, 6, 20}}));
  // On the current day, or off the days of the month: nothing.
  QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.CentreOfDay(20));
  const Box empty_cell = panel.Layout().CellRect(41);  // after the 30th
  QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(empty_cell.left + 2, empty_cell.top + 2));
  EXPECT_EQ(chosen.size(), 1u);

  // ">" shows the next month; a day there is the new date.
  const CalendarPanelLayout layout = panel.Layout();
  QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(layout.next.left + 3, layout.next.top + 3));
  EXPECT_EQ(panel.shown().month, 7);
  QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.CentreOfDay(15));
  EXPECT_EQ(chosen.back(), (Date{1996, 7, 15}));

  // A click on the heading: the Mini Calendar jumps to any date.
  ModalDriver driver;
  driver.Expect("dlg_DateTime", [](QWidget* dialog) {
    auto* picker = qobject_cast<DatePickerDialog*>(dialog);
    picker->ToggleView();
    picker->ChooseYear(2001);
    QTest::mouseDClick(picker->pane(), Qt::LeftButton, {},
                       picker->pane()->CentreOf({2001, 12, 24}));
  });
  QTest::mouseClick(&panel, Qt::LeftButton, {},
                    QPoint((layout.heading.left + layout.heading.right) / 2, layout.heading.top + 5));
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(chosen.back(), (Date{2001, 12, 24}));
  EXPECT_EQ(panel.shown(), (Date{2001, 12, 24}));

  // From the keyboard: a day, a week, a month.
  QTest::keyClick(&panel, Qt::Key_Right);
  QTest::keyClick(&panel, Qt::Key_Down);
  QTest::keyClick(&panel, Qt::Key_PageDown);
  EXPECT_EQ(current, (Date{2002, 2, 1}));
  EXPECT_EQ(panel.shown(), current);

  // At the ends of the calendar: a beep, the month stays.
  current = kFirstDate;
  panel.Refresh();
  panel.StepMonth(-1);
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_EQ(panel.shown(), kFirstDate);
  current = kLastDate;
  panel.Refresh();
  panel.StepMonth(1);
  EXPECT_EQ(host.beeps(), 2);
  EXPECT_EQ(panel.shown().month, 12);
}

}  // namespace
}  // namespace tarvok
