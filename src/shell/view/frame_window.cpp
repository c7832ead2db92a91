#include "shell/view/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "common/view/control_id.h"
#include "users/user_settings.h"
#include "shell/view/caption_band.h"
#include "shell/view/frame_commands.h"
#include "shell/view/frame_routing.h"
#include "shell/view/general_options_dialog.h"
#include "shell/view/help_menu.h"
#include "shell/view/help_topics.h"
#include "shell/view/users_options_dialog.h"
#include "users/user_registry.h"
#include "users/users_dialog_model.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// The view-opening entries of the View menu.
constexpr std::pair<int, const char*> kViewMenu[] = {
    {kViewCalendar, "&Calendar"},        {kViewToDo, "&To Do"},
    {kViewAnniversary, "&Anniversary"},  {kViewPlanner, "&Planner"},
    {kViewAddressBook, "A&ddress Book"}, {kViewNotes, "&Notes"},
    {kViewReports, "&Reports"},          {kViewLinkManager, "&Link Manager"},
    {kViewReminder, "R&eminder"}};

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

  auto* views = new QWidget(this);
  auto* views_layout = new QVBoxLayout(views);
  views_layout->setContentsMargins(0, 0, 0, 0);
  views_layout->setSpacing(0);
  views_layout->addWidget(band_);
  views_layout->addWidget(mdi_, 1);
  setCentralWidget(views);

  help_menu_ = new HelpMenu(services_.host, services_.settings, this);
  BuildMenus();
  BuildToolBars();

  main_tick_ = new QTimer(this);
  main_tick_->setObjectName(ControlName(kMainTickTimer));
  main_tick_->setInterval(kMainTickMs);
  connect(main_tick_, &QTimer::timeout, this, &FrameWindow::MainTick);
  help_timer_ = new QTimer(this);
  help_timer_->setObjectName(ControlName(kHelpTimer));
  help_timer_->setInterval(kHelpTimerMs);
  help_timer_->setSingleShot(true);
  connect(help_timer_, &QTimer::timeout, this, &FrameWindow::HelpTimerFired);

  connect(mdi_, &QMdiArea::subWindowActivated, this, &FrameWindow::ViewActivated);
  band_->ShowView(*FindViewKind(kViewCalendar));
  ApplyShortcutTable(kViewCalendar);
  UpdateCommandStates();
}

FrameWindow::~FrameWindow() {
  // The views go first, while the frame they talk to still exists.
  disconnect(mdi_, nullptr, this, nullptr);
  closed_ = true;
  for (auto& [kind, window] : std::map<int, QPointer<QMdiSubWindow>>(windows_))
    if (window) delete window.data();
}

ViewContext FrameWindow::Context() {
  return ViewContext{*this, services_.host, services_.workspace, services_.national, this};
}

// ---------------------------------------------------------------------------
// Menus and bars

QAction* FrameWindow::MakeAction(int command, const QString& text) {
  auto it = actions_.find(command);
  if (it != actions_.end()) return it->second;
  auto* action = new QAction(text, this);
  action->setObjectName(CommandName(command));
  connect(action, &QAction::triggered, this, [this, command] { SendCommand(command); });
  actions_[command] = action;
  return action;
}

QAction* FrameWindow::AddCommand(QMenu* menu, int command, const QString& text,
                                 const QString& key) {
  // The key is only shown: the shortcut tables translate the keys.
  QAction* action = MakeAction(command, key.isEmpty() ? text : text + "\t" + key);
  menu->addAction(action);
  return action;
}

void FrameWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  AddCommand(file, kCmdUsersOptions, tr("&Users Options..."));
  AddCommand(file, kCmdOtherUsers, tr("&Other users..."));
  AddCommand(file, kCmdStartBackground, tr("Start &Background"));
  file->addSeparator();
  AddCommand(file, kCmdImport, tr("&Import..."));
  AddCommand(file, kCmdExport, tr("&Export... "));
  file->addSeparator();
  AddCommand(file, kCmdPrintPreview, tr("Print Pre&view"));
  file->addSeparator();
  AddCommand(file, kCmdExit, tr("E&xit"), tr("Alt+F4"));

  QMenu* view = menuBar()->addMenu(tr("&View"));
  for (const auto& [kind, text] : kViewMenu) {
    QAction* action = AddCommand(view, kind, tr(text));
    action->setIcon(QIcon(FindViewKind(kind)->icon));
    action->setCheckable(true);
  }

  QMenu* tools = menuBar()->addMenu(tr("&Tools"));
  AddCommand(tools, kCmdLink, tr("&Link"))->setIcon(QIcon(":/icons/tool_link.svg"));
  AddCommand(tools, kCmdSearch, tr("&Search..."), tr("F2"))
      ->setIcon(QIcon(":/icons/tool_search.svg"));
  AddCommand(tools, kCmdPrint, tr("&Print"))->setIcon(QIcon(":/icons/tool_print.svg"));
  AddCommand(tools, kCmdPhone, tr("P&hone..."), tr("F3"))->setIcon(QIcon(":/icons/tool_phone.svg"));

  QMenu* options = menuBar()->addMenu(tr("&Options"));
  AddCommand(options, kCmdCalendarOptions, tr("&Calendar..."));
  AddCommand(options, kCmdToDoOptions, tr("&To Do..."));
  AddCommand(options, kCmdPlannerOptions, tr("&Planner..."));
  AddCommand(options, kCmdAddressOptions, tr("&Address Book..."));
  AddCommand(options, kCmdToolsOptions, tr("T&ools..."));
  options->addSeparator();
  AddCommand(options, kCmdGeneralOptions, tr("&General Options..."));

  QMenu* messages = menuBar()->addMenu(tr("&Messages"));
  AddCommand(messages, kCmdSendMessage, tr("&Sending Message"));
  AddCommand(messages, kCmdSavedMessages, tr("S&aved Messages"));
  AddCommand(messages, kCmdMessageOptions, tr("&Options"));

  QMenu* window = menuBar()->addMenu(tr("&Window"));
  AddCommand(window, kCmdArrangeIcons, tr("&Arrange Icons"));
  AddCommand(window, kCmdCloseView, tr("&Close"));

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  AddCommand(help, kCmdHelpContents, tr("&Contents"), tr("F1"));
  AddCommand(help, kCmdContactInfo, tr("Contact &Information"));
}

void FrameWindow::BuildToolBars() {
  view_bar_ = addToolBar(tr("Views"));
  view_bar_->setObjectName("view_selector");
  view_bar_->setMovable(false);
  view_bar_->setIconSize(QSize(28, 28));
  // The selector's buttons are not the menu's entries: the current view's
  // entry is greyed, while its button stays pressed and usable.
  for (const ViewKind& kind : kViewKinds) {
    auto* button = new QToolButton(view_bar_);
    button->setObjectName(QStringLiteral("view_%1").arg(kind.command));
    button->setIcon(QIcon(kind.icon));
    button->setToolTip(Text(kind.child_title));
    button->setCheckable(true);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this,
            [this, command = kind.command] { SendCommand(command); });
    view_bar_->addWidget(button);
    selector_[kind.command] = button;
  }

  tool_bar_ = addToolBar(tr("Tools"));
  tool_bar_->setObjectName("tool_bar");
  tool_bar_->setMovable(false);
  tool_bar_->setIconSize(QSize(24, 24));
  tool_bar_->addAction(actions_.at(kCmdLink));
  tool_bar_->addAction(actions_.at(kCmdSearch));
  tool_bar_->addAction(actions_.at(kCmdPrint));
  tool_bar_->addSeparator();
  // Copy and paste go to the active view's editor.
  tool_bar_->addAction(MakeAction(kCmdCopy, tr("Copy")));
  actions_.at(kCmdCopy)->setIcon(QIcon(":/icons/tool_copy.svg"));
  tool_bar_->addAction(MakeAction(kCmdPaste, tr("Paste")));
  actions_.at(kCmdPaste)->setIcon(QIcon(":/icons/tool_paste.svg"));
  tool_bar_->addSeparator();
  tool_bar_->addAction(actions_.at(kCmdPhone));
  // The help button shows the current view's help menu (F1 opens the
  // contents).
  auto* help = new QAction(QIcon(":/icons/tool_help.svg"), tr("Help"), this);
  help->setObjectName(CommandName(kCmdHelp));
  connect(help, &QAction::triggered, this, &FrameWindow::ShowHelpMenu);
  tool_bar_->addAction(help);
}

