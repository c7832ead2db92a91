/*
 * Edits one note's text in a dialog that mirrors its QPlainTextEdit into a NoteEditor. Each edit
 * is cut to the byte limit and copied into editor_, and the OK button follows editor_.OkEnabled().
 * Import, Export and Print pass the text through fs_ and host_. Print writes a file in the user
 * directory that done() deletes however the dialog closes. The colour combo reads and writes the
 * settings file and paints the edit's background. Find maps the edit's positions to UTF-8 byte
 * offsets for FindInNote and back.
 */
#include "notes/view/mini_editor_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "common/view/control_id.h"
#include "notes/note_colour.h"
#include "notes/view/notes_view_ids.h"
#include "users/user_settings.h"

namespace tarvok {
namespace {

// Builds a QColor from the red, green and blue parts that ColourRed, ColourGreen and ColourBlue
// extract from the packed value.
QColor QColourOf(uint32_t c) { return QColor(ColourRed(c), ColourGreen(c), ColourBlue(c)); }

QPushButton* Button(int id, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  SetControlId(button, id);
  // A button with auto-default off does not take Enter when it has focus, so only ok_, made the
  // default in the constructor, reacts to it.
  button->setAutoDefault(false);
  return button;
}

QString PrintFilePath(const std::string& user_directory) {
  return QString::fromStdString(JoinPath(user_directory, kNotesPrintFile));
}

}  // namespace

MiniEditorDialog::MiniEditorDialog(NoteEditor editor, FileSystem& fs, Host& host,
                                   const UserSettings& settings, std::string user_directory,
                                   QWidget* parent)
    : QDialog(parent),
      editor_(std::move(editor)),
      fs_(fs),
      host_(host),
      settings_(settings),
      user_directory_(std::move(user_directory)) {
  setObjectName("DLG_MALI_EDIT");
  setWindowTitle(QString::fromStdString(editor_.title()));
  edit_ = new QPlainTextEdit(this);
  SetControlId(edit_, kIdEditorText);
  edit_->setPlainText(QString::fromStdString(editor_.text()));
  edit_->moveCursor(QTextCursor::Start);

  colours_ = new QComboBox(this);
  SetControlId(colours_, kIdEditorColour);
  const uint32_t stored = ReadNoteColour(settings_.file());
  // The choices depend on whether the screen depth exceeds 15 bits and on the stored colour. The
  // item equal to the stored colour becomes current; if none matches, the combo stays on its first
  // item, yet ApplyColour below still paints the stored colour.
  for (uint32_t c : NoteColourChoices(QPixmap::defaultDepth() > 15, stored)) {
    QPixmap swatch(40, 14);
    swatch.fill(QColourOf(c));
    colours_->addItem(QIcon(swatch), QString(), QVariant::fromValue(c));
    if (c == stored) colours_->setCurrentIndex(colours_->count() - 1);
  }
  colours_->setToolTip(tr("Background colour"));
  ApplyColour(stored);
  connect(colours_, &QComboBox::activated, this, &MiniEditorDialog::ChooseColour);

  ok_ = Button(kIdEditorOk, tr("OK"), this);
  ok_->setDefault(true);
  QPushButton* cancel = Button(kIdEditorCancel, tr("Cancel"), this);
  QPushButton* import = Button(kIdEditorImport, tr("&Import..."), this);
  QPushButton* export_button = Button(kIdEditorExport, tr("&Export..."), this);
  QPushButton* print = Button(kIdEditorPrint, tr("&Print"), this);
  QPushButton* cut = Button(kIdEditorCut, tr("Cu&t"), this);
  QPushButton* copy = Button(kIdEditorCopy, tr("&Copy"), this);
  QPushButton* paste = Button(kIdEditorPaste, tr("P&aste"), this);
  QPushButton* find = Button(kIdEditorFind, tr("&Find..."), this);
  QPushButton* help = Button(kIdEditorHelp, tr("&Help"), this);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(import, &QPushButton::clicked, this, &MiniEditorDialog::Import);
  connect(export_button, &QPushButton::clicked, this, &MiniEditorDialog::Export);
  connect(print, &QPushButton::clicked, this, &MiniEditorDialog::Print);
  connect(cut, &QPushButton::clicked, edit_, &QPlainTextEdit::cut);
  connect(copy, &QPushButton::clicked, edit_, &QPlainTextEdit::copy);
  connect(paste, &QPushButton::clicked, edit_, &QPlainTextEdit::paste);
  connect(find, &QPushButton::clicked, this, &MiniEditorDialog::OpenFind);
  connect(help, &QPushButton::clicked, this,
          [this] { host_.OpenHelp("tarvok.hlp", "Mini Editor"); });
  connect(edit_, &QPlainTextEdit::textChanged, this, &MiniEditorDialog::TextChanged);

  // The controls stay anchored to the bottom as the window grows.
  auto* tools = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(cut), static_cast<QWidget*>(copy),
                     static_cast<QWidget*>(paste), static_cast<QWidget*>(find)}) {
    tools->addWidget(w);
  }
  tools->addStretch();
  tools->addWidget(new QLabel(tr("Colour:"), this));
  tools->addWidget(colours_);
  auto* buttons = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(import), static_cast<QWidget*>(export_button),
                     static_cast<QWidget*>(print), static_cast<QWidget*>(help)}) {
    buttons->addWidget(w);
  }
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_, 1);
  layout->addLayout(tools);
  layout->addLayout(buttons);
  resize(520, 380);
  // The base width is read once, right after the fixed resize. Widen always adds the editor's
  // widening to this value, not to the current width, so repeated calls do not pile up.
  base_width_ = width();
  ok_->setEnabled(editor_.OkEnabled());
  Widen();
}

