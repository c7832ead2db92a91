// The frame: a multiple-document window hosting the nine views, with the menu
// bar, the view selector and the tool bar, the caption band, the per-view
// shortcut tables and the frame's timers. Its parts live beside it: the menus
// (frame_menus.h), the tool bars (frame_tool_bars.h), the view host
// (view_host.h), the keys (shortcut_keys.h); the frame routes the commands,
// keeps the entries' states, runs the timers and shuts down.
//
// Routing: SendCommand handles the frame's own commands (frame_routing.h)
// and forwards every other command unchanged to the active view; with no
// active view the command reaches the default processing only (the signal
// CommandUnhandled). A key of the current shortcut table whose command has a
// disabled menu entry does nothing, as a disabled entry would.
//
// Views open on demand through the factories of the ViewRegistry, at most one
// of each kind; opening an open view brings it to the front, maximised and
// redrawn. Menu entries of views and module commands that have nothing
// registered stay disabled.
#ifndef TARVOK_SHELL_VIEW_FRAME_WINDOW_H_
#define TARVOK_SHELL_VIEW_FRAME_WINDOW_H_

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "shell/view/organizer_view.h"
#include "shell/view/view_kind.h"
#include "shell/view/view_registry.h"

class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolBar;
class QToolButton;

namespace tarvok {

class CaptionBand;
class CommandActions;
class HelpMenu;
class ShortcutKeys;
class SpeedBar;
class SpeedPanel;
class UserSettings;
class ViewHost;

class FrameWindow : public QMainWindow, public FrameCommands {
  Q_OBJECT

 public:
  struct Services {
    Host& host;
    const ViewRegistry& registry;
    Workspace* workspace = nullptr;    // null only in tests
    UserSettings* settings = nullptr;  // the user's settings; null only in tests
    NationalSettings national;
  };

  explicit FrameWindow(const Services& services, QWidget* parent = nullptr);
  ~FrameWindow() override;

  // FrameCommands.
  void SendCommand(int command, int param = 0) override;
  void PostCommand(int command, int param = 0) override;
  void Broadcast(int command, int param = 0) override;
  void BeginDrag(OrganizerView* source, int kind) override;
  void ThrowAnimation() override;
  void LidAnimation(bool open) override;

  // What views and handlers get.
  [[nodiscard]] ViewContext Context();

  // CurrentView: the kind of the view opened or activated last (initially
  // 150).
  int current_view() const { return current_view_; }
  // The open view of `kind`, or null.
  [[nodiscard]] OrganizerView* view(int kind) const;
  // The view that takes forwarded commands, or null.
  [[nodiscard]] OrganizerView* active_view() const;
  // Whether the view of `kind` is open and active.
  [[nodiscard]] bool IsActive(int kind) const;
  // The action of a menu or tool-bar command (objectName "cmd_<n>"), or null.
  [[nodiscard]] QAction* action(int command) const;
  CaptionBand* caption_band() const { return band_; }
  QMdiArea* mdi_area() const { return mdi_; }
  // The view selector's button of `kind` (objectName "view_<kind>").
  QToolButton* selector_button(int kind) const { return selector_.at(kind); }
  // Timer 2126 (500 ms) and the one-shot timer 2130 (1000 ms).
  QTimer* main_tick() const { return main_tick_; }
  QTimer* help_timer() const { return help_timer_; }
  HelpMenu* help_menu() const { return help_menu_; }
  // The speed bar at the frame's side.
  SpeedBar* speed_bar() const { return speed_bar_; }

  // Starts timer 2126; false when it could not be started.
  [[nodiscard]] bool StartMainTick();
  // Runs the registry's start hooks, once.
  void RunStartHooks();

  // Keeps the menu entry of `command` disabled while held (the message
  // commands while the new-message notice is open).
  void HoldCommand(int command, bool held);

  // The shutdown's data closing (the stores, the run marker, the last date
  // and time, the help windows), run once when the frame closes, after the
  // placement was saved, the active view was told to save (103) and the
  // views were destroyed.
  void set_shutdown(std::function<void()> shutdown) { shutdown_ = std::move(shutdown); }

  // Shows the help menu of the current view under the speed bar's help
  // button. Shown by the help timer, the menu lets the click that closes it
  // through to what it was aimed at.
  void ShowHelpMenu(bool by_timer = false);

 Q_SIGNALS:
  // Default processing: a command that nobody took.
  void CommandUnhandled(int command, int param);
  // The frame has closed and its shutdown has run: the program may end.
  void Closed();
  // The frame is closing: work that started with it stops now, before the
  // views go and the data closes.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  [[nodiscard]] bool HandleFrameCommand(int command, int param);
  bool RunRegistered(int command, int param);
  void OpenView(int kind);
  void ViewActivated(QMdiSubWindow* window);
  void ViewClosed();
  void MakeCurrent(int kind);
  void ApplyShortcutTable(int kind);
  void TriggerShortcut(int command);
  void UpdateCommandStates();
  void ArrangeIcons();
  void OtherUsers();
  void CloseSoon();
  void StartBackground();
  void MainTick();
  void HelpTimerFired();
  SpeedPanel* MakePanel(int kind, QWidget* parent);
  void SpeedBarCommand(int command);

  Services services_;
  QMdiArea* mdi_;
  CaptionBand* band_;
  ViewHost* views_;
  std::unique_ptr<CommandActions> actions_;
  std::unique_ptr<ShortcutKeys> keys_;
  QToolBar* tool_bar_;
  QAction* help_button_;
  QTimer* main_tick_;
  QTimer* help_timer_;
  HelpMenu* help_menu_;
  SpeedBar* speed_bar_;
  std::map<int, QToolButton*> selector_;  // the view selector's buttons by view
  std::set<int> held_commands_;
  bool started_ = false;
  int current_view_ = kViewCalendar;
  bool closed_ = false;
  std::function<void()> shutdown_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_FRAME_WINDOW_H_
