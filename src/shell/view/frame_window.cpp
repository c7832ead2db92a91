/*
 * Main window that hosts the organizer's views in an MDI area under a caption band, with a speed
 * bar beside them, and routes every command. Commands from menu and tool actions, shortcut keys
 * and the speed bar all pass through SendCommand. There, frame commands run in HandleFrameCommand,
 * mostly through module handlers found in services_.registry. The rest go to the active view or
 * are emitted as unhandled. UpdateCommandStates recomputes enabled and checked states after each
 * view change. Two timers drive the tick hooks and the delayed help menu. closeEvent saves the
 * placement and removes the views before calling the shutdown callback.
 */
#include "shell/view/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "calendar/calendar_module.h"
#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "common/view/control_id.h"
#include "shell/view/caption_band.h"
#include "shell/view/command_actions.h"
#include "shell/view/contact_info_dialog.h"
#include "shell/view/frame_commands.h"
#include "shell/view/frame_menus.h"
#include "shell/view/frame_routing.h"
#include "shell/view/frame_tool_bars.h"
#include "shell/view/general_options_dialog.h"
#include "shell/view/help_menu.h"
#include "shell/view/help_topics.h"
#include "shell/view/month_grid_panel.h"
#include "shell/view/shortcut_keys.h"
#include "shell/view/speed_bar.h"
#include "shell/view/speed_panel.h"
#include "shell/view/users_options_dialog.h"
#include "shell/view/view_host.h"
#include "platform/installation_root.h"
#include "users/background_reminder.h"
#include "users/user_settings.h"
#include "users/users_dialog_model.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// Commands whose work belongs to a module: enabled once it registered them.
constexpr int kModuleCommands[] = {kCmdCalendarOptions, kCmdToDoOptions,    kCmdPlannerOptions,
                                   kCmdAddressOptions,  kCmdToolsOptions,   kCmdSendMessage,
                                   kCmdSavedMessages,   kCmdMessageOptions, kCmdImport,
                                   kCmdExport,          kCmdPrintPreview};

}  // namespace

