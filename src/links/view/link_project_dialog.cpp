/*
 * Edits the list of link projects, keeping a copy of the module's project list in projects_ whose
 * rows match the list widget's rows. Filling the edits from the selected project happens with
 * showing_ set, so the textChanged handlers do not mark those edits as user changes. The new_mode_
 * and modified flags decide through UpdateButtons which of Add, Change and Delete are enabled.
 * Every store goes through Stored and ends in Reload(0), which rereads the projects and shows the
 * first one.
 */
#include "links/view/link_project_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/result.h"
#include "common/program_sounds.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "links/view/link_builder.h"
#include "links/view/links_view_ids.h"
#include "users/workspace.h"

namespace tarvok {

LinkProjectDialog::LinkProjectDialog(const ViewContext& context, LinksModule& links, int selected,
                                     QWidget* parent)
    : QDialog(parent), context_(context), links_(links) {
  setObjectName("DLG_LINKPROJECT");
  setWindowTitle(tr("Link Projects"));
  setMinimumSize(520, 360);

  list_ = new QListWidget(this);
  SetControlId(list_, kIdProjectList);
  name_ = NumberedEdit(kIdProjectName, static_cast<int>(kProjectNameMax), false, this);
  notes_ = new QPlainTextEdit(this);
  SetControlId(notes_, kIdProjectNotes);
  auto* new_project = NumberedButton(tr("&New project"), kIdNewProject, this);
  add_ = NumberedButton(tr("&Add"), kIdAddProject, this);
  change_ = NumberedButton(tr("&Change"), kIdChangeProject, this);
  delete_ = NumberedButton(tr("&Delete"), kIdDeleteProject, this);
  auto* exit = NumberedButton(Text(kStrExitButton), kIdExit, this);

  connect(list_, &QListWidget::currentRowChanged, this, &LinkProjectDialog::ShowSelected);
  connect(name_, &QLineEdit::textChanged, this, [this] {
    // Text set by ShowSelected or NewProject does not count as an edit.
    if (!showing_) name_modified_ = true;
    Edited();
  });
  connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
    // The notes hold at most 15000 characters.
    if (notes_->toPlainText().size() > static_cast<int>(kProjectNotesMax)) {
      // setPlainText fires textChanged again. The second pass finds the text within the limit and
      // only updates the flags.
      notes_->setPlainText(notes_->toPlainText().left(static_cast<int>(kProjectNotesMax)));
      notes_->moveCursor(QTextCursor::End);
    }
    if (!showing_) notes_modified_ = true;
    Edited();
  });
  connect(new_project, &QPushButton::clicked, this, &LinkProjectDialog::NewProject);
  connect(add_, &QPushButton::clicked, this, &LinkProjectDialog::Add);
  connect(change_, &QPushButton::clicked, this, &LinkProjectDialog::Change);
  connect(delete_, &QPushButton::clicked, this, &LinkProjectDialog::Delete);
  // Exit closes with 1 when anything was stored and 0 otherwise, which is what exec() returns to
  // the caller.
  connect(exit, &QPushButton::clicked, this, [this] { done(stored_ ? 1 : 0); });

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("Link Projects:"), this), 0, 0);
  grid->addWidget(list_, 1, 0, 3, 1);
  auto* name_label = new QLabel(tr("Link Project &Name:"), this);
  name_label->setBuddy(name_);
  grid->addWidget(name_label, 0, 1);
  grid->addWidget(name_, 1, 1);
  grid->addWidget(new QLabel(tr("Link Project Notes:"), this), 2, 1);
  grid->addWidget(notes_, 3, 1);
  grid->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(ButtonRow({new_project, add_, change_, delete_, exit}));
  Reload(selected);
}

void LinkProjectDialog::Reload(int select) {
  // The copy is refreshed before the list widget, so the rows keep matching after projects are
  // added, renamed or removed.
  projects_ = links_.projects().List();
  showing_ = true;
  list_->clear();
  for (const LinkProject& p : projects_) list_->addItem(QString::fromStdString(p.name));
  showing_ = false;
  // The row is clamped: 0 on an empty list, the last row when `select` is past the end.
  list_->setCurrentRow(std::clamp(select, 0, std::max(0, list_->count() - 1)));
  // Called directly so the edits are filled even if no row-change signal fires.
  ShowSelected();
}