// ---------------------------------------------------------------------------
// Routing

void FrameWindow::SendCommand(int command, int param) {
  if (IsFrameCommand(command) && HandleFrameCommand(command, param)) return;
  if (OrganizerView* view = active_view()) {
    view->HandleCommand(command, param);
    return;
  }
  emit CommandUnhandled(command, param);
}

void FrameWindow::PostCommand(int command, int param) {
  QTimer::singleShot(0, this, [this, command, param] { SendCommand(command, param); });
}

void FrameWindow::Broadcast(int command, int param) {
  std::vector<QPointer<OrganizerView>> views;
  for (auto& [kind, window] : windows_)
    if (OrganizerView* v = view(kind)) views.emplace_back(v);
  for (const QPointer<OrganizerView>& v : views)
    if (v) v->HandleCommand(command, param);
}

bool FrameWindow::RunRegistered(int command, int param) {
  const CommandHandler* handler = services_.registry.FindCommand(command);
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
      services_.host.OpenHelp(kMainHelpFile, "");
      return true;
    case kCmdGeneralOptions:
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
      RunRegistered(command, param);
      if (OrganizerView* address = view(kViewAddressBook)) address->HandleCommand(kCmdRefresh, 0);
      return true;
    case kCmdLink:
      // The link builder refuses a second start itself; without it, a beep.
      if (!RunRegistered(command, param)) services_.host.Beep();
      return true;
    case kCmdPhone:
      if (IsActive(kViewAddressBook)) return false;  // the view dials
      RunRegistered(command, param);
      return true;
    case kCmdPrint:
      if (IsActive(kViewReports)) {
        PostCommand(kCmdReportsPrint, 0);
        return true;
      }
      RunRegistered(kCmdPrintPreview, param);
      return true;
    case kCmdContactInfo:
      ShowContactInfo();
      return true;
    default:
      RunRegistered(command, param);
      return true;
  }
}

// ---------------------------------------------------------------------------
// Views

OrganizerView* FrameWindow::view(int kind) const {
  auto it = windows_.find(kind);
  if (it == windows_.end() || !it->second) return nullptr;
  return qobject_cast<OrganizerView*>(it->second->widget());
}

OrganizerView* FrameWindow::active_view() const {
  QMdiSubWindow* window = mdi_->currentSubWindow();
  return window == nullptr ? nullptr : qobject_cast<OrganizerView*>(window->widget());
}

bool FrameWindow::IsActive(int kind) const {
  OrganizerView* open = view(kind);
  return open != nullptr && open == active_view();
}