FrameWindow::FrameWindow(const Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services) {
  setObjectName("FrameClass");
  setWindowTitle(Text(kStrAppTitle));
  setWindowIcon(QIcon(":/icons/app_icon.svg"));

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("mdi_client");
  mdi_->setBackground(QColor(128, 128, 128));
  band_ = new CaptionBand(this);
  // ViewHost owns the sub-windows in mdi_ and finds view factories through the registry.
  views_ = new ViewHost(mdi_, services_.registry, this);

  auto* views = new QWidget(this);
  auto* views_layout = new QVBoxLayout(views);
  views_layout->setContentsMargins(0, 0, 0, 0);
  views_layout->setSpacing(0);
  views_layout->addWidget(band_);
  views_layout->addWidget(mdi_, 1);
  // The speed bar stands beside the views for as long as the frame lives.
  auto* central = new QWidget(this);
  auto* central_layout = new QHBoxLayout(central);
  central_layout->setContentsMargins(0, 0, 0, 0);
  central_layout->setSpacing(0);
  // Both callbacks capture this: panels are built by MakePanel, and speed-bar clicks go to
  // SpeedBarCommand.
  speed_bar_ = new SpeedBar([this](int kind, QWidget* parent) { return MakePanel(kind, parent); },
                            [this](int command) { SpeedBarCommand(command); }, central);
  // The lambda reads the setting each time the bar asks, not once here.
  if (services_.settings != nullptr)
    speed_bar_->set_animations_on([this] { return services_.settings->AnimationOn(); });
  central_layout->addWidget(speed_bar_);
  central_layout->addWidget(views, 1);
  setCentralWidget(central);

  help_menu_ = new HelpMenu(services_.host, services_.settings, this);
  actions_ = std::make_unique<CommandActions>(this, [this](int command) { SendCommand(command); });
  // Order matters here. AddToolBar asks actions_ for Link, Search, Print and Phone, which only
  // BuildMenuBar makes. UpdateCommandStates below reads selector_, which AddViewSelector fills,
  // and selector_.at throws std::out_of_range for a missing view.
  BuildMenuBar(FrameMenuTable(), menuBar(), *actions_);
  AddViewSelector(
      this, [this](int command) { SendCommand(command); }, &selector_);
  // The help button shows the current view's help menu (F1 opens the
  // contents).
  help_button_ = new QAction(QIcon(":/icons/tool_help.svg"), tr("Help"), this);
  help_button_->setObjectName(CommandName(kCmdHelp));
  // The help button is made outside CommandActions and triggers ShowHelpMenu, not SendCommand, so
  // this button never routes kCmdHelp.
  connect(help_button_, &QAction::triggered, this, [this] { ShowHelpMenu(); });
  tool_bar_ = AddToolBar(this, *actions_, help_button_);
  // Keys go through TriggerShortcut, which checks the matching menu entry's enabled state first.
  keys_ = std::make_unique<ShortcutKeys>(this, [this](int command) { TriggerShortcut(command); });

  // Created stopped; StartMainTick starts it.
  main_tick_ = new QTimer(this);
  main_tick_->setObjectName(ControlName(kMainTickTimer));
  main_tick_->setInterval(kMainTickMs);
  connect(main_tick_, &QTimer::timeout, this, &FrameWindow::MainTick);
  help_timer_ = new QTimer(this);
  help_timer_->setObjectName(ControlName(kHelpTimer));
  help_timer_->setInterval(kHelpTimerMs);
  // Single shot, so each view opening yields at most one automatic show.
  help_timer_->setSingleShot(true);
  connect(help_timer_, &QTimer::timeout, this, &FrameWindow::HelpTimerFired);

  // Focus changes between views make their view current through ViewActivated.
  connect(mdi_, &QMdiArea::subWindowActivated, this, &FrameWindow::ViewActivated);
  connect(views_, &ViewHost::ViewClosed, this, &FrameWindow::ViewClosed);
  // The band and the keys start set for the Calendar before any view is open.
  band_->ShowView(*FindViewKind(kViewCalendar));
  ApplyShortcutTable(kViewCalendar);
  UpdateCommandStates();
  // Nothing to start while the reminder starts with the session anyway.
  if (IsBackgroundReminderRegistered()) actions_->at(kCmdStartBackground)->setEnabled(false);
}

FrameWindow::~FrameWindow() {
  // The views go first, while the frame they talk to still exists.
  disconnect(mdi_, nullptr, this, nullptr);
  // Together with the disconnect above, this makes ViewClosed return early and stops ViewActivated
  // from running while DestroyAll closes each window.
  closed_ = true;
  views_->DestroyAll();
}

// Builds a fresh ViewContext on every call from services_ and this frame.
ViewContext FrameWindow::Context() {
  return ViewContext{*this,     services_.host, services_.workspace, services_.national,
                     this,      services_.registry.item_linking()};
}

// ---------------------------------------------------------------------------
// Routing

void FrameWindow::SendCommand(int command, int param) {
  // kCmdSpeedPanel never reaches a view. Its param is the view kind whose panel the speed bar
  // shows, as MakeCurrent sends it.
  if (command == kCmdSpeedPanel) {
    speed_bar_->SetPanel(param);
    return;
  }
  // Refresh also redraws the speed bar, then routing continues so the view still gets it.
  if (command == kCmdRefresh) speed_bar_->Refresh();
  // A frame command stops here only when HandleFrameCommand returns true. It returns false for
  // Phone while the Address Book is active, which passes the call on to the view.
  if (IsFrameCommand(command) && HandleFrameCommand(command, param)) return;
  if (views_->SendToActive(command, param)) return;
  // Neither the frame nor an active view took the command, so it goes out as a signal.
  emit CommandUnhandled(command, param);
}

void FrameWindow::PostCommand(int command, int param) {
  // A zero-delay single shot runs the command from the event loop after the caller returns. With
  // this as context, the call is dropped if the frame is destroyed first.
  QTimer::singleShot(0, this, [this, command, param] { SendCommand(command, param); });
}

