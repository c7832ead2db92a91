/*
 * Lists the saved messages, one item per slot, with each item carrying its slot number, sender,
 * date and text in item data roles. SavedLineDelegate paints those roles in three columns whose
 * widths come from SavedColumnWidths. The heading labels are fixed to the same widths, so the
 * heading and the rows line up. Fill rebuilds the list from the service and resets the buttons.
 * Show reads the slot again from the mailbox and opens ShowMessageDialog. Delete removes the
 * message through the service, refills the list, keeps a nearby row selected, and closes the
 * dialog once the list is empty.
 */
#include "messages/view/saved_messages_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/format.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "messages/messages_service.h"
#include "messages/view/messages_view_ids.h"

namespace tarvok {
namespace {

// Roles of a line beside its text.
constexpr int kSlotRole = Qt::UserRole;
constexpr int kSenderRole = Qt::UserRole + 1;
constexpr int kDateRole = Qt::UserRole + 2;
constexpr int kTextRole = Qt::UserRole + 3;
// This is the padding on each side of a column, so the column widths include it twice.
constexpr int kColumnGap = 6;

}  // namespace

// The item's own text: sender, date, text and slot number separated by blanks, for example ending
// in " 1". The delegate does not draw it.
std::string SavedMessageLine(const MailSlot& slot) {
  return Format("%s %s %s %d", slot.name.c_str(), slot.date.c_str(), slot.text.c_str(),
                slot.number);
}

SavedColumns SavedColumnWidths(const QFontMetrics& metrics) {
  // Each column fits a sample of its widest expected shape plus one gap on each side. For example,
  // with "BBBBBBBBBB" 80 px wide, the sender column is 80 + 12 = 92.
  return {metrics.horizontalAdvance("BBBBBBBBBB") + 2 * kColumnGap,
          metrics.horizontalAdvance("BB-BB-BBBB/BB:BB") + 2 * kColumnGap};
}

void SavedLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem plain(option);
  initStyleOption(&plain, index);
  // The style draws only the background, selection and focus; with the text cleared, it does not
  // print the whole line underneath the columns.
  plain.text.clear();
  QStyle* style = plain.widget ? plain.widget->style() : nullptr;
  if (style) style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);

  const SavedColumns columns = SavedColumnWidths(option.fontMetrics);
  const QRect r = option.rect;
  const bool selected = option.state & QStyle::State_Selected;
  // The painter state is saved and restored so the pen changes made here do not carry over to the
  // next item painted.
  painter->save();
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  const int sender_end = r.left() + columns.sender;
  const int date_end = sender_end + columns.date;
  // Insets a column by the gap on both sides.
  const auto cell = [&](int left, int right) {
    return QRect(left + kColumnGap, r.top(), right - left - 2 * kColumnGap, r.height());
  };
  // Text too wide for its cell is cut with a trailing ellipsis.
  const auto draw = [&](const QRect& where, const QString& text) {
    painter->drawText(where, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(text, Qt::ElideRight, where.width()));
  };
  draw(cell(r.left(), sender_end), index.data(kSenderRole).toString());
  draw(cell(sender_end, date_end), index.data(kDateRole).toString());
  // The right end is pushed out by one gap so the text column gets only a left inset. With
  // date_end at 200 and r.right() at 559, the cell starts at 206 and is 353 wide, ending at 559.
  draw(cell(date_end, r.right() + kColumnGap), index.data(kTextRole).toString());
  painter->setPen(QColor(192, 192, 192));
  // Grey separators are drawn at the two column borders, with a rule under each row.
  painter->drawLine(sender_end, r.top(), sender_end, r.bottom());
  painter->drawLine(date_end, r.top(), date_end, r.bottom());
  painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  painter->restore();
}

