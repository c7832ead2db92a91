// The Notes view and the Mini Editor on a temporary workspace, offscreen.
#include "notes/view/notes_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <memory>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "notes/notes_module.h"
#include "notes/view/mini_editor_dialog.h"
#include "notes/view/notes_view_ids.h"
#include "platform/clock.h"
#include "shell/module_list.h"
#include "shell/view/item_linking.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/view/workspace_view_test.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// Linking as the views see it: a state and the clicks it takes.
class FakeLinking : public ItemLinking {
 public:
  // State returns the public field, so a test sets state to 1 to make the view see a link being
  // built and back to 0 to end it; clicks and link display do nothing here.
  int State(const ViewContext&) override { return state; }
  void ItemClicked(const ViewContext&, int, int32_t, int32_t) override {}
  void ShowItemLinks(const ViewContext&, QWidget*, int, int32_t, int32_t) override {}
  int state = 0;
};

class NotesViewTest : public WorkspaceViewTest {
 protected:
  // The workspace opens at a fixed clock; two texts go into folder 0 and one into folder 2, and
  // the folders are saved before any view exists, so the view's first load finds them; each step's
  // result is checked.
  NotesViewTest() : WorkspaceViewTest(LocalDateTime{1996, 6, 3, 10, 0, 0}) {
    notes_ = workspace_->Find<NotesModule>();
    NotesService& service = notes_->service();
    EXPECT_EQ(service.LoadFolders(), 1);
    EXPECT_EQ(service.AddText(0, "Shopping", "milk\neggs\nbread"), NoteOutcome::kDone);
    EXPECT_EQ(service.AddText(0, "Birthday ideas", "a book"), NoteOutcome::kDone);
    EXPECT_EQ(service.AddText(2, "Standup", "notes of the day"), NoteOutcome::kDone);
    EXPECT_EQ(service.SaveFolders(), 1);
  }
  // The view is dropped first, while the workspace, host and linking fake it refers to still
  // exist.
  ~NotesViewTest() override { view_.reset(); }

  // Built on first call, so a test can change the workspace before the view loads; shown at a
  // fixed size so grab() captures a laid-out widget.
  NotesView& View() {
    if (!view_) {
      view_ = std::make_unique<NotesView>(
          ViewContext{frame_, host_, workspace_.get(), national_, nullptr, &linking_});
      view_->resize(1000, 560);
      view_->show();
    }
    return *view_;
  }

  NationalSettings national_;
  FakeLinking linking_;
  NotesModule* notes_ = nullptr;
  std::unique_ptr<NotesView> view_;
};

TEST_F(NotesViewTest, ShowsTheCurrentFolderAndOpensANoteInAnother) {
  NotesView& view = View();
  ASSERT_EQ(view.titles()->count(), 2);
  // Row 0 holds the text added second, so row 1 below is Shopping and its three lines fill the
  // text control.
  EXPECT_EQ(view.titles()->item(0)->text(), "Birthday ideas");
  view.titles()->setCurrentRow(1);
  auto* text = FindControl<QPlainTextEdit>(&view, kIdNoteTextStatic);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText(), "milk\neggs\nbread");
  // The screenshot is only saved for inspection; nothing checks it.
  view.grab().save("/tmp/notes_view.png");

  const int32_t offset = notes_->service().Find(2, "Standup")->offset;
  // Standup lives in folder 2, so OpenNote must make that folder current; it is the folder's only
  // text and so lands in row 0.
  view.OpenNote(offset);
  EXPECT_EQ(notes_->service().current_folder(), 2);
  EXPECT_EQ(view.titles()->currentRow(), 0);
  EXPECT_EQ(text->toPlainText(), "notes of the day");
}

TEST_F(NotesViewTest, GoToOfALinkSelectsTheNoteInItsFolder) {
  NotesView& view = View();
  view.titles()->setCurrentRow(1);
  // Go To made the note's folder current and opened the view; the command
  // that follows names the note.
  const int32_t offset = notes_->service().Find(2, "Standup")->offset;
  ASSERT_EQ(notes_->service().SelectFolder(2), 1);
  // After the service's folder changes and command 400 is handled, no title is selected;
  // kCmdShowLinkedItem with the note's offset as its parameter then selects Standup.
  view.HandleCommand(400, 0);
  EXPECT_EQ(view.titles()->currentRow(), -1);
  view.HandleCommand(kCmdShowLinkedItem, offset);
  EXPECT_EQ(view.titles()->currentRow(), 0);
  EXPECT_EQ(FindControl<QPlainTextEdit>(&view, kIdNoteTextStatic)->toPlainText(),
            "notes of the day");
}

TEST_F(NotesViewTest, WhileLinkingTitlesTextsAndFoldersAreNotChanged) {
  NotesView& view = View();
  view.titles()->setCurrentRow(1);  // Shopping
  host_.set_default_answer(true);
  // Although the host would confirm any question, each of the three edits is refused with
  // kStrLinkingInProgress while the fake reports state 1, and neither the text nor folder 0
  // changes.
  linking_.state = 1;
  view.HandleCommand(kCmdNoteChangeTitle, 0);
  view.HandleCommand(kCmdNoteDelete, 0);
  view.HandleCommand(kCmdFolderDelete, 0);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>(3, kStrLinkingInProgress)));
  EXPECT_TRUE(notes_->service().Find(0, "Shopping").has_value());
  EXPECT_TRUE(notes_->service().folders().entry(0).in_use);

  // Linking over, the same delete goes through.
  linking_.state = 0;
  // With state 0 the same command deletes Shopping; the host's default answer confirms it.
  view.HandleCommand(kCmdNoteDelete, 0);
  EXPECT_FALSE(notes_->service().Find(0, "Shopping").has_value());
}

TEST_F(NotesViewTest, MiniEditorStoresOnlyAfterOk) {
  // The editor is built straight on the service for folder 0's Shopping, without the view.
  std::optional<NoteEditor> editor = NoteEditor::ForExisting(notes_->service(), 0, "Shopping");
  ASSERT_TRUE(editor.has_value());
  MiniEditorDialog dialog(std::move(*editor), workspace_->fs(), host_, workspace_->settings(),
                          user_.directory);
  dialog.show();
  dialog.grab().save("/tmp/notes_editor.png");
  auto* ok = FindControl<QAbstractButton>(&dialog, kIdEditorOk);
  ASSERT_NE(ok, nullptr);
  // An empty text disables OK; any text enables it again.
  dialog.edit()->setPlainText("");
  EXPECT_FALSE(ok->isEnabled());
  dialog.edit()->setPlainText("Milk and Eggs, milk");
  EXPECT_TRUE(ok->isEnabled());
  // With the third argument false, "MILK" matches "Milk" at 0; with it true, "milk" matches only
  // at 15 ("Milk and Eggs, " is 15 characters), and searching on finds nothing more.
  EXPECT_TRUE(dialog.FindNext("MILK", true, false));
  EXPECT_EQ(dialog.edit()->textCursor().selectionStart(), 0);
  EXPECT_TRUE(dialog.FindNext("milk", true, true));
  EXPECT_EQ(dialog.edit()->textCursor().selectionStart(), 15);
  EXPECT_FALSE(dialog.FindNext("milk", true, true));
  // The store keeps the old text while the dialog is open; only clicking OK writes the edited one.
  EXPECT_EQ(notes_->store().Find(0, "Shopping")->text, "milk\neggs\nbread");
  ok->click();
  EXPECT_EQ(notes_->store().Find(0, "Shopping")->text, "Milk and Eggs, milk");
}

}  // namespace
}  // namespace tarvok
