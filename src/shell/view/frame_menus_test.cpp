/*
 * Checks that BuildMenuBar turns the frame's table into a bar whose menus and entries match it.
 * Entries are compared by object name, which the checks expect to be "cmd_" plus the command
 * number. This pins the table's command order, with separators shown as empty names. A second test
 * checks that asking again for a command the menus made returns the same action.
 */
#include "shell/view/frame_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <memory>
#include <vector>

#include "shell/view/command_actions.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"

namespace tarvok {
namespace {

// The entries of one menu as their object names ("" for a separator).
std::vector<QString> Entries(QMenu* menu) {
  // Separators become an empty string, so their positions are checked along with the entries.
  std::vector<QString> names;
  for (QAction* action : menu->actions())
    names.push_back(action->isSeparator() ? QString() : action->objectName());
  return names;
}

TEST(FrameMenusTest, TheBarHoldsTheTablesMenusAndEntriesByCommandNumber) {
  QObject owner;
  std::vector<int> sent;
  // Every triggered action reports its number into sent, which the last check compares.
  CommandActions actions(&owner, [&](int command) { sent.push_back(command); });
  QMenuBar bar;
  BuildMenuBar(FrameMenuTable(), &bar, actions);

  const QList<QAction*> menus = bar.actions();
  // Seven kMenu entries give seven top-level actions, and each one holds its QMenu through menu().
  ASSERT_EQ(menus.size(), 7);
  std::vector<QString> titles;
  for (QAction* menu : menus) titles.push_back(menu->text());
  // With no translator loaded, Tr returns the source text, so titles are compared untranslated.
  EXPECT_EQ(titles, (std::vector<QString>{"&File", "&View", "&Tools", "&Options", "&Messages",
                                          "&Window", "&Help"}));

  // Index 1, the View menu, is skipped here and checked below against kViewKinds.
  EXPECT_EQ(Entries(menus[0]->menu()),
            (std::vector<QString>{"cmd_119", "cmd_121", "cmd_137", "", "cmd_1055", "cmd_1056", "",
                                  "cmd_1057", "", "cmd_105"}));
  EXPECT_EQ(Entries(menus[2]->menu()),
            (std::vector<QString>{"cmd_156", "cmd_173", "cmd_174", "cmd_171"}));
  EXPECT_EQ(Entries(menus[3]->menu()), (std::vector<QString>{"cmd_109", "cmd_110", "cmd_111",
                                                             "cmd_112", "cmd_114", "", "cmd_117"}));
  EXPECT_EQ(Entries(menus[4]->menu()), (std::vector<QString>{"cmd_131", "cmd_132", "cmd_133"}));
  EXPECT_EQ(Entries(menus[5]->menu()), (std::vector<QString>{"cmd_102", "cmd_104"}));
  EXPECT_EQ(Entries(menus[6]->menu()), (std::vector<QString>{"cmd_108", "cmd_1060"}));

  // The View menu: the nine views in the selector's order, checkable, with
  // the selector's icons.
  const QList<QAction*> views = menus[1]->menu()->actions();
  // Equal sizes plus the per-index checks mean the View menu and kViewKinds must list the same
  // views in the same order.
  ASSERT_EQ(views.size(), static_cast<qsizetype>(kViewKinds.size()));
  for (size_t i = 0; i < kViewKinds.size(); ++i) {
    // Names the failing view's number in the failure output.
    SCOPED_TRACE(kViewKinds[i].command);
    EXPECT_EQ(views[i]->objectName(), QStringLiteral("cmd_%1").arg(kViewKinds[i].command));
    EXPECT_TRUE(views[i]->isCheckable());
    EXPECT_FALSE(views[i]->icon().isNull());
  }

  // Keys are shown after a tab; the builder leaves every entry enabled and
  // the frame decides.
  EXPECT_EQ(actions.at(kCmdExit)->text(), "E&xit\tAlt+F4");
  // A key goes after a tab, while Link has no key and keeps its bare text; Link is a command
  // entry, so it is not checkable.
  EXPECT_EQ(actions.at(kCmdSearch)->text(), "&Search...\tF2");
  EXPECT_EQ(actions.at(kCmdLink)->text(), "&Link");
  EXPECT_FALSE(actions.at(kCmdLink)->isCheckable());
  // Nothing here registers a module, yet the entry is enabled: the builder sets no states.
  EXPECT_TRUE(actions.at(kCmdMessageOptions)->isEnabled());

  // An entry sends its own number.
  actions.at(kCmdArrangeIcons)->trigger();
  // A view entry goes through the same callback as a command and sends its view number.
  actions.at(kViewPlanner)->trigger();
  EXPECT_EQ(sent, (std::vector<int>{kCmdArrangeIcons, kViewPlanner}));
}

TEST(FrameMenusTest, AnEntryAndAButtonOfOneCommandShareItsAction) {
  QObject owner;
  CommandActions actions(&owner, [](int) {});
  QMenuBar bar;
  BuildMenuBar(FrameMenuTable(), &bar, actions);
  QAction* print = actions.Find(kCmdPrint);
  ASSERT_NE(print, nullptr);
  // Make for a command that already has an action returns that action and keeps its first text.
  EXPECT_EQ(actions.Make(kCmdPrint, "Other text"), print);
  EXPECT_EQ(print->text(), "&Print");
  // Copy has no menu entry, so no action exists for it until AddToolBar makes one.
  EXPECT_EQ(actions.Find(kCmdCopy), nullptr);  // not an entry: the tool bar makes it
}

}  // namespace
}  // namespace tarvok