// Goes to every view rather than the active one, and skips the frame's own routing.
void FrameWindow::Broadcast(int command, int param) {
  if (command == kCmdRefresh) speed_bar_->Refresh();
  views_->Broadcast(command, param);
}

void FrameWindow::BeginDrag(OrganizerView* source, int kind) { speed_bar_->BeginDrag(source, kind); }

void FrameWindow::ThrowAnimation() { speed_bar_->Animate(BinAnimation::kThrow); }

void FrameWindow::LidAnimation(bool open) {
  speed_bar_->Animate(open ? BinAnimation::kOpenLid : BinAnimation::kCloseLid);
}

bool FrameWindow::RunRegistered(int command, int param) {
  const CommandHandler* handler = services_.registry.FindCommand(command);
  // False when no module registered the command; each caller then chooses between ignoring that
  // and beeping.
  if (handler == nullptr) return false;
  (*handler)(Context(), param);
  return true;
}

// True when the frame took the command.
bool FrameWindow::HandleFrameCommand(int command, int param) {
  if (IsViewCommand(command)) {
    OpenView(command);
    return true;
  }
  switch (command) {
    case kCmdArrangeIcons:
      ArrangeIcons();
      return true;
    case kCmdCloseView:
      mdi_->closeActiveSubWindow();
      return true;
    case kCmdExit:
      CloseSoon();
      return true;
    case kCmdHelpContents:
    case kCmdHelp:
      // Both commands open the main help file with an empty topic.
      services_.host.OpenHelp(kMainHelpFile, "");
      return true;
    case kCmdGeneralOptions:
      // Without settings, or without a workspace below, the dialog is skipped but the command
      // still counts as taken.
      if (services_.settings != nullptr) {
        GeneralOptionsDialog dialog(*services_.settings, services_.host, this);
        dialog.exec();
      }
      return true;
    case kCmdUsersOptions:
      if (services_.workspace != nullptr) {
        UsersOptionsDialog dialog(services_.workspace->user(), services_.host, this);
        dialog.exec();
      }
      return true;
    case kCmdOtherUsers:
      OtherUsers();
      return true;
    case kCmdStartBackground:
      StartBackground();
      return true;
    case kCmdAddressOptions:
      static_cast<void>(RunRegistered(command, param));
      // Whether or not a handler ran, an open Address Book is refreshed afterwards.
      if (OrganizerView* address = view(kViewAddressBook)) address->HandleCommand(kCmdRefresh, 0);
      return true;
    case kCmdLink:
      // The link builder refuses a second start itself; without it, a beep.
      if (!RunRegistered(command, param)) services_.host.Beep();
      return true;
    case kCmdPhone:
      if (IsActive(kViewAddressBook)) return false;  // the view dials
      static_cast<void>(RunRegistered(command, param));
      return true;
    case kCmdPrint:
      // In Reports the print is posted, so it runs after this handler returns. Elsewhere Print
      // runs the Print Preview handler.
      if (IsActive(kViewReports)) {
        PostCommand(kCmdReportsPrint, 0);
        return true;
      }
      static_cast<void>(RunRegistered(kCmdPrintPreview, param));
      return true;
    case kCmdContactInfo: {
      ContactInfoDialog dialog(this);
      dialog.exec();
      return true;
    }
    default:
      // Other frame commands, such as the module options, go to their registered handler; an
      // unregistered one is swallowed.
      static_cast<void>(RunRegistered(command, param));
      return true;
  }
}

// ---------------------------------------------------------------------------
// Views

OrganizerView* FrameWindow::view(int kind) const { return views_->view(kind); }

OrganizerView* FrameWindow::active_view() const { return views_->active_view(); }

bool FrameWindow::IsActive(int kind) const { return views_->IsActive(kind); }

QAction* FrameWindow::action(int command) const { return actions_->Find(command); }

