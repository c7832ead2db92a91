// The Mini Editor (DLG_MALI_EDIT): writes or changes one note's text. It
// draws a NoteEditor and forwards to it; OK stores through it and closes only
// when the text was stored.
#ifndef TARVOK_NOTES_VIEW_MINI_EDITOR_DIALOG_H_
#define TARVOK_NOTES_VIEW_MINI_EDITOR_DIALOG_H_

#include <QDialog>
#include <string>

#include "common/host.h"
#include "notes/note_editor.h"
#include "platform/file.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarvok {

class UserSettings;

class MiniEditorDialog : public QDialog {
  Q_OBJECT
 public:
  // `user_directory` holds the print file; `settings` the colour.
  MiniEditorDialog(NoteEditor editor, FileSystem& fs, Host& host, const UserSettings& settings,
                   std::string user_directory, QWidget* parent = nullptr);

  QPlainTextEdit* edit() const { return edit_; }
  const NoteEditor& editor() const { return editor_; }

  // Find Text from the caret: forward or backward; false (after 1096) when
  // nothing more is found.
  bool FindNext(const QString& what, bool forward, bool match_case);
  // Chooses colour `index` of the combo and stores it.
  void ChooseColour(int index);

  void accept() override;
  void done(int result) override;

 private:
  void TextChanged();
  void Widen();
  void Import();
  void Export();
  void Print();
  void OpenFind();
  void ApplyColour(uint32_t colour);

  NoteEditor editor_;
  FileSystem& fs_;
  Host& host_;
  const UserSettings& settings_;
  std::string user_directory_;
  QPlainTextEdit* edit_;
  QComboBox* colours_;
  QPushButton* ok_;
  int base_width_ = 0;
  QString find_text_;
  bool find_case_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_VIEW_MINI_EDITOR_DIALOG_H_
