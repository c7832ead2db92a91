// "Send a Message" (DLG_MAILSEND): the recipients chosen from the other users
// of the installation, and a text of at most 199 bytes.
#ifndef TARVOK_MESSAGES_VIEW_SEND_MESSAGE_DIALOG_H_
#define TARVOK_MESSAGES_VIEW_SEND_MESSAGE_DIALOG_H_

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarvok {

class Host;
class MessagesService;

class SendMessageDialog : public QDialog {
  Q_OBJECT

 public:
  SendMessageDialog(MessagesService& service, Host& host, QWidget* parent);

  [[nodiscard]] std::string recipients() const { return recipients_; }

 private:
  void ChooseUser(int index);
  void ClearRecipients();
  void TextChanged();
  void Send();
  void ShowRecipients();

  MessagesService& service_;
  Host& host_;
  std::string recipients_;
  QComboBox* users_;
  QLineEdit* list_;
  QPlainTextEdit* text_;
  QLabel* room_;
  QPushButton* send_;
};

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_VIEW_SEND_MESSAGE_DIALOG_H_
