// "Saved Messages" (DLG_MAILPREVIEW): one line per saved message in slot
// order, drawn in three columns (sender, date, text) with grey separators;
// a message can be shown whole (DLG_MAILSHWITEM) or deleted.
#ifndef TARVOK_MESSAGES_VIEW_SAVED_MESSAGES_DIALOG_H_
#define TARVOK_MESSAGES_VIEW_SAVED_MESSAGES_DIALOG_H_

#include <QDialog>
#include <QStyledItemDelegate>
#include <string>

#include "messages/mailbox_state.h"

class QListWidget;
class QPushButton;

namespace tarvok {

class MessagesService;

// The line of a saved message as the list holds it: "%s %s %s %d" (sender,
// date, text, slot); the slot number at its end names the message.
[[nodiscard]] std::string SavedMessageLine(const MailSlot& slot);

// The widths of the three columns: the sender in the width of "BBBBBBBBBB",
// the date in the width of "BB-BB-BBBB/BB:BB", the text in the rest.
struct SavedColumns {
  int sender = 0;
  int date = 0;
};
[[nodiscard]] SavedColumns SavedColumnWidths(const QFontMetrics& metrics);

class SavedLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

class SavedMessagesDialog : public QDialog {
  Q_OBJECT

 public:
  SavedMessagesDialog(MessagesService& service, QWidget* parent);

 private:
  void Fill();
  void SelectionChanged();
  void ShowMessage();
  void DeleteMessage();
  // The slot of the selected line, or -1.
  int SelectedSlot() const;

  MessagesService& service_;
  QListWidget* list_;
  QPushButton* show_;
  QPushButton* delete_;
};

// "Show complete Message": the sender, the date and the whole text.
class ShowMessageDialog : public QDialog {
  Q_OBJECT

 public:
  ShowMessageDialog(const MailSlot& slot, QWidget* parent);
};

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_VIEW_SAVED_MESSAGES_DIALOG_H_
