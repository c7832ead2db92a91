/*
 * Checks how the index parses and falls back, that the help window shows real pages for every
 * topic the program opens, that Esc hides it, and which views have a help menu. All but the first
 * test read the real :/help resource.
 */
#include "shell/view/help_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTextBrowser>

#include "common/string_ids.h"
#include "common/string_table.h"
#include "shell/view/help_menu.h"

namespace tarvok {
namespace {

TEST(HelpTopicsTest, ResolvesByFileWithoutCaseAndFallsBackToContents) {
  // The index mixes a contents line, a CRLF line, an anchored page, a second file and a line
  // without tabs, which Parse skips.
  const HelpTopics topics = HelpTopics::Parse(
      "tarvok.hlp\t\tindex.html\n"
      "tarvok.hlp\tMini Calendar\ttarvok/mini-calendar.html\r\n"
      "tarvok.hlp\tPriorities\ttarvok/todo.html#priorities\n"
      "back.hlp\t\tback/background.html\n"
      "broken line without tabs\n");
  struct Case {
    const char* file;
    const char* key;
    const char* page;
    bool found;  // the index lists the key itself
  };
  // found is false for an unlisted key even when Resolve still gives a contents page. For
  // "nothing.hlp" with an empty key, Find has no entry and Resolve gives index.html.
  const Case cases[] = {
      {"tarvok.hlp", "Mini Calendar", "tarvok/mini-calendar.html", true},
      {"TARVOK.HLP>sec", "Mini Calendar", "tarvok/mini-calendar.html", true},
      {"tarvok.hlp", "Priorities", "tarvok/todo.html#priorities", true},
      {"tarvok.hlp", "mini calendar", "index.html", false},  // keys keep their case
      {"Back.hlp", "Unknown", "back/background.html", false},
      {"Back.hlp", "", "back/background.html", true},
      {"nothing.hlp", "Anything", "index.html", false},
      {"nothing.hlp", "", "index.html", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.key);
    EXPECT_EQ(topics.Resolve(c.file, c.key), c.page);
    EXPECT_EQ(topics.Find(c.file, c.key).has_value(), c.found);
  }
}

TEST(HelpWindowTest, OpensOurTopicsByFileAndKeyAndSaysWhenOneIsMissing) {
  HelpWindow window;
  window.Open("Getstart.hlp", "Getstart (1)");
  EXPECT_EQ(window.current_page(), "getstart/getstart-1.html");
  EXPECT_TRUE(window.topic_found());
  EXPECT_TRUE(window.isVisible());
  window.Open("tarvok.hlp", "Mini Calendar");
  EXPECT_EQ(window.current_page(), "tarvok/mini-calendar.html");
  EXPECT_TRUE(window.topic_found());
  // Empty plain text would mean the browser loaded nothing for the page.
  EXPECT_FALSE(window.findChild<QTextBrowser*>()->toPlainText().isEmpty());
  window.Open("tarvok.hlp", "No such key");
  EXPECT_EQ(window.current_page(), "index.html");
  EXPECT_FALSE(window.topic_found());
  // Open sets topic_found_ anew each time, so a found topic after a miss reads true again.
  window.Open("tarvok.hlp", "Mini Calendar");
  EXPECT_TRUE(window.topic_found());
}

TEST(HelpWindowTest, EscapePutsItAway) {
  HelpWindow window;
  window.Open("tarvok.hlp", "Mini Calendar");
  ASSERT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

// Every topic the organizer asks for has a page of its own: a missing one
// would silently show the contents instead.
TEST(HelpWindowTest, EveryTopicTheProgramAsksForHasItsPage) {
  HelpWindow window;
  // A topic passes only if its index line exists, its page is in the resource, and the browser
  // shows text for it.
  auto expect_page = [&window](const std::string& file, const std::string& key) {
    window.Open(file, key);
    EXPECT_TRUE(window.topic_found()) << file << " \"" << key << "\"";
    EXPECT_FALSE(window.findChild<QTextBrowser*>()->toPlainText().isEmpty()) << key;
  };
  // The help menu of every view.
  for (int view : {130, 149, 150, 151, 152, 153, 154, 301, 302}) {
    for (const HelpMenuItem& item : HelpMenuItems(view)) {
      // Separators (command 0) have no key and are skipped.
      if (item.command != 0) expect_page("tarvok.hlp>sec", HelpMenuKey(item.command));
    }
  }
  // The Help buttons of the dialogs and the users dialog's Getting Started.
  const std::pair<const char*, std::string> asked[] = {
      {"tarvok.hlp", ""},  // Contents
      {"tarvok.hlp", std::string(String(kStrHelpMiniCalendar))},
      {"tarvok.hlp", std::string(String(kStrHelpGeneralOptions))},
      {"tarvok.hlp", std::string(String(kStrHelpUsers))},
      {"tarvok.hlp", std::string(String(kStrHelpAddressTypes))},
      {"tarvok.hlp", std::string(String(kStrHelpPictures))},
      {"tarvok.hlp", "Planner Options"},
      {"tarvok.hlp", "Mini Editor"},
      {"getstart.hlp", std::string(String(kStrHelpGetStarted))},
      {"Back.hlp", "Background"},
      {"Whatis.hlp", "Tarvok"},
      {"tarvok.hlp", "links"},
  };
  for (const auto& [file, key] : asked) expect_page(file, key);
}

TEST(HelpMenuTest, TheViewsOfTheOrganizerHaveTheirMenus) {
  // The views the organizer has today; a view that is still to come has no
  // menu (and no pages) until it comes.
  for (int view : {130, 150, 151, 152, 153, 154, 301, 302})
    EXPECT_FALSE(HelpMenuItems(view).empty()) << view;
  // 149 is the one view in the list above with no menu, and 155 is not in that list.
  for (int view : {149, 155}) EXPECT_TRUE(HelpMenuItems(view).empty()) << view;
  EXPECT_EQ(HelpMenuKey(2000), "Calendar section");
  EXPECT_EQ(HelpMenuKey(2061), "Link Project");
}

}  // namespace
}  // namespace tarvok
