// The Help menu's Contact Information box (dlg_ContactInfo): the program's
// icon, name and where questions go, with OK.
#ifndef TARVOK_SHELL_VIEW_CONTACT_INFO_DIALOG_H_
#define TARVOK_SHELL_VIEW_CONTACT_INFO_DIALOG_H_

#include <QDialog>

namespace tarvok {

class ContactInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ContactInfoDialog(QWidget* parent = nullptr);
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_CONTACT_INFO_DIALOG_H_