void MiniEditorDialog::TextChanged() {
  QString text = edit_->toPlainText();
  // Chops whole characters from the end until the UTF-8 size fits. A multi-byte character that
  // crosses the limit is dropped entirely, so the text can end a few bytes under it.
  if (text.toUtf8().size() > static_cast<int>(kNoteTextMax)) {
    // The edit holds at most 30000 bytes: what goes beyond is not taken.
    QSignalBlocker block(edit_);
    QString cut = text;
    while (cut.toUtf8().size() > static_cast<int>(kNoteTextMax)) cut.chop(1);
    // The blocker keeps this setPlainText from emitting textChanged and re-entering this method.
    // The caret goes to the end, where text was dropped.
    edit_->setPlainText(cut);
    edit_->moveCursor(QTextCursor::End);
    host_.Beep();
    text = cut;
  }
  // editor_ always receives the text as finally shown, and OK is enabled or disabled from that
  // text.
  editor_.set_text(text.toStdString());
  ok_->setEnabled(editor_.OkEnabled());
}

void MiniEditorDialog::Widen() { resize(base_width_ + editor_.Widening(), height()); }

void MiniEditorDialog::Import() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Import"));
  if (path.isEmpty()) return;
  // A nonzero result leaves the edit unchanged. On success the edit takes editor_'s new text with
  // textChanged blocked, so TextChanged does not run again, and the dialog widens to what the
  // editor now asks.
  if (editor_.Import(fs_, path.toStdString(), host_) != 0) return;
  QSignalBlocker block(edit_);
  edit_->setPlainText(QString::fromStdString(editor_.text()));
  ok_->setEnabled(editor_.OkEnabled());
  Widen();
}

void MiniEditorDialog::Export() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Export"));
  if (path.isEmpty()) return;
  const int message = ExportNoteFile(fs_, path.toStdString(), editor_.text());
  // ExportNoteFile returns a message id, zero on success; host_ shows it only when it is nonzero.
  if (message != 0) host_.Inform(message);
}

void MiniEditorDialog::Print() {
  const std::string path = PrintFilePath(user_directory_).toStdString();
  // The text is written to the print file, then handed to lp with that path. A failure of either
  // step gives the same message. The file stays until done() removes it.
  if (ExportNoteFile(fs_, path, editor_.text()) != 0 || !host_.StartProgram("lp", {path})) {
    host_.Inform(kCaptionConfirm, "The text could not be handed to the printer.");
  }
}

