/*
 * Tests for FrameWindow that drive it mostly through SendCommand, against a registry of four
 * recording views (Calendar, Planner, Reports, Address Book) and three registered commands (Link,
 * Print Preview, Search). Each view appends what it receives to a per-kind log owned by the
 * fixture, so the tests compare logs after routing, key presses, timer runs and closing. Some
 * tests build their own registry or frame to change what is registered or to pass real user
 * settings. Tests with keys or help menus show the window and wait until it is active or exposed,
 * so that key events and popups reach real widgets.
 */
#include "shell/view/frame_window.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "shell/view/caption_band.h"
#include "shell/view/frame_commands.h"
#include "shell/view/help_menu.h"
#include "shell/view/speed_bar.h"
#include "shell/view/speed_panel.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/user_settings.h"

namespace tarvok {
namespace {

// One command as a view received it; the defaulted equality lets whole logs be compared with
// EXPECT_EQ.
struct Received {
  int command;
  int param;
  friend bool operator==(const Received&, const Received&) = default;
};

// Logs every command it gets into a log that outlives it.
class RecordingView : public OrganizerView {
 public:
  // The log pointer targets the fixture's map, so entries stay readable after the frame has
  // deleted the view, for example the save command recorded while closing.
  RecordingView(int kind, std::vector<Received>* log) : OrganizerView(kind), log_(log) {}
  void HandleCommand(int command, int param) override { log_->push_back({command, param}); }

 private:
  std::vector<Received>* log_;
};

// Registers the views and commands each test relies on and owns the logs, the creation counts and
// the frame, in that order of construction.
class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    for (int kind : {kViewCalendar, kViewPlanner, kViewReports, kViewAddressBook}) {
      // Each factory call bumps created_, so a test can tell a reused view from a newly created
      // one.
      registry_.RegisterView(kind, [this, kind](const ViewContext&) {
        ++created_[kind];
        return new RecordingView(kind, &log_[kind]);
      });
    }
    // links_ counts runs of this handler, which shows that the link command ran in the registry
    // instead of going to a view.
    registry_.RegisterCommand(kCmdLink, [this](const ViewContext&, int) { ++links_; });
    // A no-op handler, registered only so that Print Preview counts as answered by a module.
    registry_.RegisterCommand(kCmdPrintPreview, [](const ViewContext&, int) {});
    // The search module's mark: Search is offered only where one answers it.
    registry_.RegisterCommand(kCmdSearch, [](const ViewContext&, int) {});
    // No workspace and no user settings, as the Services fields allow in tests only.
    frame_ = std::make_unique<FrameWindow>(
        FrameWindow::Services{host_, registry_, nullptr, nullptr, {}});
    frame_->resize(900, 650);
  }

  OrganizerView* View(int kind) { return frame_->view(kind); }

  ScriptedHost host_;
  ViewRegistry registry_;
  std::map<int, int> created_;
  std::map<int, std::vector<Received>> log_;
  int links_ = 0;
  std::unique_ptr<FrameWindow> frame_;
};

// The Planner opens first and the Calendar second, so the Calendar is active; the Planner's empty
// log then shows that only the active view gets forwarded commands.
TEST_F(FrameTest, ForwardsOtherCommandsUnchangedToTheActiveViewOnly) {
  frame_->SendCommand(kViewPlanner);
  frame_->SendCommand(kViewCalendar);
  ASSERT_EQ(frame_->active_view(), View(kViewCalendar));

  // 5555 is no command of the frame's; it and the negative parameter of the next call must arrive
  // exactly as sent.
  frame_->SendCommand(5555, 77);
  frame_->SendCommand(kCmdSearch, -3);
  frame_->SendCommand(kCmdArrangeIcons, 1);  // the frame's own: not forwarded
  frame_->SendCommand(kCmdLink, 0);          // the frame's own, run by the link builder

  EXPECT_EQ(log_[kViewCalendar], (std::vector<Received>{{5555, 77}, {kCmdSearch, -3}}));
  EXPECT_TRUE(log_[kViewPlanner].empty());
  // One run of the link handler and no log entry: the frame handled the link command itself.
  EXPECT_EQ(links_, 1);
}

