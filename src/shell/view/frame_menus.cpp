/*
 * Describes the frame's seven menus as one constant table and turns that table into a QMenuBar.
 * FrameMenuTable hands out the table. BuildMenuBar walks it in order: each kMenu entry opens a new
 * menu, and that menu takes every following entry until the next kMenu. Each command and view
 * entry gets its QAction from CommandActions, so a tool bar built afterwards can reuse the action
 * of the same command. The enabled and checked states are left for the frame to set.
 */
#include "shell/view/frame_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include "shell/view/command_actions.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"

namespace tarvok {
namespace {

using K = MenuEntry::Kind;

// Order matters here. The bar shows the menus, and each menu shows its entries, in table order,
// and every non-menu entry belongs to the nearest kMenu above it. For kView entries the number is
// a view number, and their icon comes from the view table, not from the icon field.
constexpr MenuEntry kFrameMenus[] = {
    {K::kMenu, 0, "&File"},
    {K::kCommand, kCmdUsersOptions, "&Users Options..."},
    {K::kCommand, kCmdOtherUsers, "&Other users..."},
    {K::kCommand, kCmdStartBackground, "Start &Background"},
    {K::kSeparator},
    {K::kCommand, kCmdImport, "&Import..."},
    {K::kCommand, kCmdExport, "&Export... "},
    {K::kSeparator},
    {K::kCommand, kCmdPrintPreview, "Print Pre&view"},
    {K::kSeparator},
    {K::kCommand, kCmdExit, "E&xit", "Alt+F4"},

    {K::kMenu, 0, "&View"},
    {K::kView, kViewCalendar, "&Calendar"},
    {K::kView, kViewToDo, "&To Do"},
    {K::kView, kViewAnniversary, "&Anniversary"},
    {K::kView, kViewPlanner, "&Planner"},
    {K::kView, kViewAddressBook, "A&ddress Book"},
    {K::kView, kViewNotes, "&Notes"},
    {K::kView, kViewReports, "&Reports"},
    {K::kView, kViewLinkManager, "&Link Manager"},
    {K::kView, kViewReminder, "R&eminder"},

    {K::kMenu, 0, "&Tools"},
    {K::kCommand, kCmdLink, "&Link", nullptr, ":/icons/tool_link.svg"},
    {K::kCommand, kCmdSearch, "&Search...", "F2", ":/icons/tool_search.svg"},
    {K::kCommand, kCmdPrint, "&Print", nullptr, ":/icons/tool_print.svg"},
    {K::kCommand, kCmdPhone, "P&hone...", "F3", ":/icons/tool_phone.svg"},

    {K::kMenu, 0, "&Options"},
    {K::kCommand, kCmdCalendarOptions, "&Calendar..."},
    {K::kCommand, kCmdToDoOptions, "&To Do..."},
    {K::kCommand, kCmdPlannerOptions, "&Planner..."},
    {K::kCommand, kCmdAddressOptions, "&Address Book..."},
    {K::kCommand, kCmdToolsOptions, "T&ools..."},
    {K::kSeparator},
    {K::kCommand, kCmdGeneralOptions, "&General Options..."},

    {K::kMenu, 0, "&Messages"},
    {K::kCommand, kCmdSendMessage, "&Sending Message"},
    {K::kCommand, kCmdSavedMessages, "S&aved Messages"},
    {K::kCommand, kCmdMessageOptions, "&Options"},

    {K::kMenu, 0, "&Window"},
    {K::kCommand, kCmdArrangeIcons, "&Arrange Icons"},
    {K::kCommand, kCmdCloseView, "&Close"},

    {K::kMenu, 0, "&Help"},
    {K::kCommand, kCmdHelpContents, "&Contents", "F1"},
    {K::kCommand, kCmdContactInfo, "Contact &Information"},
};

// The texts keep the frame's translation context.
QString Tr(const char* text) { return QCoreApplication::translate("tarvok::FrameWindow", text); }

}  // namespace

// The span views the static array, so it stays valid for as long as the program runs.
std::span<const MenuEntry> FrameMenuTable() { return kFrameMenus; }

void BuildMenuBar(std::span<const MenuEntry> table, QMenuBar* bar, CommandActions& actions) {
  // Stays null until the first kMenu entry; while it is null, entries are dropped without being
  // added anywhere.
  QMenu* menu = nullptr;
  for (const MenuEntry& entry : table) {
    if (entry.kind == K::kMenu) {
      menu = bar->addMenu(Tr(entry.text));
      continue;
    }
    if (menu == nullptr) continue;  // an entry before the first menu
    if (entry.kind == K::kSeparator) {
      menu->addSeparator();
      continue;
    }
    // Text and key are translated separately and joined by a tab, which QMenu shows as a
    // right-hand column. For example, "E&xit" with "Alt+F4" becomes "E&xit\tAlt+F4". Nothing here
    // calls setShortcut.
    const QString text =
        entry.key == nullptr ? Tr(entry.text) : Tr(entry.text) + "\t" + Tr(entry.key);
    // The same number used later by a tool bar, as the header describes, gets this action back
    // rather than a new one.
    QAction* action = actions.Make(entry.command, text);
    menu->addAction(action);
    // View entries are checkable so the frame can tick the open current view. Their own icon field
    // is never read.
    if (entry.kind == K::kView) {
      // When FindViewKind knows no such view, the entry stays without an icon.
      if (const ViewKind* view = FindViewKind(entry.command)) action->setIcon(QIcon(view->icon));
      action->setCheckable(true);
    } else if (entry.icon != nullptr) {
      // Only command entries with an icon path get one; in this table that is just the four Tools
      // entries.
      action->setIcon(QIcon(entry.icon));
    }
  }
}

}  // namespace tarvok
