// "Message Options" (DLG_MAILOPTIONS): receive messages, or reject them (and
// send none).
#ifndef TARVOK_MESSAGES_VIEW_MESSAGE_OPTIONS_DIALOG_H_
#define TARVOK_MESSAGES_VIEW_MESSAGE_OPTIONS_DIALOG_H_

#include <QDialog>

class QRadioButton;

namespace tarvok {

class MessagesService;

class MessageOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  MessageOptionsDialog(MessagesService& service, QWidget* parent);

 private:
  void Ok();

  MessagesService& service_;
  QRadioButton* receive_;
  QRadioButton* reject_;
};

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_VIEW_MESSAGE_OPTIONS_DIALOG_H_