bool MiniEditorDialog::FindNext(const QString& what, bool forward, bool match_case) {
  const std::string text = edit_->toPlainText().toStdString();
  const std::string wanted = what.toStdString();
  QTextCursor cursor = edit_->textCursor();
  // Positions are bytes in the core and characters in the edit: map through
  // the UTF-8 prefix.
  auto bytes_before = [&](int position) {
    return static_cast<size_t>(edit_->toPlainText().left(position).toUtf8().size());
  };
  // A forward search starts after the current selection, so pressing Next again moves past the
  // match just selected. A backward search starts at the selection's beginning.
  const size_t from =
      forward ? bytes_before(cursor.selectionEnd()) : bytes_before(cursor.selectionStart());
  std::optional<size_t> at = FindInNote(text, wanted, from, forward, match_case);
  if (!at) {
    // With no match, the finished message is shown with the searched text formatted in, and the
    // selection stays as it was.
    host_.Inform(kStrFindFinished, Format(String(kStrFindFinished).data(), wanted.c_str()));
    return false;
  }
  // The match's byte offset becomes a QString position by decoding the UTF-8 prefix. The selection
  // then spans the length of the searched QString.
  const int start = QString::fromUtf8(text.substr(0, *at)).size();
  cursor.setPosition(start);
  cursor.setPosition(start + what.size(), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
  return true;
}

void MiniEditorDialog::OpenFind() {
  // The Find window is modeless, owned by this dialog and deleted when closed. The last text and
  // case setting live on in find_text_ and find_case_, so a new window opens with them. Next and
  // Previous stay disabled while the field is empty.
  auto* find = new QDialog(this);
  find->setObjectName("DLG_FIND");
  find->setWindowTitle(tr("Find Text"));
  find->setAttribute(Qt::WA_DeleteOnClose);
  auto* text = new QLineEdit(find_text_, find);
  SetControlId(text, kIdFindText);
  text->setMaxLength(static_cast<int>(kFindTextMax));
  auto* match_case = new QCheckBox(tr("Match &Case"), find);
  SetControlId(match_case, kIdFindMatchCase);
  match_case->setChecked(find_case_);
  QPushButton* next = Button(kIdFindNext, tr("&Next"), find);
  QPushButton* previous = Button(kIdFindPrevious, tr("&Previous"), find);
  auto enable = [=] {
    next->setEnabled(!text->text().isEmpty());
    previous->setEnabled(!text->text().isEmpty());
  };
  enable();
  connect(text, &QLineEdit::textChanged, find, enable);
  auto run = [=, this](bool forward) {
    find_text_ = text->text();
    find_case_ = match_case->isChecked();
    FindNext(find_text_, forward, find_case_);
  };
  connect(next, &QPushButton::clicked, find, [=] { run(true); });
  connect(previous, &QPushButton::clicked, find, [=] { run(false); });
  auto* layout = new QGridLayout(find);
  layout->addWidget(new QLabel(tr("Find what:"), find), 0, 0);
  layout->addWidget(text, 0, 1);
  layout->addWidget(next, 0, 2);
  layout->addWidget(match_case, 1, 1);
  layout->addWidget(previous, 1, 2);
  find->show();
}

void MiniEditorDialog::ChooseColour(int index) {
  // Indexes out of range, including -1, are ignored. The index is also set here because callers
  // outside the combo can pass one.
  if (index < 0 || index >= colours_->count()) return;
  colours_->setCurrentIndex(index);
  const uint32_t colour = colours_->itemData(index).toUInt();
  (void)WriteNoteColour(settings_.file(), colour);
  // A failed write of the colour to the settings file is ignored; the colour is still painted.
  ApplyColour(colour);
}

void MiniEditorDialog::ApplyColour(uint32_t colour) {
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, QColourOf(colour));
  palette.setColor(QPalette::Text, Qt::black);
  edit_->setPalette(palette);
}

void MiniEditorDialog::accept() {
  // Any outcome of editor_.Ok() other than kDone keeps the dialog open with the typed text in
  // place.
  if (editor_.Ok() == NoteOutcome::kDone) QDialog::accept();
}

// Every close, whether by OK, Cancel or the window, passes here. The print file is removed each
// time, and a failed removal is ignored.
void MiniEditorDialog::done(int result) {
  (void)fs_.Remove(PrintFilePath(user_directory_).toStdString());
  QDialog::done(result);
}

}  // namespace tarvok