// Open returns null when the view cannot be opened, and then nothing else changes. The help
// timer's start() restarts a pending countdown, so opening two views in quick succession shows the
// menu once.
void FrameWindow::OpenView(int kind) {
  QMdiSubWindow* window = views_->Open(kind, Context());
  if (window == nullptr) return;
  band_->ShowView(*FindViewKind(kind));
  views_->Raise(window);
  MakeCurrent(kind);
  // The help menu shows itself a second after each opening.
  help_timer_->start(kHelpTimerMs);
}

void FrameWindow::ViewActivated(QMdiSubWindow* window) {
  if (window == nullptr) return;
  const int kind = views_->KindOf(window);
  // KindOf gives 0 for a window it maps to no view; such a window changes nothing.
  if (kind == 0) return;
  band_->ShowView(*FindViewKind(kind));
  MakeCurrent(kind);
}

void FrameWindow::MakeCurrent(int kind) {
  // Set first, because UpdateCommandStates reads current_view_.
  current_view_ = kind;
  SendCommand(kCmdSpeedPanel, kind);
  ApplyShortcutTable(kind);
  UpdateCommandStates();
}

void FrameWindow::ViewClosed() {
  if (closed_) return;
  // After a close, the MDI area's current window, if any, becomes the current view. With none
  // left, current_view_ keeps the closed view's number, and its entry is re-enabled because view()
  // no longer finds it.
  if (QMdiSubWindow* next = mdi_->currentSubWindow()) ViewActivated(next);
  UpdateCommandStates();
}

void FrameWindow::ApplyShortcutTable(int kind) {
  const ViewKind* info = FindViewKind(kind);
  // The Reminder has no table of its own: the one in force stays.
  if (info == nullptr || info->shortcut_table == nullptr) return;
  // Common keys come first and the open view's extra keys are appended; the table is rebuilt on
  // every change.
  ShortcutTable table = CommonShortcuts(*info);
  if (OrganizerView* v = view(kind)) {
    ShortcutTable extra = v->ExtraShortcuts();
    table.insert(table.end(), extra.begin(), extra.end());
  }
  keys_->Apply(table);
}

void FrameWindow::TriggerShortcut(int command) {
  // A key whose menu entry is disabled does nothing.
  if (QAction* entry = action(command); entry != nullptr && !entry->isEnabled()) return;
  SendCommand(command);
}

void FrameWindow::UpdateCommandStates() {
  const ViewKind* current = FindViewKind(current_view_);
  for (const ViewKind& kind : kViewKinds) {
    QAction* entry = actions_->at(kind.command);
    // An entry is checked and disabled only for the current view while it is open, and entries of
    // unregistered views stay disabled. The selector button follows the check but stays enabled,
    // so pressing it again re-sends its open command.
    entry->setChecked(kind.command == current_view_ && view(kind.command) != nullptr);
    entry->setEnabled(services_.registry.FindView(kind.command) != nullptr &&
                      !(kind.command == current_view_ && view(kind.command) != nullptr));
    QToolButton* button = selector_.at(kind.command);
    button->setEnabled(services_.registry.FindView(kind.command) != nullptr);
    button->setChecked(entry->isChecked());
  }
  // A module command needs a registered handler and must not be held through HoldCommand.
  for (int command : kModuleCommands)
    actions_->at(command)->setEnabled(services_.registry.FindCommand(command) != nullptr &&
                                      held_commands_.count(command) == 0);
  // current is dereferenced unchecked, so current_view_ must be a number FindViewKind knows
  // whenever this runs.
  actions_->at(kCmdLink)->setEnabled(current->link &&
                                     services_.registry.FindCommand(kCmdLink) != nullptr);
  // Search is there once a module answers it.
  actions_->at(kCmdSearch)
      ->setEnabled(current->search && services_.registry.FindCommand(kCmdSearch) != nullptr);
  // In Reports, Print needs no handler because it posts kCmdReportsPrint there; elsewhere it needs
  // Print Preview's handler.
  actions_->at(kCmdPrint)->setEnabled(
      current->print &&
      (IsActive(kViewReports) || services_.registry.FindCommand(kCmdPrintPreview) != nullptr));
  // Phone is likewise usable in the Address Book without a handler, because the view dials.
  actions_->at(kCmdPhone)->setEnabled(IsActive(kViewAddressBook) ||
                                      services_.registry.FindCommand(kCmdPhone) != nullptr);
  actions_->at(kCmdGeneralOptions)->setEnabled(services_.settings != nullptr);
  actions_->at(kCmdUsersOptions)->setEnabled(services_.workspace != nullptr);
  // Close, Copy and Paste need only some sub-window, whichever view it holds.
  const bool any_view = mdi_->currentSubWindow() != nullptr;
  actions_->at(kCmdCloseView)->setEnabled(any_view);
  actions_->at(kCmdCopy)->setEnabled(any_view);
  actions_->at(kCmdPaste)->setEnabled(any_view);
}

