/*
 * Shows one address entry as a card: a painted background, field names drawn down the left, and
 * ten line edits beside them. Show stores the background number, type name and field names, shows
 * one edit per name and hides the rest, then reruns the layout and asks for a repaint. resizeEvent
 * places every edit using LabelWidth and RowTop, and paintEvent draws the background, names,
 * double rule and type name at those same positions. Texts reads back only the shown edits.
 */
#include "address/view/address_card.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include "address/view/address_view_ids.h"
#include "common/view/control_id.h"
#include "common/view/utf8_limit.h"

namespace tarvok {
namespace {

constexpr int kMargin = 26;
constexpr int kRowGap = 6;

// A colour for each background, used when the art cannot be loaded.
QColor FallbackColour(int background) {
  static const QColor colours[] = {QColor(0xf4, 0xf1, 0xe8), QColor(0xe8, 0xf1, 0xfa),
                                   QColor(0xf6, 0xee, 0xe2), QColor(0xe9, 0xf5, 0xe9),
                                   QColor(0xf5, 0xe9, 0xf2), QColor(0xf6, 0xf4, 0xde),
                                   QColor(0xe6, 0xf2, 0xf2)};
  // Any background outside 0..6 uses the first colour.
  return colours[background >= 0 && background <= 6 ? background : 0];
}

}  // namespace

AddressCard::AddressCard(QWidget* parent) : QWidget(parent) {
  SetControlId(this, kIdCard);
  // All ten edits are made up front and later only shown or hidden, so edits_ never holds null.
  for (int i = 0; i < kFieldSlots; ++i) {
    auto* edit = new QLineEdit(this);
    SetControlId(edit, kIdCardEditFirst + i);
    edit->setMaxLength(static_cast<int>(kEntryFieldChars));
    edit->setValidator(new Utf8LimitValidator(static_cast<int>(kEntryFieldChars), edit));
    // Read-only until SetEditable turns input on.
    edit->setReadOnly(true);
    edit->hide();
    edits_[i] = edit;
  }
  // Room for ten rows of text height plus 10 and the row gap, both margins, and 20 spare pixels.
  setMinimumSize(360, 10 * (fontMetrics().height() + 10 + kRowGap) + 2 * kMargin + 20);
}

void AddressCard::Show(int background, const std::string& type_name,
                       const std::vector<std::string>& names,
                       const std::array<std::string, kFieldSlots>& texts) {
  background_ = background;
  type_name_ = QString::fromStdString(type_name);
  names_.clear();
  for (const std::string& name : names) names_.push_back(QString::fromStdString(name));
  // Edits past the name count are hidden and emptied, so a type with 4 fields shows only edits 0
  // to 3.
  for (int i = 0; i < kFieldSlots; ++i) {
    bool used = i < static_cast<int>(names_.size());
    edits_[i]->setVisible(used);
    edits_[i]->setText(used ? QString::fromStdString(texts[i]) : QString());
  }
  // Called directly because new names change the label width even when the size stays the same.
  // resizeEvent ignores its argument, so null is accepted.
  resizeEvent(nullptr);
  update();
}

void AddressCard::SetEditable(bool editable) {
  for (QLineEdit* edit : edits_) {
    edit->setReadOnly(!editable);
    // Non-editable edits can still be focused by a click but are skipped by Tab.
    edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
  }
  // Focus moves only when the type has at least one field shown.
  if (editable && !names_.empty()) edits_[0]->setFocus();
}

std::array<std::string, kFieldSlots> AddressCard::Texts() const {
  std::array<std::string, kFieldSlots> texts;
  // Only the type's fields are read; the remaining strings stay empty whatever the hidden edits
  // hold.
  for (int i = 0; i < static_cast<int>(names_.size()) && i < kFieldSlots; ++i) {
    texts[i] = CutToUtf8Bytes(edits_[i]->text(), static_cast<int>(kEntryFieldChars)).toStdString();
  }
  return texts;
}

int AddressCard::LabelWidth() const {
  int widest = 0;
  for (const QString& name : names_)
    widest = std::max(widest, fontMetrics().horizontalAdvance(name));
  // The widest name plus 12 pixels, capped at a third of the card, e.g. 150 on a card 450 wide.
  return std::min(widest + 12, width() / 3);
}

int AddressCard::RowTop(int i) const {
  // Every row is as tall as the first edit's size hint plus the gap.
  int row = edits_[0]->sizeHint().height() + kRowGap;
  // The rule under the third field takes a little room of its own.
  return kMargin + i * row + (i >= 3 ? 8 : 0);
}

void AddressCard::resizeEvent(QResizeEvent*) {
  int left = kMargin + LabelWidth();
  for (int i = 0; i < kFieldSlots; ++i) {
    // All ten edits are placed, hidden ones too, so showing one later needs no new layout.
    edits_[i]->setGeometry(left, RowTop(i), width() - left - kMargin,
                           edits_[i]->sizeHint().height());
  }
}

void AddressCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The art is a Qt resource named after the background number, e.g. :/cards/2.svg.
  QString art = QStringLiteral(":/cards/%1.svg").arg(background_);
  QSvgRenderer renderer(art);
  // Falls back to the colour when the resource is missing or the renderer cannot read it.
  if (QFile::exists(art) && renderer.isValid()) {
    renderer.render(&p, rect());
  } else {
    QLinearGradient shade(rect().topLeft(), rect().bottomRight());
    // A slight diagonal shade around the plain colour.
    shade.setColorAt(0, FallbackColour(background_).lighter(104));
    shade.setColorAt(1, FallbackColour(background_).darker(104));
    p.fillRect(rect(), shade);
  }
  p.setPen(QColor(0x33, 0x33, 0x33));
  int label_width = LabelWidth();
  for (int i = 0; i < static_cast<int>(names_.size()) && i < kFieldSlots; ++i) {
    // Six pixels less than the label column leave a gap before the edit.
    QRect box(kMargin, RowTop(i), label_width - 6, edits_[i]->sizeHint().height());
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(names_[i], Qt::ElideRight, box.width()));
  }
  if (names_.size() >= 3) {
    // The double rule that marks the three sort fields.
    int y = RowTop(3) - 7;
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.drawLine(kMargin, y, width() - kMargin, y);
    p.drawLine(kMargin, y + 3, width() - kMargin, y + 3);
  }
  if (!type_name_.isEmpty()) {
    QFont italic = font();
    italic.setItalic(true);
    p.setFont(italic);
    p.setPen(QColor(0x55, 0x55, 0x55));
    // Drawn in the bottom right corner, inset by the margin and 8 pixels.
    p.drawText(rect().adjusted(0, 0, -kMargin, -8), Qt::AlignRight | Qt::AlignBottom, type_name_);
  }
}

}  // namespace tarvok
