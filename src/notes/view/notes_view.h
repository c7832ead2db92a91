// The Notes view (command 130, class NotesClass): the titles of the current
// folder on the left, the folders as tabs beside them, and the selected text
// under the folder's heading; buttons 1000..1006 for texts and folders. The
// view draws and forwards to the NotesService; texts are written in the Mini
// Editor.
#ifndef TARVOK_NOTES_VIEW_NOTES_VIEW_H_
#define TARVOK_NOTES_VIEW_NOTES_VIEW_H_

#include <vector>

#include "notes/note_store.h"
#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace tarvok {

class NotesModule;

class NotesView : public OrganizerView {
  Q_OBJECT
 public:
  explicit NotesView(const ViewContext& context, QWidget* parent = nullptr);
  ~NotesView() override;

  void HandleCommand(int command, int param) override;
  ShortcutTable ExtraShortcuts() const override;

  // Shows the text at `offset` (its folder made current): OpenNote.
  void OpenNote(int32_t offset);

  QListWidget* titles() const { return titles_; }
  const std::vector<StoredNote>& notes() const { return notes_; }

 private:
  void Reload();
  void ShowSelected();
  void SelectFolder(int folder);
  int Selected() const;
  // Tells the service whether a link is being built (its edits are refused).
  void SyncLinking();
  void NewText();
  void ChangeTitle();
  void DeleteText();
  void EditText();
  void NewFolder();
  void RenameFolder();
  void DeleteFolder();

  ViewContext context_;
  NotesModule& notes_module_;
  std::vector<StoredNote> notes_;
  QListWidget* titles_;
  QVBoxLayout* tabs_;
  QLabel* heading_;
  QLabel* title_;
  QPlainTextEdit* text_;
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_VIEW_NOTES_VIEW_H_