void FrameWindow::ArrangeIcons() {
  // Minimised views line up along the bottom of the client area.
  int x = 0;
  // x grows by each minimised window's width. For example, two 160-wide windows land at x 0 and
  // 160, each with its bottom on the viewport's bottom edge. Windows that are not minimised keep
  // their place.
  for (QMdiSubWindow* window : mdi_->subWindowList()) {
    if (!window->isMinimized()) continue;
    window->move(x, mdi_->viewport()->height() - window->height());
    x += window->width();
  }
}

void FrameWindow::ShowHelpMenu(bool by_timer) {
  QWidget* button = speed_bar_->help_button();
  // The menu opens at the bottom-left corner of the speed bar's help button, in global
  // coordinates, whichever control asked.
  const QPoint where = button->mapToGlobal(QPoint(0, button->height()));
  help_menu_->Show(current_view_, where, by_timer);
}

// ---------------------------------------------------------------------------
// The speed bar

SpeedPanel* FrameWindow::MakePanel(int kind, QWidget* parent) {
  // A module's panel factory wins; the month grid is used only when none is registered.
  if (const PanelFactory* factory = services_.registry.FindPanel(kind))
    return (*factory)(Context(), parent);
  CalendarModule* calendar =
      services_.workspace != nullptr ? services_.workspace->Find<CalendarModule>() : nullptr;
  // Without a workspace or a CalendarModule, the Calendar falls through to a plain panel.
  if (kind == kViewCalendar && calendar != nullptr) {
    // The month grid moves the organizer through time: the date it sets is
    // the Calendar's, and every view redraws.
    return new MonthGridPanel(
        services_.host, [calendar] { return calendar->date(); },
        [this, calendar](const Date& date) {
          calendar->date() = date;
          Broadcast(kCmdRefresh);
        },
        parent);
  }
  // Any other kind gets a plain SpeedPanel.
  return new SpeedPanel(kind, parent);
}

void FrameWindow::SpeedBarCommand(int command) {
  switch (command) {
    // The speed bar's help opens the menu, whereas kCmdHelp routed through the frame opens the
    // help file.
    case kCmdHelp:
      ShowHelpMenu();
      return;
    case kCmdTools:
      // The user's programs come with their module.
      if (!RunRegistered(command, 0)) services_.host.Beep();
      return;
    default:
      SendCommand(command);
      return;
  }
}

// ---------------------------------------------------------------------------
// Frame commands

void FrameWindow::OtherUsers() {
  // A second copy without the splash; this one closes once it is on its way.
  const std::string program = QCoreApplication::applicationFilePath().toStdString();
  // Only a failed start keeps this copy open, with a message that names the program path.
  if (!services_.host.StartProgram(program, {kNoSplashArgument})) {
    services_.host.Inform(
        kStrCannotStartProgram,
        Format(std::string(String(kStrCannotStartProgram)).c_str(), program.c_str()));
    return;
  }
  CloseSoon();
}

