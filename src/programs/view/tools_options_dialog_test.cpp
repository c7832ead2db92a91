/*
 * Tests the Tools Options dialog and the Tools menu against a settings file holding three programs
 * numbered 1, 2 and 4. The fixture writes these programs into a temporary file, reads them through
 * UserPrograms and records the host's messages in a ScriptedHost. The tests install fixed answers
 * with set_name_asker and set_file_picker and call the button handlers directly. They then check
 * both the stored programs and what the dialog shows.
 */
#include "programs/view/tools_options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include "programs/view/tools_menu.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

class ToolsOptionsTest : public ::testing::Test {
 protected:
  ToolsOptionsTest() : file_(dir_.File("user.mli")), programs_(file_) {
    // The first name is padded with blanks so the tests see it shown trimmed; number 3 is left
    // free for the new-item test.
    EXPECT_TRUE(file_.WriteAll(kUserProgramSection, {{"1_name", "Paint Brush       "},
                                                     {"1", "pbrush.exe"},
                                                     {"2_name", "Word Pad"},
                                                     {"2", "write.exe"},
                                                     {"4_name", "Web"},
                                                     {"4", "www.example.org"},
                                                     {"4_www", "1"}}));
  }

  std::vector<QString> Rows(const ToolsOptionsDialog& dialog) const {
    std::vector<QString> rows;
    for (int row = 0; row < dialog.list()->count(); ++row)
      rows.push_back(dialog.list()->item(row)->text());
    return rows;
  }

  TempDir dir_;
  ProfileFile file_;
  UserPrograms programs_;
  ScriptedHost host_;
};

TEST_F(ToolsOptionsTest, SelectingFillsTheFieldsAndConfirmWritesThem) {
  ToolsOptionsDialog dialog(programs_, host_);
  // Each row: the name, blanks and the number.
  const std::vector<QString> rows = Rows(dialog);
  ASSERT_EQ(rows.size(), 3u);
  // A row is a name ending in a non-blank, at least one blank and the number. The count of blanks
  // depends on the font, so only their presence is checked.
  const QRegularExpression row("^(.*\\S) +(\\d+)$");
  const std::pair<const char*, const char*> expected[] = {
      {"Paint Brush", "1"}, {"Word Pad", "2"}, {"Web", "4"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const QRegularExpressionMatch match = row.match(rows[i]);
    ASSERT_TRUE(match.hasMatch()) << rows[i].toStdString();
    EXPECT_EQ(match.captured(1), expected[i].first);
    EXPECT_EQ(match.captured(2), expected[i].second);
  }
  // A fresh dialog has nothing selected, so the fields are disabled.
  EXPECT_FALSE(dialog.target_edit()->isEnabled());  // nothing selected yet

  dialog.SelectNumber(4);
  EXPECT_EQ(dialog.name_edit()->text(), "Web");
  EXPECT_EQ(dialog.target_edit()->text(), "www.example.org");
  EXPECT_TRUE(dialog.www_box()->isChecked());
  EXPECT_TRUE(dialog.findChild<QPushButton*>("confirm")->isEnabled());

  dialog.set_file_picker([](QWidget*) { return std::string("/opt/My Tools/it's.sh"); });
  dialog.Browse();
  // CommandLineWord escapes the blank and the single quote with a backslash each.
  EXPECT_EQ(dialog.target_edit()->text(), "/opt/My\\ Tools/it\\'s.sh");
  dialog.name_edit()->setText("My tool");
  dialog.www_box()->setChecked(false);
  dialog.Confirm();
  // Confirm stores the fields as edited, including the cleared Web Page box.
  EXPECT_EQ(*programs_.Find(4), (UserProgram{4, "My tool", "/opt/My\\ Tools/it\\'s.sh", false}));
  EXPECT_EQ(dialog.selected_number(), 4);  // reselected after the refresh
  EXPECT_TRUE(host_.messages().empty());
}

TEST_F(ToolsOptionsTest, NewItemsTakeTheLowestFreeNumberAndDeletingAsksFirst) {
  ToolsOptionsDialog dialog(programs_, host_);
  dialog.set_name_asker([](QWidget*) { return std::optional<std::string>("Editor"); });
  dialog.NewItem();
  // 3 is the lowest number missing from 1, 2 and 4.
  EXPECT_EQ(dialog.selected_number(), 3);
  EXPECT_EQ(*programs_.Find(3), (UserProgram{3, "Editor", "", false}));

  dialog.set_name_asker([](QWidget*) { return std::optional<std::string>(); });
  dialog.NewItem();  // cancelled
  // Four programs remain: the three written plus Editor.
  EXPECT_EQ(programs_.List()->size(), 4u);

  dialog.SelectNumber(2);
  // The first answer is no, so program 2 survives; the second answer is yes.
  host_.AnswerNext(false);
  dialog.DeleteItem();
  EXPECT_TRUE(programs_.Find(2).has_value());
  host_.AnswerNext(true);
  dialog.DeleteItem();
  EXPECT_FALSE(programs_.Find(2).has_value());
  // The delete question is put once per DeleteItem call, whatever the answer.
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{1142, 1142}));
  // After a deletion nothing is selected and the fields are cleared.
  EXPECT_EQ(dialog.selected_number(), 0);
  EXPECT_TRUE(dialog.name_edit()->text().isEmpty());

  // All 49 in use: told, nothing added.
  for (int n = 1; n <= 49; ++n)
    ASSERT_TRUE(file_.Write(kUserProgramSection, std::to_string(n) + "_name", "x"));
  // The file now names programs 1 to 49, so Add finds no free number.
  dialog.set_name_asker([](QWidget*) { return std::optional<std::string>("Fiftieth"); });
  host_.ClearMessages();
  dialog.NewItem();
  EXPECT_EQ(programs_.List()->size(), 49u);
  ASSERT_EQ(host_.messages().size(), 1u);
  EXPECT_EQ(host_.messages()[0].text, "All 49 places of the Tools menu are in use.");
}

TEST_F(ToolsOptionsTest, TheToolsMenuListsTheItemsInNumberOrderThenNewEdit) {
  std::vector<int> started;
  int edits = 0;
  QWidget parent;
  QMenu* menu = BuildToolsMenu(*programs_.List(), [&](int n) { started.push_back(n); },
                               [&] { ++edits; }, &parent);
  std::vector<QString> texts;
  for (QAction* action : menu->actions()) texts.push_back(action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(texts, (std::vector<QString>{"Paint Brush", "Word Pad", "Web", "-", "New/Edit Item"}));
  // cmd_4 picks the Web entry by its program number, not by its row.
  menu->findChild<QAction*>("cmd_4")->trigger();
  // The last action is New/Edit Item, after the separator.
  menu->actions().back()->trigger();
  EXPECT_EQ(started, std::vector<int>{4});
  EXPECT_EQ(edits, 1);
}

}  // namespace
}  // namespace tarvok
