#include "shell/view/help_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTextBrowser>

#include "shell/view/help_menu.h"

namespace tarvok {
namespace {

TEST(HelpTopicsTest, ResolvesByFileWithoutCaseAndFallsBackToContents) {
  const HelpTopics topics = HelpTopics::Parse(
      "tarvok.hlp\t\tindex.html\n"
      "tarvok.hlp\tMini Calendar\ttarvok/mini-calendar.html\r\n"
      "back.hlp\t\tback/background.html\n"
      "broken line without tabs\n");
  struct Case {
    const char* file;
    const char* key;
    const char* page;
  };
  const Case cases[] = {
      {"tarvok.hlp", "Mini Calendar", "tarvok/mini-calendar.html"},
      {"TARVOK.HLP>sec", "Mini Calendar", "tarvok/mini-calendar.html"},
      {"tarvok.hlp", "mini calendar", "index.html"},  // keys keep their case
      {"Back.hlp", "Unknown", "back/background.html"},
      {"Back.hlp", "", "back/background.html"},
      {"nothing.hlp", "Anything", "index.html"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(topics.Resolve(c.file, c.key), c.page) << c.file << " " << c.key;
}

TEST(HelpWindowTest, OpensOurTopicsByFileAndKey) {
  HelpWindow window;
  window.Open("Getstart.hlp", "Getstart (1)");
  EXPECT_EQ(window.current_page(), "getstart/getstart-1.html");
  EXPECT_TRUE(window.isVisible());
  window.Open("tarvok.hlp", "Mini Calendar");
  EXPECT_EQ(window.current_page(), "tarvok/mini-calendar.html");
  EXPECT_FALSE(window.findChild<QTextBrowser*>()->toPlainText().isEmpty());
  window.Open("tarvok.hlp", "No such key");
  EXPECT_EQ(window.current_page(), "index.html");
}

TEST(HelpWindowTest, EscapePutsItAway) {
  HelpWindow window;
  window.Open("tarvok.hlp", "Mini Calendar");
  ASSERT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST(HelpMenuTest, EveryTopicOfEveryViewHasAKeyThatOpensAPage) {
  QFile index(":/help/topics.tsv");
  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  const HelpTopics topics = HelpTopics::Parse(index.readAll().toStdString());
  for (int view : {130, 149, 150, 151, 152, 153, 154, 301, 302}) {
    const std::vector<HelpMenuItem> items = HelpMenuItems(view);
    ASSERT_FALSE(items.empty()) << view;
    for (const HelpMenuItem& item : items) {
      if (item.command == 0) continue;
      EXPECT_FALSE(HelpMenuKey(item.command).empty()) << item.command;
      EXPECT_TRUE(QFile::exists(QString::fromStdString(
          ":/help/" + topics.Resolve("tarvok.hlp>sec", HelpMenuKey(item.command)))));
    }
  }
  EXPECT_EQ(HelpMenuKey(2000), "Calendar section");
  EXPECT_EQ(HelpMenuKey(2061), "Link Project");
  EXPECT_TRUE(HelpMenuItems(155).empty());
}

}  // namespace
}  // namespace tarvok
