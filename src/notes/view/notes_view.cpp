/*
 * Shows the notes of the service's current folder: a title list, one tab per folder in use and a
 * read-only view of the selected text. Every change goes through the NotesService of the
 * workspace's NotesModule and is followed by Reload, which rebuilds the tabs, heading and list.
 * notes_ holds the titles Reload fetched and matches the list row for row. An empty folder shows
 * one disabled placeholder row past the end of notes_. Folders are loaded when the view is built
 * and saved when it is destroyed.
 */
#include "notes/view/notes_view.h"

#include <QBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "common/view/control_id.h"
#include "notes/folder_table.h"
#include "notes/note_editor.h"
#include "notes/notes_module.h"
#include "notes/view/mini_editor_dialog.h"
#include "notes/view/notes_view_ids.h"
#include "shell/view/item_linking.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// Asks for a name until the check accepts it or the user cancels. The check
// gives its own messages; kRetry asks again with what was typed.
template <class Check>
bool AskName(QWidget* parent, const QString& caption, const QString& label, QString text,
             int max_length, Check check) {
  for (;;) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    // The line edit inside QInputDialog is found by type to cap its length. If none is found, no
    // cap is set.
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(max_length);
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.textValue();
    const NoteOutcome outcome = check(text.toStdString());
    // Any outcome other than kRetry ends the loop, and only kDone is reported as success.
    if (outcome != NoteOutcome::kRetry) return outcome == NoteOutcome::kDone;
  }
}

}  // namespace

