// The project editor (DLG_LINKPROJECT): the list of link projects with the
// name and notes of the one selected; New project, Add, Change, Delete.
//
// Rules: Add is enabled in "new" mode while both the name and the notes are
// filled; Change once the shown project's name or notes were edited (both
// still filled); the first project (the Daily Project) is neither changed
// nor deleted (2207). Any change closes the link builder. exec() returns 1
// when something was stored.
#ifndef TARVOK_LINKS_VIEW_LINK_PROJECT_DIALOG_H_
#define TARVOK_LINKS_VIEW_LINK_PROJECT_DIALOG_H_

#include <QDialog>

#include "links/links_module.h"
#include "shell/view/view_registry.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tarvok {

class LinkProjectDialog final : public QDialog {
  Q_OBJECT

 public:
  // `selected`: the list entry shown first (the Link Manager's combo index).
  LinkProjectDialog(const ViewContext& context, LinksModule& links, int selected, QWidget* parent);

  bool stored() const { return stored_; }

 private:
  void Reload(int select);
  void ShowSelected();
  void NewProject();
  void Edited();
  void Add();
  void Change();
  void Delete();
  bool FirstSelected();
  void Stored();
  void UpdateButtons();

  ViewContext context_;
  LinksModule& links_;
  std::vector<LinkProject> projects_;
  QListWidget* list_;
  QLineEdit* name_;
  QPlainTextEdit* notes_;
  QPushButton* add_;
  QPushButton* change_;
  QPushButton* delete_;
  bool new_mode_ = false;
  bool showing_ = false;  // the edits are being filled from the list
  bool name_modified_ = false;
  bool notes_modified_ = false;
  bool stored_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_LINK_PROJECT_DIALOG_H_
