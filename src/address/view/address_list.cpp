/*
 * Draws the book's current page as rows and turns mouse clicks and keys into signals. On each
 * paint it reads the page, selection, sort index and paging flags from the book and changes none
 * of them; the slots connected to RowClicked, PreviousPage and NextPage decide what happens next.
 * Row positions come from the shared geometry functions, so painting and hit testing agree.
 */
#include "address/view/address_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "address/view/address_geometry.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"

namespace tarvok {
namespace {

// Drawn in place of an empty field text.
const char kEmptyField[] = "------------";

QString FieldText(const std::string& text) {
  return text.empty() ? QString(kEmptyField) : QString::fromStdString(text);
}

void DrawArrow(QPainter& p, const QRect& box, bool up) {
  QPainterPath path;
  // A triangle inset 5 pixels top and bottom and 4 at the sides, pointing up or down.
  int cx = box.center().x(), top = box.top() + 5, bottom = box.bottom() - 5;
  if (up) {
    path.moveTo(cx, top);
    path.lineTo(box.right() - 4, bottom);
    path.lineTo(box.left() + 4, bottom);
  } else {
    path.moveTo(cx, bottom);
    path.lineTo(box.right() - 4, top);
    path.lineTo(box.left() + 4, top);
  }
  path.closeSubpath();
  p.fillPath(path, QColor(0x2f, 0x6f, 0xb0));
}

}  // namespace

AddressList::AddressList(AddressBook& book, QWidget* parent) : QWidget(parent), book_(book) {
  setFocusPolicy(Qt::StrongFocus);
  // Tall enough for six list lines.
  setMinimumHeight(6 * ListLineHeight(fontMetrics().height()));
}

QPoint AddressList::RowCentre(int slot) const {
  // Slots beyond the page, e.g. 5 on a page of four entries, give (-1, -1).
  if (slot < 0 || slot >= static_cast<int>(book_.page().size())) return {-1, -1};
  int row = ListRowHeight(height());
  // y is the middle of the row, e.g. slot 2 with rows 60 high gives 150.
  return {width() / 2 - kPageArrowSize, slot * row + row / 2};
}

void AddressList::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  const auto& page = book_.page();
  if (page.empty()) {
    p.setPen(Qt::gray);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, Text(kStrNoAddresses));
    return;
  }
  const int row = ListRowHeight(height());
  // The index into entry.fields of the sort field, which is drawn first and in bold.
  const int sort_field = book_.sort_index() - kSortFirstField;
  QFont bold = font();
  bold.setBold(true);
  // Two pixels of leading per text line.
  const int line = fontMetrics().height() + 2;
  for (int slot = 0; slot < static_cast<int>(page.size()); ++slot) {
    const AddressEntry& entry = page[slot];
    // The row stops short of the arrow column.
    QRect box(0, slot * row, width() - kPageArrowSize, row);
    if (slot == book_.selected()) p.fillRect(box, QColor(0xdc, 0xe9, 0xf7));
    p.setPen(QColor(0xdd, 0xdd, 0xdd));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    // The sort field first, bold; then the other two of the first three.
    p.setFont(bold);
    p.setPen(Qt::black);
    int y = box.top() + 3;
    p.drawText(QRect(box.left() + 4, y, box.width() - 8, line), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(FieldText(entry.fields[sort_field]), Qt::ElideRight,
                                        box.width() - 8));
    p.setFont(font());
    p.setPen(Qt::gray);
    bool first_other = true;
    // With the sort field skipped, at most two more lines follow, e.g. sort field 1 gives fields 0
    // then 2.
    for (int field = 0; field < 3; ++field) {
      if (field == sort_field) continue;
      y += line;
      if (y + line > box.bottom()) break;  // only what the row has room for
      int x = box.left() + 20;
      if (first_other) {
        // The marks stand before the second line.
        QString marks =
            QString(entry.has_picture() ? "\u25A3" : "") + QString(entry.linked() ? "\u221E" : "");
        // The picture and link marks each add a glyph; with neither, the 18-pixel gutter stays
        // empty.
        if (!marks.isEmpty()) {
          p.setPen(QColor(0x2f, 0x6f, 0xb0));
          p.drawText(QRect(box.left() + 2, y, 18, line), Qt::AlignCenter, marks);
          p.setPen(Qt::gray);
        }
        first_other = false;
      }
      p.drawText(QRect(x, y, box.right() - x, line), Qt::AlignLeft | Qt::AlignVCenter,
                 fontMetrics().elidedText(FieldText(entry.fields[field]), Qt::ElideRight,
                                          box.right() - x));
    }
  }
  // Each arrow is drawn only when the book reports more entries in that direction.
  if (book_.more_before()) {
    DrawArrow(p, QRect(width() - kPageArrowSize, 0, kPageArrowSize, kPageArrowSize), true);
  }
  if (book_.more_after()) {
    DrawArrow(
        p,
        QRect(width() - kPageArrowSize, height() - kPageArrowSize, kPageArrowSize, kPageArrowSize),
        false);
  }
}

void AddressList::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Arrows are tested before rows because ListRowAt also accepts the arrow squares in the top and
  // bottom rows.
  switch (PageArrowAt(at.x(), at.y(), width(), height())) {
    case PageArrow::kPrevious:
      emit PreviousPage();
      return;
    case PageArrow::kNext:
      emit NextPage();
      return;
    case PageArrow::kNone:
      break;
  }
  int slot = ListRowAt(at.x(), at.y(), width(), height());
  // ListRowAt counts every slot of a full page, so clicks on empty slots of a short page are
  // dropped here.
  if (slot >= 0 && slot < static_cast<int>(book_.page().size())) emit RowClicked(slot);
}

void AddressList::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(book_.page().size());
  const int selected = book_.selected();
  switch (event->key()) {
    case Qt::Key_Up:
      // Up from the first row asks for the previous page.
      if (selected > 0)
        emit RowClicked(selected - 1);
      else
        emit PreviousPage();
      break;
    case Qt::Key_Down:
      // Down from the last row asks for the next page, except on an empty page.
      if (selected + 1 < count)
        emit RowClicked(selected + 1);
      else if (count > 0)
        emit NextPage();
      break;
    case Qt::Key_PageUp:
      emit PreviousPage();
      break;
    case Qt::Key_PageDown:
      emit NextPage();
      break;
    default:
      // Other keys go to the base class.
      QWidget::keyPressEvent(event);
  }
}

}  // namespace tarvok