QAction* FrameWindow::action(int command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

void FrameWindow::OpenView(int kind) {
  const ViewKind* info = FindViewKind(kind);
  QMdiSubWindow* window = windows_[kind];
  if (window == nullptr) {
    const ViewFactory* factory = services_.registry.FindView(kind);
    if (factory == nullptr) return;
    OrganizerView* created = (*factory)(Context());
    if (created == nullptr) return;
    window = mdi_->addSubWindow(created);
    window->setObjectName(info->window_class);
    window->setWindowTitle(Text(info->child_title));
    window->setWindowIcon(QIcon(info->icon));
    window->setAttribute(Qt::WA_DeleteOnClose);
    windows_[kind] = window;
    // The view-closed notification: the slot empties when the view goes.
    connect(window, &QObject::destroyed, this, [this, kind] { ViewClosed(kind); });
  }
  band_->ShowView(*info);
  window->showMaximized();
  mdi_->setActiveSubWindow(window);
  window->widget()->update();
  MakeCurrent(kind);
  // The help menu shows itself a second after each opening.
  help_timer_->start(kHelpTimerMs);
}

void FrameWindow::ViewActivated(QMdiSubWindow* window) {
  if (window == nullptr) return;
  for (const auto& [kind, w] : windows_) {
    if (w != window) continue;
    band_->ShowView(*FindViewKind(kind));
    MakeCurrent(kind);
    return;
  }
}

void FrameWindow::MakeCurrent(int kind) {
  current_view_ = kind;
  ApplyShortcutTable(kind);
  UpdateCommandStates();
}

void FrameWindow::ViewClosed(int kind) {
  windows_.erase(kind);
  if (closed_) return;
  if (QMdiSubWindow* next = mdi_->currentSubWindow()) ViewActivated(next);
  UpdateCommandStates();
}

void FrameWindow::ApplyShortcutTable(int kind) {
  const ViewKind* info = FindViewKind(kind);
  // The Reminder has no table of its own: the one in force stays.
  if (info == nullptr || info->shortcut_table == nullptr) return;
  ShortcutTable table = CommonShortcuts(*info);
  if (OrganizerView* v = view(kind)) {
    ShortcutTable extra = v->ExtraShortcuts();
    table.insert(table.end(), extra.begin(), extra.end());
  }
  // The shortcuts are kept and given new keys: this runs while a view is
  // activated, possibly in the middle of the frame showing its children, so
  // none of them may be deleted here.
  while (shortcuts_.size() < table.size()) {
    auto* shortcut = new QShortcut(this);
    shortcut->setContext(Qt::WindowShortcut);
    const size_t index = shortcuts_.size();
    connect(shortcut, &QShortcut::activated, this, [this, index] {
      if (index < shortcut_commands_.size()) TriggerShortcut(shortcut_commands_[index]);
    });
    shortcuts_.push_back(shortcut);
  }
  shortcut_commands_.clear();
  for (size_t i = 0; i < shortcuts_.size(); ++i) {
    if (i < table.size()) {
      shortcuts_[i]->setKey(QKeySequence(table[i].key));
      shortcuts_[i]->setEnabled(true);
      shortcut_commands_.push_back(table[i].command);
    } else {
      shortcuts_[i]->setKey(QKeySequence());
      shortcuts_[i]->setEnabled(false);
    }
  }
}

void FrameWindow::TriggerShortcut(int command) {
  // A key whose menu entry is disabled does nothing.
  if (QAction* entry = action(command); entry != nullptr && !entry->isEnabled()) return;
  SendCommand(command);
}

void FrameWindow::UpdateCommandStates() {
  const ViewKind* current = FindViewKind(current_view_);
  for (const ViewKind& kind : kViewKinds) {
    QAction* entry = actions_.at(kind.command);
    entry->setChecked(kind.command == current_view_ && view(kind.command) != nullptr);
    entry->setEnabled(services_.registry.FindView(kind.command) != nullptr &&
                      !(kind.command == current_view_ && view(kind.command) != nullptr));
    QToolButton* button = selector_.at(kind.command);
    button->setEnabled(services_.registry.FindView(kind.command) != nullptr);
    button->setChecked(entry->isChecked());
  }
  for (int command : kModuleCommands)
    actions_.at(command)->setEnabled(services_.registry.FindCommand(command) != nullptr);
  actions_.at(kCmdLink)->setEnabled(current->link &&
                                    services_.registry.FindCommand(kCmdLink) != nullptr);
  actions_.at(kCmdSearch)->setEnabled(current->search);
  actions_.at(kCmdPrint)->setEnabled(
      current->print &&
      (IsActive(kViewReports) || services_.registry.FindCommand(kCmdPrintPreview) != nullptr));
  actions_.at(kCmdPhone)->setEnabled(IsActive(kViewAddressBook) ||
                                     services_.registry.FindCommand(kCmdPhone) != nullptr);
  actions_.at(kCmdGeneralOptions)->setEnabled(services_.settings != nullptr);
  actions_.at(kCmdUsersOptions)->setEnabled(services_.workspace != nullptr);
  const bool any_view = mdi_->currentSubWindow() != nullptr;
  actions_.at(kCmdCloseView)->setEnabled(any_view);
  actions_.at(kCmdCopy)->setEnabled(any_view);
  actions_.at(kCmdPaste)->setEnabled(any_view);
}

void FrameWindow::ArrangeIcons() {
  // Minimised views line up along the bottom of the client area.
  int x = 0;
  for (QMdiSubWindow* window : mdi_->subWindowList()) {
    if (!window->isMinimized()) continue;
    window->move(x, mdi_->viewport()->height() - window->height());
    x += window->width();
  }
}

void FrameWindow::ShowHelpMenu() {
  QPoint where = mapToGlobal(QPoint(0, 0));
  QAction* help = nullptr;
  for (QAction* a : tool_bar_->actions())
    if (a->objectName() == CommandName(kCmdHelp)) help = a;
  if (QWidget* button = help == nullptr ? nullptr : tool_bar_->widgetForAction(help))
    where = button->mapToGlobal(QPoint(0, button->height()));
  help_menu_->Show(current_view_, where);
}

// ---------------------------------------------------------------------------
// Frame commands

void FrameWindow::OtherUsers() {
  // A second copy without the splash; this one closes once it is on its way.
  const std::string program = QCoreApplication::applicationFilePath().toStdString();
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
  if (!services_.host.StartProgram(kReminderProgram, {})) {
    services_.host.Inform(0, kReminderMissingText);
    return;
  }
  actions_.at(kCmdStartBackground)->setEnabled(false);
}

void FrameWindow::ShowContactInfo() {
  QDialog dialog(this);
  dialog.setObjectName("dlg_ContactInfo");
  dialog.setWindowTitle(tr("Contact Information"));
  auto* icon = new QLabel(&dialog);
  icon->setPixmap(QIcon(":/icons/app_icon.svg").pixmap(48, 48));
  auto* text =
      new QLabel(tr("<b>Tarvok 2.0</b><br>Your personal organizer.<br><br>"
                    "Questions and suggestions are welcome through the project's issue tracker."),
                 &dialog);
  text->setWordWrap(true);
  text->setFixedWidth(280);
  auto* ok = new QPushButton(tr("OK"), &dialog);
  SetControlId(ok, 1);
  connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addWidget(text);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(row);
  layout->addWidget(ok, 0, Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  dialog.exec();
}

// ---------------------------------------------------------------------------
// Timers

bool FrameWindow::StartMainTick() {
  main_tick_->start();
  return main_tick_->isActive();
}

void FrameWindow::MainTick() {
  // Stopped while its work runs, so ticks never nest (an alarm box may stay
  // open for long).
  main_tick_->stop();
  QPointer<FrameWindow> self(this);
  for (const TickHook& hook : services_.registry.tick_hooks()) {
    hook(Context());
    if (!self || closed_) return;
  }
  main_tick_->start();
}

void FrameWindow::HelpTimerFired() {
  help_timer_->stop();
  // Not over a message or a dialog: the menu waits until it is gone.
  if (QApplication::activeModalWidget() != nullptr) {
    help_timer_->start();
    return;
  }
  if (services_.settings != nullptr && services_.settings->HelpMenuAutoShow()) ShowHelpMenu();
}

// ---------------------------------------------------------------------------
// Shutdown

void FrameWindow::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  closed_ = true;
  // 1. The frame's placement and whether the active view was maximised.
  if (services_.settings != nullptr) {
    FramePlacement placement;
    placement.state = isMinimized()   ? FramePlacement::State::kMinimised
                      : isMaximized() ? FramePlacement::State::kMaximised
                                      : FramePlacement::State::kNormal;
    const QRect rect = geometry();
    placement.left = rect.left();
    placement.top = rect.top();
    placement.right = rect.left() + rect.width();
    placement.bottom = rect.top() + rect.height();
    services_.settings->SaveFramePlacement(placement);
    QMdiSubWindow* active = mdi_->currentSubWindow();
    services_.settings->SaveChildZoom(active != nullptr && active->isMaximized());
  }
  // 2. The active view saves what it holds.
  SendCommand(kCmdSave, 0);
  // The views go before the data they show is closed.
  help_timer_->stop();
  main_tick_->stop();
  for (auto& [kind, window] : std::map<int, QPointer<QMdiSubWindow>>(windows_))
    if (window) delete window.data();
  // 4, 5. The data, the run marker, the last date and time, the help.
  if (shutdown_) shutdown_();
  event->accept();
  emit Closed();
}

}  // namespace tarvok