// No view is open, so the unknown command raises CommandUnhandled, while the frame's own Arrange
// Icons does not; a count of 1 proves both.
TEST_F(FrameTest, WithoutAViewOtherCommandsReachDefaultProcessingOnly) {
  QSignalSpy unhandled(frame_.get(), &FrameWindow::CommandUnhandled);
  frame_->SendCommand(5555, 9);
  frame_->SendCommand(kCmdArrangeIcons);
  ASSERT_EQ(unhandled.count(), 1);
  EXPECT_EQ(unhandled.at(0).at(0).toInt(), 5555);
  EXPECT_EQ(unhandled.at(0).at(1).toInt(), 9);
  // A view nobody registered does not open.
  frame_->SendCommand(kViewToDo);
  EXPECT_EQ(frame_->view(kViewToDo), nullptr);
  // Its menu entry is also disabled, because the registry holds no factory for that kind.
  EXPECT_FALSE(frame_->action(kViewToDo)->isEnabled());
}

TEST_F(FrameTest, OpeningAnOpenViewKeepsOneInstanceAndClosingEmptiesItsSlot) {
  frame_->SendCommand(kViewCalendar);
  frame_->SendCommand(kViewPlanner);
  // Opening the open Calendar again makes no second view and no third sub-window; it brings the
  // Calendar back to the front, maximised.
  frame_->SendCommand(kViewCalendar);
  EXPECT_EQ(created_[kViewCalendar], 1);
  EXPECT_EQ(frame_->mdi_area()->subWindowList().size(), 2);
  EXPECT_EQ(frame_->active_view(), View(kViewCalendar));
  EXPECT_TRUE(frame_->mdi_area()->currentSubWindow()->isMaximized());

  // Closed by the user: the view-closed notification empties the slot, and
  // the next opening creates a new view.
  frame_->SendCommand(kCmdCloseView);
  // Closed windows are deleted later; flushing the deferred deletes destroys the view now, so the
  // slot is already empty when it is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame_->view(kViewCalendar), nullptr);
  frame_->SendCommand(kViewCalendar);
  EXPECT_EQ(created_[kViewCalendar], 2);
}