NotesView::NotesView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewNotes, parent),
      context_(context),
      notes_module_(*context.workspace->Find<NotesModule>()) {
  setObjectName("NotesClass");
  (void)notes_module_.service().LoadFolders();
  // LoadFolders' result is ignored. The sound setting is copied into the service once, at
  // construction.
  notes_module_.service().set_sound_on(context.workspace->settings().SoundOn());

  titles_ = new QListWidget(this);
  titles_->setObjectName("titles");
  connect(titles_, &QListWidget::currentRowChanged, this, &NotesView::ShowSelected);
  connect(titles_, &QListWidget::itemDoubleClicked, this, [this] { EditText(); });
  // Linking is offered only for a row that indexes notes_, giving the note's item id, record
  // offset and linked flag. The placeholder row gets nothing.
  OfferItemLinks(context_, titles_, [this](int row) -> std::optional<LinkedRow> {
    if (row < 0 || row >= static_cast<int>(notes_.size())) return std::nullopt;
    const StoredNote& note = notes_[row];
    return LinkedRow{kViewNotes, note.record.item_id, note.offset, note.record.linked()};
  });
  // A click while linking reports the note's item id and offset to the frame. Whether the click
  // was taken is ignored.
  connect(titles_, &QListWidget::itemClicked, this, [this] {
    const int row = Selected();
    if (row >= 0) {
      (void)TakeClickWhileLinking(context_, kViewNotes, notes_[row].record.item_id,
                                  notes_[row].offset);
    }
  });

  auto* tab_area = new QWidget(this);
  // The checked tab, which belongs to the current folder, is drawn bold on a yellow ground.
  tab_area->setStyleSheet("QPushButton:checked { font-weight: bold; background: #fff3b0; }");
  tabs_ = new QVBoxLayout(tab_area);
  tabs_->setSpacing(2);
  tabs_->setContentsMargins(0, 0, 0, 0);

  heading_ = new QLabel(this);
  heading_->setStyleSheet("font-weight: bold; font-size: 12pt;");
  title_ = new QLabel(this);
  SetControlId(title_, kIdNoteTitleStatic);
  text_ = new QPlainTextEdit(this);
  SetControlId(text_, kIdNoteTextStatic);
  text_->setReadOnly(true);

  auto* right = new QVBoxLayout;
  right->addWidget(heading_);
  auto* title_row = new QHBoxLayout;
  title_row->addWidget(new QLabel(Text(kStrNotesTitleLabel) + ":", this));
  title_row->addWidget(title_, 1);
  right->addLayout(title_row);
  right->addWidget(new QLabel(Text(kStrNotesTextLabel) + ":", this));
  right->addWidget(text_, 1);

  auto* body = new QHBoxLayout;
  body->addWidget(titles_, 4);
  body->addWidget(tab_area, 2);
  body->addLayout(right, 6);

  auto* buttons = new QHBoxLayout;
  // Makes one button per command from kCmdNoteNew to kCmdFolderDelete, so these ids must be
  // consecutive. Each caption is the string at the same distance from kStrNotesButtonFirst:
  // kCmdNoteNew + 2 gets kStrNotesButtonFirst + 2.
  for (int command = kCmdNoteNew; command <= kCmdFolderDelete; ++command) {
    auto* button = new QPushButton(Text(kStrNotesButtonFirst + command - kCmdNoteNew), this);
    SetControlId(button, command);
    connect(button, &QPushButton::clicked, this, [this, command] { HandleCommand(command, 0); });
    buttons->addWidget(button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  Reload();
}

NotesView::~NotesView() {
  // The current folder reaches notes.tem when the view goes.
  (void)notes_module_.service().SaveFolders();
}

ShortcutTable NotesView::ExtraShortcuts() const {
  const Qt::Key keys[] = {Qt::Key_N, Qt::Key_C, Qt::Key_D, Qt::Key_X,
                          Qt::Key_O, Qt::Key_R, Qt::Key_L};
  ShortcutTable table;
  // Alt with the i-th key maps to kCmdNoteNew + i, so Alt+X gives kCmdNoteNew + 3.
  for (int i = 0; i < 7; ++i) table.push_back({Qt::ALT | keys[i], kCmdNoteNew + i});
  return table;
}

void NotesView::Reload() {
  NotesService& service = notes_module_.service();
  const int folder = service.current_folder();
  // The tabs: one per folder in use, stacked from the bottom.
  while (QLayoutItem* item = tabs_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  tabs_->addStretch(1);
  for (int f : service.folders().InUse()) {
    auto* tab = new QPushButton(QString::fromStdString(service.folders().entry(f).name));
    tab->setObjectName(QStringLiteral("folder_%1").arg(f));
    tab->setCheckable(true);
    tab->setChecked(f == folder);
    tab->setMinimumHeight(28);
    connect(tab, &QPushButton::clicked, this, [this, f] { SelectFolder(f); });
    tabs_->addWidget(tab);
  }
  // With no current folder (-1), the heading gets an empty name and the list gets no titles.
  heading_->setText(QString::fromStdString(
      Format(String(kStrFolderHeading).data(),
             folder >= 0 ? service.folders().entry(folder).name.c_str() : "")));
  notes_ = folder >= 0 ? service.Titles(folder) : std::vector<StoredNote>();
  // The list's signals stay blocked while it is cleared and refilled, so ShowSelected runs once,
  // at the end. No row is current afterwards, so the preview stays blank until a caller selects
  // one.
  QSignalBlocker block(titles_);
  titles_->clear();
  for (const StoredNote& note : notes_) {
    auto* row = new QListWidgetItem(QString::fromStdString(note.record.title), titles_);
    if (note.record.linked()) row->setIcon(QIcon(":/icons/tool_link.svg"));
  }
  if (notes_.empty()) {
    auto* empty = new QListWidgetItem(Text(kStrEmptyFolder));
    // The placeholder cannot be selected and lies past the end of notes_, so Selected returns -1
    // for it.
    empty->setFlags(Qt::NoItemFlags);
    empty->setForeground(Qt::gray);
    titles_->addItem(empty);
  }
  ShowSelected();
}

int NotesView::Selected() const {
  const int row = titles_->currentRow();
  return row >= 0 && row < static_cast<int>(notes_.size()) ? row : -1;
}

void NotesView::ShowSelected() {
  const int row = Selected();
  if (row < 0) {
    title_->clear();
    text_->clear();
    return;
  }
  title_->setText(QString::fromStdString(notes_[row].record.title));
  // The title comes from the list snapshot, but the text is read anew from the record at the
  // note's offset. If that read fails, the text area is emptied.
  std::optional<StoredNote> note = notes_module_.service().NoteAt(notes_[row].offset);
  text_->setPlainText(note ? QString::fromStdString(note->text) : QString());
}

void NotesView::SelectFolder(int folder) {
  (void)notes_module_.service().SelectFolder(folder);
  Reload();
}

void NotesView::OpenNote(int32_t offset) {
  std::optional<StoredNote> note = notes_module_.service().NoteAt(offset);
  if (!note) return;
  // Switching folder reloads notes_ first, so the search below looks in the note's own folder. A
  // note that is not found leaves the selection alone.
  if (note->record.folder != notes_module_.service().current_folder())
    SelectFolder(note->record.folder);
  for (size_t i = 0; i < notes_.size(); ++i) {
    if (notes_[i].offset == offset) {
      titles_->setCurrentRow(static_cast<int>(i));
      titles_->scrollToItem(titles_->item(static_cast<int>(i)));
    }
  }
}

void NotesView::HandleCommand(int command, int param) {
  // The service's linking flag is refreshed before any command runs, so checks such as
  // RefusedWhileLinking see the frame's current state.
  SyncLinking();
  switch (command) {
    case kCmdNoteNew:
      NewText();
      break;
    case kCmdNoteChangeTitle:
      ChangeTitle();
      break;
    case kCmdNoteDelete:
      DeleteText();
      break;
    case kCmdNoteChangeText:
      EditText();
      break;
    case kCmdFolderNew:
      NewFolder();
      break;
    case kCmdFolderRename:
      RenameFolder();
      break;
    case kCmdFolderDelete:
      DeleteFolder();
      break;
    // Command 400 only rebuilds the view from the service.
    case 400:
      Reload();
      break;
    case kCmdShowLinkedItem:
      // For kCmdShowLinkedItem the parameter is the note's record offset.
      OpenNote(param);
      break;
    default:
      break;
  }
}

void NotesView::NewText() {
  NotesService& service = notes_module_.service();
  const int folder = service.current_folder();
  if (!service.MayAddText(folder)) return;
  std::string title;
  if (!AskName(this, Text(kStrNotesButtonFirst), tr("Text Title:"), QString(),
               static_cast<int>(kNoteTitleMax), [&](const std::string& typed) {
                 // The lambda keeps the last title typed. Once the check returns kDone, it holds
                 // the accepted title for the editor and for the reselection below.
                 title = typed;
                 return service.CheckNewTitle(folder, typed);
               })) {
    return;
  }
  MiniEditorDialog editor(NoteEditor::ForNew(service, folder, title), context_.workspace->fs(),
                          context_.host, context_.workspace->settings(),
                          context_.workspace->user().directory, this);
  if (editor.exec() != QDialog::Accepted) return;
  Reload();
  // The new note is found by title after the reload. The loop does not stop, so the last row
  // matching under SameNoteTitle becomes current.
  for (size_t i = 0; i < notes_.size(); ++i) {
    if (SameNoteTitle(notes_[i].record.title, title)) titles_->setCurrentRow(static_cast<int>(i));
  }
}

void NotesView::ChangeTitle() {
  const int row = Selected();
  // With no selection the host beeps and nothing else happens.
  if (row < 0) return context_.host.Beep();
  NotesService& service = notes_module_.service();
  // Title changes are refused while linking, before any dialog opens.
  if (service.RefusedWhileLinking()) return;
  const std::string old = notes_[row].record.title;
  if (AskName(this, Text(kStrNotesButtonFirst + 1), tr("Text Title:"), QString::fromStdString(old),
              static_cast<int>(kNoteTitleMax), [&](const std::string& typed) {
                // The note is named by its old title within the current folder.
                return service.ChangeTitle(service.current_folder(), old, typed);
              })) {
    Reload();
  }
}

void NotesView::DeleteText() {
  const int row = Selected();
  if (row < 0) return context_.host.Beep();
  NotesService& service = notes_module_.service();
  if (service.DeleteText(service.current_folder(), notes_[row].record.title) == NoteOutcome::kDone)
    Reload();
}

void NotesView::SyncLinking() {
  notes_module_.service().set_linking(LinkingState(context_) != 0);
}

void NotesView::EditText() {
  const int row = Selected();
  if (row < 0) return;
  SyncLinking();  // a double click comes here without a command
  NotesService& service = notes_module_.service();
  std::optional<NoteEditor> editor =
      NoteEditor::ForExisting(service, service.current_folder(), notes_[row].record.title);
  if (!editor) return;
  MiniEditorDialog dialog(std::move(*editor), context_.workspace->fs(), context_.host,
                          context_.workspace->settings(), context_.workspace->user().directory,
                          this);
  if (dialog.exec() != QDialog::Accepted) return;
  Reload();
  // After saving, the same row position is selected again; the note is not looked up by title.
  titles_->setCurrentRow(row);
}

void NotesView::NewFolder() {
  NotesService& service = notes_module_.service();
  if (AskName(this, Text(kStrNotesButtonFirst + 4), tr("Folder name:"), QString(),
              static_cast<int>(kFolderNameMax),
              [&](const std::string& typed) { return service.AddFolder(typed); })) {
    Reload();
  }
}

void NotesView::RenameFolder() {
  NotesService& service = notes_module_.service();
  const int folder = service.current_folder();
  // Renaming needs a current folder; at -1 nothing is asked.
  if (folder < 0) return;
  if (AskName(this, Text(kStrNotesButtonFirst + 5), tr("Folder name:"),
              QString::fromStdString(service.folders().entry(folder).name),
              static_cast<int>(kFolderNameMax),
              [&](const std::string& typed) { return service.RenameFolder(folder, typed); })) {
    Reload();
  }
}

void NotesView::DeleteFolder() {
  NotesService& service = notes_module_.service();
  // The current folder, even -1, goes to the service, which decides; the view reloads only on
  // kDone.
  if (service.DeleteFolder(service.current_folder()) == NoteOutcome::kDone) Reload();
}

}  // namespace tarvok