void LinkProjectDialog::ShowSelected() {
  const int row = list_->currentRow();
  // Row -1, set by NewProject or an empty list, leaves the edits as they are.
  if (row < 0 || row >= static_cast<int>(projects_.size())) return;
  new_mode_ = false;
  showing_ = true;
  name_->setText(QString::fromStdString(projects_[row].name));
  notes_->setPlainText(QString::fromStdString(links_.projects().Notes(projects_[row])));
  showing_ = false;
  // The flags are reset after filling, so Change starts disabled for a freshly shown project.
  name_modified_ = notes_modified_ = false;
  UpdateButtons();
}

void LinkProjectDialog::NewProject() {
  new_mode_ = true;
  showing_ = true;
  // Row -1 makes ShowSelected return early, so it cannot leave new mode again.
  list_->setCurrentRow(-1);
  list_->clearSelection();
  name_->clear();
  notes_->clear();
  showing_ = false;
  name_modified_ = notes_modified_ = false;
  UpdateButtons();
  name_->setFocus();
}

void LinkProjectDialog::Edited() { UpdateButtons(); }

void LinkProjectDialog::UpdateButtons() {
  // Both fields must be non-empty: a name with empty notes enables neither Add nor Change.
  const bool filled = !name_->text().isEmpty() && !notes_->toPlainText().isEmpty();
  add_->setEnabled(new_mode_ && filled);
  change_->setEnabled(!new_mode_ && filled && (name_modified_ || notes_modified_));
  delete_->setEnabled(!new_mode_ && list_->currentRow() >= 0);
}

bool LinkProjectDialog::FirstSelected() {
  // Row 0 is the project that stays fixed. The message is shown here, so callers just stop.
  if (list_->currentRow() != 0) return false;
  context_.host.Inform(kStrDailyProjectFixed);
  return true;
}

void LinkProjectDialog::Stored() {
  stored_ = true;
  // A builder open while the projects change would offer a stale list.
  if (LinkBuilder* builder = OpenLinkBuilder()) builder->reject();
}

void LinkProjectDialog::Add() {
  LinkProject added;
  if (links_.projects().Add(name_->text().toStdString(), notes_->toPlainText().toStdString(),
                            &added) == kOk) {
    Stored();
    if (context_.workspace != nullptr && context_.workspace->settings().SoundOn())
      context_.host.PlaySound(kSoundStored);
  }
  // Reload(0) runs even when Add fails. Through ShowSelected it also ends new mode whenever a
  // project exists.
  Reload(0);
}

void LinkProjectDialog::Change() {
  const int row = list_->currentRow();
  if (row < 0 || FirstSelected()) return;
  std::optional<std::string> notes;
  // Unedited notes are passed as nullopt, while the name is always passed.
  if (notes_modified_) notes = notes_->toPlainText().toStdString();
  if (links_.projects().Change(projects_[row], name_->text().toStdString(), notes) == kOk) {
    Stored();
    if (context_.workspace != nullptr && context_.workspace->settings().SoundOn())
      context_.host.PlaySound(kSoundStored);
  }
  Reload(0);
}

void LinkProjectDialog::Delete() {
  const int row = list_->currentRow();
  if (row < 0 || FirstSelected()) return;
  // Nothing is deleted unless the user confirms.
  if (!context_.host.Ask(kStrDeleteLinkProject)) return;
  // The links go first, so that no link outlives its project.
  if (links_.service().DeleteProjectLinks(projects_[row].id) == kOk &&
      links_.projects().Remove(projects_[row]) == kOk) {
    Stored();
  } else {
    context_.host.Inform(kStrLinkDeleteFailed);
  }
  // The remembered index is reset to the first project, because the deleted one may have been the
  // remembered entry.
  links_.session().remember_index(0);
  Reload(0);
}

}  // namespace tarvok