// A table-driven check of what opening each view sets: which command entries are on, the caption
// band's colours and title, the selector and the help timer.
TEST_F(FrameTest, OpeningAViewSetsBandMenusAndTheHelpTimer) {
  struct Case {
    int view;
    bool link, search, print;
    QColor band;
    QColor text;
    const char* title;
  };
  // Link is on everywhere except in Reports, and Search only in the Calendar, since the Planner
  // and the Address Book do not offer it even though a module answers it.
  const Case cases[] = {
      {kViewCalendar, true, true, true, QColor(0, 128, 128), Qt::white, "Calendar"},
      {kViewPlanner, true, false, true, QColor(192, 192, 192), Qt::black, "Planner"},
      {kViewAddressBook, true, false, true, QColor(128, 0, 128), Qt::white, "Address Book"},
      {kViewReports, false, false, true, QColor(0, 64, 128), Qt::white, "Reports"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    // Each round opens a new view; the earlier ones stay open but stop being current.
    frame_->SendCommand(c.view);
    EXPECT_EQ(frame_->current_view(), c.view);
    EXPECT_EQ(frame_->action(kCmdLink)->isEnabled(), c.link);
    EXPECT_EQ(frame_->action(kCmdSearch)->isEnabled(), c.search);
    EXPECT_EQ(frame_->action(kCmdPrint)->isEnabled(), c.print);
    EXPECT_EQ(frame_->caption_band()->colour(), c.band);
    EXPECT_EQ(frame_->caption_band()->text_colour(), c.text);
    EXPECT_EQ(frame_->caption_band()->title(), c.title);
    // The current view's entry is greyed; its selector button stays pressed.
    EXPECT_FALSE(frame_->action(c.view)->isEnabled());
    EXPECT_TRUE(frame_->selector_button(c.view)->isEnabled());
    EXPECT_TRUE(frame_->selector_button(c.view)->isChecked());
    // Every opening restarts the one-shot help timer at 1000 ms.
    EXPECT_TRUE(frame_->help_timer()->isActive());
    EXPECT_TRUE(frame_->help_timer()->isSingleShot());
    EXPECT_EQ(frame_->help_timer()->interval(), 1000);
  }
  // After the loop Reports is current, so the Calendar's entry is enabled again and its button is
  // released.
  EXPECT_TRUE(frame_->action(kViewCalendar)->isEnabled());
  EXPECT_FALSE(frame_->selector_button(kViewCalendar)->isChecked());
  EXPECT_FALSE(frame_->selector_button(kViewToDo)->isEnabled());  // nothing registered
  // Print in the Reports view goes to the view as its own print command.
  frame_->SendCommand(kCmdPrint);
  // The check follows a run of the event loop, so the forwarded print may reach the view through
  // the queue.
  QCoreApplication::processEvents();
  EXPECT_EQ(log_[kViewReports], (std::vector<Received>{{kCmdReportsPrint, 0}}));
}

// A registry with only the Calendar and no Search handler: the Search entry stays off, and F2,
// Search's key in the Calendar, reaches nothing.
TEST_F(FrameTest, SearchIsOffWhileNoModuleAnswersIt) {
  ViewRegistry registry;
  std::vector<Received> log;
  registry.RegisterView(
      kViewCalendar, [&log](const ViewContext&) { return new RecordingView(kViewCalendar, &log); });
  FrameWindow frame(FrameWindow::Services{host_, registry, nullptr, nullptr, {}});
  frame.show();
  frame.activateWindow();
  // Key clicks only reach the view once the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  frame.SendCommand(kViewCalendar);
  EXPECT_FALSE(frame.action(kCmdSearch)->isEnabled());
  QTest::keyClick(frame.active_view(), Qt::Key_F2);
  EXPECT_TRUE(log.empty());
}

// The Calendar's table maps F2, Ctrl+Up, Page Down, Tab and Shift+Backtab to Search, Up, Page
// Down, Next Field and Previous Field.
TEST_F(FrameTest, KeysFollowTheCurrentViewsTableAndDisabledEntries) {
  frame_->show();
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  frame_->SendCommand(kViewCalendar);
  QWidget* target = frame_->active_view();
  QTest::keyClick(target, Qt::Key_F2);
  QTest::keyClick(target, Qt::Key_Up, Qt::ControlModifier);
  QTest::keyClick(target, Qt::Key_PageDown);
  QTest::keyClick(target, Qt::Key_Tab);
  QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(log_[kViewCalendar], (std::vector<Received>{{kCmdSearch, 0},
                                                        {kCmdUp, 0},
                                                        {kCmdPageDown, 0},
                                                        {kCmdNextField, 0},
                                                        {kCmdPrevField, 0}}));

  // The Planner has Search off: F2 does nothing there.
  frame_->SendCommand(kViewPlanner);
  // F2 is dropped because Search is disabled in the Planner, while Shift+F5 still sends the
  // refresh key.
  QTest::keyClick(frame_->active_view(), Qt::Key_F2);
  QTest::keyClick(frame_->active_view(), Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_EQ(log_[kViewPlanner], (std::vector<Received>{{kCmdRefreshKey, 0}}));

  // Reports take 502..505 on the plain arrows.
  frame_->SendCommand(kViewReports);
  QTest::keyClick(frame_->active_view(), Qt::Key_Left);
  EXPECT_EQ(log_[kViewReports], (std::vector<Received>{{kCmdLeft, 0}}));
}

// The hook records whether the main tick was running at each call; frame is set after
// construction, and the hook only runs once the timer has started.
TEST_F(FrameTest, MainTickRunsItsHooksWithTheTimerStopped) {
  ViewRegistry registry;
  std::vector<bool> running_during_hook;
  FrameWindow* frame = nullptr;
  registry.AddTickHook(
      [&](const ViewContext&) { running_during_hook.push_back(frame->main_tick()->isActive()); });
  FrameWindow window(FrameWindow::Services{host_, registry, nullptr, nullptr, {}});
  frame = &window;
  ASSERT_TRUE(window.StartMainTick());
  EXPECT_EQ(window.main_tick()->interval(), 500);
  // 1200 ms covers at least two 500 ms ticks.
  QTest::qWait(1200);
  ASSERT_GE(running_during_hook.size(), 2u);
  // Every hook call saw the timer stopped, and afterwards it is running again.
  for (bool running : running_during_hook) EXPECT_FALSE(running);
  EXPECT_TRUE(window.main_tick()->isActive());
}

// Uses a real settings file in a temporary folder; a freshly created file has the help menu's
// autoshow on.
TEST_F(FrameTest, HelpTimerShowsTheHelpMenuWhileAutoshowIsOn) {
  TempDir dir;
  UserSettings settings(dir.File("user.mli"));
  ASSERT_TRUE(settings.CreateOrLoad());
  FrameWindow frame(FrameWindow::Services{host_, registry_, nullptr, &settings, {}});
  frame.show();
  frame.SendCommand(kViewPlanner);
  // Waits past the help timer's 1000 ms so that it has fired.
  QTest::qWait(1100);
  ASSERT_NE(frame.help_menu()->menu(), nullptr);
  EXPECT_TRUE(frame.help_menu()->menu()->isVisible());
  // The menu's entries are found by the objectName their command gives them.
  QAction* auto_show = frame.help_menu()->menu()->findChild<QAction*>("cmd_3001");
  ASSERT_NE(auto_show, nullptr);
  EXPECT_TRUE(auto_show->isChecked());
  // A topic entry opens its topic in the help file's secondary window.
  frame.help_menu()->menu()->findChild<QAction*>("cmd_2021")->trigger();
  EXPECT_EQ(host_.help_opened(), std::vector<std::string>{"tarvok.hlp>sec#Entering a project"});
  // Autoshow turns over and the menu comes back with the entry unchecked.
  auto_show->trigger();
  EXPECT_FALSE(settings.HelpMenuAutoShow());
  QCoreApplication::processEvents();
  ASSERT_NE(frame.help_menu()->menu(), nullptr);
  EXPECT_TRUE(frame.help_menu()->menu()->isVisible());
  EXPECT_FALSE(frame.help_menu()->menu()->findChild<QAction*>("cmd_3001")->isChecked());
  frame.help_menu()->menu()->close();

  // With autoshow now off, the help timer after opening the Calendar shows no menu.
  frame.SendCommand(kViewCalendar);
  QTest::qWait(1100);
  EXPECT_TRUE(frame.help_menu()->menu() == nullptr || !frame.help_menu()->menu()->isVisible());
}

TEST_F(FrameTest, OtherUsersStartsASecondCopyWithoutSplashAndCloses) {
  bool shut_down = false;
  frame_->set_shutdown([&] { shut_down = true; });
  frame_->SendCommand(kViewCalendar);

  // The scripted host fails to start the program, so the frame shows message 1024 naming the
  // program's path and does not shut down.
  host_.set_programs_start(false);
  frame_->SendCommand(kCmdOtherUsers);
  ASSERT_EQ(host_.message_ids(), std::vector<int>{1024});
  EXPECT_NE(host_.messages()[0].text.find(QCoreApplication::applicationFilePath().toStdString()),
            std::string::npos);
  EXPECT_FALSE(shut_down);

  host_.set_programs_start(true);
  frame_->SendCommand(kCmdOtherUsers);
  QCoreApplication::processEvents();  // the frame closes from the event loop
  // The host records both attempts; the second runs the program's path with the argument 0.
  ASSERT_EQ(host_.started_programs().size(), 2u);
  EXPECT_EQ(host_.started_programs()[1],
            QCoreApplication::applicationFilePath().toStdString() + " 0");
  EXPECT_TRUE(shut_down);
  // The shutdown ran and the Calendar view was gone before it.
  EXPECT_EQ(frame_->view(kViewCalendar), nullptr);  // the views went first
}

// Only the active Calendar is told to save; the shutdown then runs with both views destroyed, and
// Closed fires once.
TEST_F(FrameTest, CloseTellsTheActiveViewToSaveThenDropsTheViewsBeforeTheData) {
  frame_->SendCommand(kViewPlanner);
  frame_->SendCommand(kViewCalendar);
  bool views_gone_at_shutdown = false;
  frame_->set_shutdown([&] {
    views_gone_at_shutdown =
        frame_->view(kViewCalendar) == nullptr && frame_->view(kViewPlanner) == nullptr;
  });
  QSignalSpy closed(frame_.get(), &FrameWindow::Closed);
  frame_->close();
  EXPECT_EQ(log_[kViewCalendar], (std::vector<Received>{{kCmdSave, 0}}));
  EXPECT_TRUE(log_[kViewPlanner].empty());
  EXPECT_TRUE(views_gone_at_shutdown);
  EXPECT_EQ(closed.count(), 1);
}

// Checks the help menu the timer shows unasked: where it stands, how it lets the next click
// through, and the menu shown from the speed bar's help button.
TEST_F(FrameTest, TheTimersHelpMenuLetsTheNextClickThroughAndThePanelFollowsTheView) {
  TempDir dir;
  UserSettings settings(dir.File("user.mli"));
  ASSERT_TRUE(settings.CreateOrLoad());
  FrameWindow frame(FrameWindow::Services{host_, registry_, nullptr, &settings, {}});
  frame.resize(900, 650);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  frame.SendCommand(kViewPlanner);
  EXPECT_EQ(frame.speed_bar()->panel()->kind(), kViewPlanner);
  QTest::qWait(1100);
  ASSERT_NE(frame.help_menu()->menu(), nullptr);
  ASSERT_TRUE(frame.help_menu()->menu()->isVisible());
  // The menu stands under the speed bar's help button.
  QWidget* help = frame.speed_bar()->help_button();
  // The menu's top edge lies on the bottom edge of the speed bar's help button.
  EXPECT_EQ(frame.help_menu()->menu()->mapToGlobal(QPoint(0, 0)).y(),
            help->mapToGlobal(QPoint(0, help->height())).y());

  // The user's next click opens the Calendar: it gets there, and the menu goes.
  QTest::mouseClick(frame.selector_button(kViewCalendar), Qt::LeftButton);
  EXPECT_EQ(frame.current_view(), kViewCalendar);
  EXPECT_EQ(frame.speed_bar()->panel()->kind(), kViewCalendar);
  EXPECT_TRUE(frame.help_menu()->menu() == nullptr || !frame.help_menu()->menu()->isVisible());

  // The speed bar's help button shows the menu of the view at hand.
  QTest::qWait(1100);
  // The timer may have shown the Calendar's menu already; closing it first makes the button's
  // click build a new one.
  if (frame.help_menu()->menu() != nullptr) frame.help_menu()->menu()->close();
  frame.speed_bar()->help_button()->click();
  ASSERT_NE(frame.help_menu()->menu(), nullptr);
  // The Calendar's menu, whose entries include command 2000.
  EXPECT_NE(frame.help_menu()->menu()->findChild<QAction*>("cmd_2000"), nullptr);
  frame.help_menu()->menu()->close();
}

}  // namespace
}  // namespace tarvok
