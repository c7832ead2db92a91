// How the modules plug into the frame.
//
// The frame knows the nine views only by their open commands (view_kind.h).
// Each module registers, once at start-up, a factory for its view and the
// handlers of the frame commands whose work it owns; the frame keeps a menu
// entry disabled while nothing is registered for it. The registrations of the
// organizer are made in src/app/registered_modules.cpp, e.g.
//
//   void RegisterCalendarModule(ViewRegistry& registry) {
//     registry.RegisterView(kViewCalendar, [](const ViewContext& context) {
//       return new CalendarView(context);  // an OrganizerView of kind 150
//     });
//     registry.RegisterCommand(kCmdCalendarOptions, [](const ViewContext& context, int) {
//       CalendarOptionsDialog dialog(context, context.window);
//       dialog.exec();
//     });
//     registry.AddTickHook([](const ViewContext& context) { RunAlarmCheck(context); });
//   }
//
// A factory returns a new view without a parent; the frame puts it into its
// multiple-document area, shows it maximised and owns it from then on. It is
// called at most once while the view is open (a view that is open is only
// brought to the front).
#ifndef TARVOK_SHELL_VIEW_VIEW_REGISTRY_H_
#define TARVOK_SHELL_VIEW_VIEW_REGISTRY_H_

#include <functional>
#include <map>
#include <vector>

#include "common/host.h"
#include "platform/national_settings.h"
#include "shell/view/item_linking.h"
#include "shell/view/organizer_view.h"

class QWidget;

namespace tarvok {

class SpeedPanel;
class Workspace;

// What a view or a command handler works with.
struct ViewContext {
  FrameCommands& frame;  // routes commands (open views, refresh, ...)
  Host& host;            // messages, beeps, sounds, wait cursor, help
  // The logged-in user's open data (stores, settings, today, module dates);
  // null only in tests of the frame itself.
  Workspace* workspace;
  NationalSettings national;  // date order and clock of the user
  QWidget* window;            // the frame window: the owner of dialogs
  ItemLinking* linking = nullptr;  // clicks on items while linking; null: none
};

using ViewFactory = std::function<OrganizerView*(const ViewContext& context)>;
// A frame command whose work belongs to a module; `param` as sent.
using CommandHandler = std::function<void(const ViewContext& context, int param)>;
// Work for the main tick (timer 2126, every 500 ms). The timer is stopped
// while the hooks run, so ticks never nest.
using TickHook = std::function<void(const ViewContext& context)>;
// The speed bar's panel of a view (speed_panel.h), made with the bar as its
// parent whenever that view becomes active.
using PanelFactory = std::function<SpeedPanel*(const ViewContext& context, QWidget* parent)>;

// Work that starts once with the frame, after the user's data is open and the
// main tick runs (the new-message check). What it keeps going lives in
// objects parented to context.window; they stop at the frame's Closing signal,
// before the data closes.
using StartHook = std::function<void(const ViewContext& context)>;

class ViewRegistry {
 public:
  // `command` is a view's open command (130, 149..154, 301, 302). A second
  // registration replaces the first.
  void RegisterView(int command, ViewFactory factory);
  // A frame command handled by a module: the options dialogs 109..112 and
  // 114, the messages 131..133, Link 156, the dial dialog of Phone 171,
  // Print Preview 1057 (also 174 outside the Reports view), Import 1055 and
  // Export 1056.
  void RegisterCommand(int command, CommandHandler handler);
  // Runs on every main tick, in the order added.
  void AddTickHook(TickHook hook);
  // The speed bar's panel of the view `kind`; a kind without one shows an
  // empty panel.
  void RegisterPanel(int kind, PanelFactory factory);

  // The views' way into the links (item_linking.h); it must outlive the
  // registry's use.
  void SetItemLinking(ItemLinking* linking) { linking_ = linking; }
  ItemLinking* item_linking() const { return linking_; }
  // Runs once when the frame has started, in the order added.
  void AddStartHook(StartHook hook);

  const ViewFactory* FindView(int command) const;
  const CommandHandler* FindCommand(int command) const;
  const std::vector<TickHook>& tick_hooks() const { return tick_hooks_; }
  const PanelFactory* FindPanel(int kind) const;
  const std::vector<StartHook>& start_hooks() const { return start_hooks_; }

 private:
  std::map<int, ViewFactory> views_;
  std::map<int, CommandHandler> commands_;
  std::vector<TickHook> tick_hooks_;
  std::map<int, PanelFactory> panels_;
  ItemLinking* linking_ = nullptr;
  std::vector<StartHook> start_hooks_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_VIEW_REGISTRY_H_