void FrameWindow::CloseSoon() {
  // From the event loop: the command may come from inside a view, which the
  // close destroys.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void FrameWindow::StartBackground() {
  // The program directory comes from the user when a workspace exists, otherwise from the
  // installation root.
  const std::string root = services_.workspace != nullptr
                               ? services_.workspace->user().program_directory
                               : InstallationRoot();
  if (!StartBackgroundReminder(services_.host, root)) return;
  // Disabled only after a successful start, so a failed start can be retried.
  actions_->at(kCmdStartBackground)->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Timers

bool FrameWindow::StartMainTick() {
  main_tick_->start();
  // Reports whether the timer actually runs.
  return main_tick_->isActive();
}

void FrameWindow::RunStartHooks() {
  // started_ makes the start hooks run at most once per frame, however often this is called.
  if (started_) return;
  started_ = true;
  for (const StartHook& hook : services_.registry.start_hooks()) hook(Context());
}

void FrameWindow::HoldCommand(int command, bool held) {
  if (held) {
    // A set, so holding twice and releasing once frees the command.
    held_commands_.insert(command);
  } else {
    held_commands_.erase(command);
  }
  UpdateCommandStates();
}

void FrameWindow::MainTick() {
  // Stopped while its work runs, so ticks never nest (an alarm box may stay
  // open for long).
  main_tick_->stop();
  // The QPointer notices if a hook destroyed the frame. A destroyed or closed frame returns
  // without restarting the timer.
  QPointer<FrameWindow> self(this);
  for (const TickHook& hook : services_.registry.tick_hooks()) {
    hook(Context());
    if (!self || closed_) return;
  }
  main_tick_->start();
}

void FrameWindow::HelpTimerFired() {
  // Stopped first, so the restart below begins a full new interval.
  help_timer_->stop();
  // Not over a message or a dialog: the menu waits until it is gone.
  if (QApplication::activeModalWidget() != nullptr) {
    // With a modal widget up, this repeats every interval until none is left.
    help_timer_->start();
    return;
  }
  // Shows only when the setting allows, passing true to mark the show as coming from the timer.
  if (services_.settings != nullptr && services_.settings->HelpMenuAutoShow()) ShowHelpMenu(true);
}

// ---------------------------------------------------------------------------
// Shutdown

void FrameWindow::closeEvent(QCloseEvent* event) {
  // A later close request, such as one queued by CloseSoon after a close already ran, is accepted
  // without saving again.
  if (closed_) {
    event->accept();
    return;
  }
  closed_ = true;
  // 1. The frame's placement and whether the active view was maximised.
  if (services_.settings != nullptr) {
    FramePlacement placement;
    // Minimised is tested before maximised, so a minimised window saves as minimised either way.
    placement.state = isMinimized()   ? FramePlacement::State::kMinimised
                      : isMaximized() ? FramePlacement::State::kMaximised
                                      : FramePlacement::State::kNormal;
    const QRect rect = geometry();
    placement.left = rect.left();
    placement.top = rect.top();
    // right and bottom are exclusive edges. A window at left 100 with width 800 saves right 900,
    // which ChooseInitialPlacement turns back into width 800.
    placement.right = rect.left() + rect.width();
    placement.bottom = rect.top() + rect.height();
    // At shutdown nothing more can be done about a placement that cannot be
    // saved: the next start takes the first placement.
    (void)services_.settings->SaveFramePlacement(placement);
    // The zoom saved is the active sub-window's; with no view open, false is saved.
    QMdiSubWindow* active = mdi_->currentSubWindow();
    (void)services_.settings->SaveChildZoom(active != nullptr && active->isMaximized());
  }
  // 2. The active view saves what it holds.
  SendCommand(kCmdSave, 0);
  // What started with the frame (the new-message check) stops.
  emit Closing();
  // The views go before the data they show is closed.
  help_timer_->stop();
  // The timers stop only after kCmdSave was sent and Closing emitted, so no tick hook runs against
  // views being removed.
  main_tick_->stop();
  views_->DestroyAll();
  // 4, 5. The data, the run marker, the last date and time, the help.
  if (shutdown_) shutdown_();
  event->accept();
  // Emitted last, after the views are gone and the event is accepted.
  emit Closed();
}

}  // namespace tarvok
