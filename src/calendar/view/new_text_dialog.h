// DLG_NOVITEKST: asks for a new suggestion text of the Calendar options. The
// field takes what fits an item of toremin.op with its terminating zero.
#ifndef TARVOK_CALENDAR_VIEW_NEW_TEXT_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_NEW_TEXT_DIALOG_H_

#include <QDialog>
#include <string>

class QLineEdit;

namespace tarvok {

class NewTextDialog : public QDialog {
  Q_OBJECT

 public:
  // `max_bytes`: the most UTF-8 bytes the text may take.
  NewTextDialog(int max_bytes, QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }
  std::string text() const;

 private:
  QLineEdit* field_;
};

// True with the text typed (not empty) in *text; false on Cancel.
bool AskNewText(QWidget* parent, int max_bytes, std::string* text);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_NEW_TEXT_DIALOG_H_