SavedMessagesDialog::SavedMessagesDialog(MessagesService& service, QWidget* parent)
    : QDialog(parent), service_(service) {
  setObjectName("DLG_MAILPREVIEW");
  setWindowTitle(tr("Saved Messages"));

  list_ = new QListWidget(this);
  SetControlId(list_, kCtlSavedList);
  list_->setItemDelegate(new SavedLineDelegate(list_));
  list_->setUniformItemSizes(true);
  list_->setMinimumSize(560, 220);
  connect(list_, &QListWidget::itemSelectionChanged, this, &SavedMessagesDialog::SelectionChanged);
  connect(list_, &QListWidget::itemDoubleClicked, this, &SavedMessagesDialog::ShowMessage);

  const SavedColumns columns = SavedColumnWidths(list_->fontMetrics());
  auto* heading = new QWidget(this);
  auto* heading_row = new QHBoxLayout(heading);
  // The left margin equals the list's frame width, so the labels start where the delegate's
  // columns start inside the frame.
  heading_row->setContentsMargins(list_->frameWidth(), 0, 0, 0);
  // With no spacing, each label occupies exactly its column width.
  heading_row->setSpacing(0);
  const auto head = [&](const QString& text, int width) {
    auto* label = new QLabel(text, heading);
    label->setIndent(kColumnGap);
    // A width of 0 marks the last heading, which stretches over the rest of the row.
    if (width > 0) label->setFixedWidth(width);
    heading_row->addWidget(label, width > 0 ? 0 : 1);
  };
  head(tr("From"), columns.sender);
  head(tr("Sent"), columns.date);
  head(tr("Message"), 0);

  show_ = NumberedButton(tr("&Show Message"), kIdOk, this);
  show_->setDefault(true);
  delete_ = NumberedButton(tr("&Delete Message"), kCtlSavedDelete, this);
  auto* close = NumberedButton(tr("Close"), kIdCancel, this);
  connect(show_, &QPushButton::clicked, this, &SavedMessagesDialog::ShowMessage);
  connect(delete_, &QPushButton::clicked, this, &SavedMessagesDialog::DeleteMessage);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(list_, 1);
  layout->addLayout(ButtonRow({show_, delete_, close}));
  // Fill comes last because the SelectionChanged call inside it needs show_ and delete_ to exist.
  Fill();
}

void SavedMessagesDialog::Fill() {
  list_->clear();
  for (const MailSlot& slot : service_.SavedMessages()) {
    auto* item = new QListWidgetItem(QString::fromStdString(SavedMessageLine(slot)), list_);
    item->setData(kSlotRole, slot.number);
    item->setData(kSenderRole, QString::fromStdString(slot.name));
    item->setData(kDateRole, QString::fromStdString(slot.date));
    item->setData(kTextRole, QString::fromStdString(slot.text));
    item->setToolTip(QString::fromStdString(slot.text));
  }
  // After a refill nothing is selected, so both buttons are disabled.
  SelectionChanged();
}

int SavedMessagesDialog::SelectedSlot() const {
  QListWidgetItem* item = list_->currentItem();
  // A current item need not be selected, hence the isSelected check.
  return item != nullptr && item->isSelected() ? item->data(kSlotRole).toInt() : -1;
}

void SavedMessagesDialog::SelectionChanged() {
  // Slot numbers start at 1, so a result of -1 disables both buttons.
  const bool chosen = SelectedSlot() > 0;
  show_->setEnabled(chosen);
  delete_->setEnabled(chosen);
}

void SavedMessagesDialog::ShowMessage() {
  const int slot = SelectedSlot();
  if (slot < 1) return;
  // The slot is read again from the mailbox rather than taken from the list's copy.
  std::optional<MailSlot> read = service_.own_box().ReadSlot(slot);
  if (!read) {
    // Gone meanwhile (deleted in another copy of the program).
    Fill();
    return;
  }
  ShowMessageDialog dialog(*read, this);
  dialog.exec();
}

void SavedMessagesDialog::DeleteMessage() {
  const int slot = SelectedSlot();
  if (slot < 1) return;
  // The row is taken before Fill clears the list and its selection.
  const int row = list_->currentRow();
  (void)service_.DeleteSaved(slot);  // a failure has been shown
  Fill();
  if (list_->count() == 0) {
    accept();
    return;
  }
  // Keeps the same row, or the last row if the deleted one was last. For example, deleting row 2
  // of 3 leaves 2 rows and selects row min(2, 1) = 1.
  list_->setCurrentRow(std::min(row, list_->count() - 1));
}

ShowMessageDialog::ShowMessageDialog(const MailSlot& slot, QWidget* parent) : QDialog(parent) {
  setObjectName("DLG_MAILSHWITEM");
  setWindowTitle(tr("Show complete Message"));
  auto* sender = new QLabel(QString::fromStdString(slot.name), this);
  SetControlId(sender, kCtlShowSender);
  auto* date = new QLabel(QString::fromStdString(slot.date), this);
  SetControlId(date, kCtlShowDate);
  auto* text = new QPlainTextEdit(QString::fromStdString(slot.text), this);
  SetControlId(text, kCtlShowText);
  // The whole text is shown, read-only.
  text->setReadOnly(true);
  text->setMinimumSize(340, 100);
  auto* ok = NumberedButton(tr("OK"), kIdOk, this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* form = new QFormLayout;
  form->addRow(tr("From:"), sender);
  form->addRow(tr("Sent:"), date);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(text, 1);
  layout->addLayout(ButtonRow({ok}));
}

}  // namespace tarvok
