/*
 * Draws the links of one project as columns of item cells and lets the user select, follow or
 * delete them. Load reads every link record and builds the model for the project. Select asks the
 * service for the chosen cell's partners, marks them in the model and emits CellShown with the
 * cell's rect. Painting draws the headers, then lines from the selected cell to each partner, then
 * the cells over them. In delete mode a click on a partner breaks that link and reloads, keeping
 * the same item selected.
 */
#include "links/view/link_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "common/result.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "links/view/item_links_dialog.h"
#include "links/view/link_item_texts.h"

namespace tarvok {
namespace {

QFont CellFont(const QWidget* widget) {
  QFont font = widget->font();
  // A smaller screen gets a smaller font, so that the five columns fit.
  const int screen_height = widget->screen() != nullptr ? widget->screen()->size().height() : 768;
  // E.g. a screen 600 pixels high gets 8 points; with no screen the height counts as 768, which
  // gives 9.
  if (screen_height <= 480) {
    font.setPointSize(7);
  } else if (screen_height <= 600) {
    font.setPointSize(8);
  } else {
    font.setPointSize(9);
  }
  return font;
}

}  // namespace

LinkCanvas::LinkCanvas(const ViewContext& context, LinksModule& links, QWidget* parent)
    : QWidget(parent), context_(context), links_(links) {
  setObjectName("LinkShow");
  setMouseTracking(true);
  const QFontMetrics fm(CellFont(this));
  // The cell width is the advance of the sample text "XX/XX/XXXX XXXX" plus 40 pixels, and the
  // height is one line of the cell font; both go to CanvasMetrics::ForFont.
  metrics_ = CanvasMetrics::ForFont(fm.horizontalAdvance("XX/XX/XXXX XXXX") + 40, fm.height());
}

void LinkCanvas::Load(int32_t project) {
  project_ = project;
  std::optional<std::vector<LinkRecord>> all = links_.store().All();
  // A failed read loads an empty model, which paints the no-links text.
  model_.Load(all.value_or(std::vector<LinkRecord>()), project);
  // The scroll area sizes the canvas; it only needs to know how small it may get.
  setMinimumSize(CanvasSize(metrics_, model_));
  update();
}

void LinkCanvas::Select(CellPosition at) {
  std::optional<std::vector<LinkRecord>> partners =
      links_.service().Partners(model_.cell(at).id, project_);
  model_.Select(at, partners.value_or(std::vector<LinkRecord>()));
  emit CellShown(CellRect(metrics_, at));
  update();
}

void LinkCanvas::SelectLocation(int32_t location) {
  // A location that is not on the canvas leaves the selection unchanged.
  if (std::optional<CellPosition> at = model_.Find(location)) Select(*at);
}

void LinkCanvas::set_delete_mode(bool on) {
  delete_mode_ = on;
  update();
}

void LinkCanvas::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  painter.fillRect(rect(), QColor(176, 196, 204));
  painter.setFont(CellFont(this));
  if (model_.empty()) {
    QFont big = painter.font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    painter.setFont(big);
    const QRect area = rect().adjusted(0, 40, 0, 0);
    painter.setPen(Qt::black);
    // Drawn twice, first black and shifted by 2 pixels, then white, for a shadow.
    painter.drawText(area.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop,
                     Text(kStrNoLinksInProject));
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, Text(kStrNoLinksInProject));
    return;
  }
  for (int c = 0; c < kColumnCount; ++c) {
    const QRect header = HeaderRect(metrics_, c);
    QFont bold = painter.font();
    bold.setBold(true);
    bold.setUnderline(true);
    painter.save();
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(header, Qt::AlignCenter, KindName(kColumnKinds[c]));
    painter.restore();
  }
  // Lines and cells lie below the header row.
  painter.setClipRect(QRect(0, metrics_.header_height, width(), height()));
  // The lines are drawn before the cells, so the filled cells cover their ends.
  if (std::optional<CellPosition> selected = model_.selected()) {
    painter.setPen(QPen(Qt::black, 1));
    for (CellPosition partner : model_.Partners()) {
      const std::vector<QPoint> path = ConnectionPath(metrics_, *selected, partner);
      painter.drawPolyline(path.data(), static_cast<int>(path.size()));
    }
  }
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r = 0; r < static_cast<int>(model_.columns()[c].cells.size()); ++r) {
      PaintCell(painter, {c, r});
    }
  }
}

void LinkCanvas::PaintCell(QPainter& painter, CellPosition at) {
  const QRect box = CellRect(metrics_, at);
  const LinkCell& cell = model_.cell(at);
  const ItemRef item = model_.ItemAt(at);
  painter.save();
  painter.setPen(QPen(Qt::gray, 1));
  // The selected cell is grey. Partner and marked cells get a hatched layer over the fill, and a
  // marked cell, or the selected one in delete mode, is crossed in red.
  painter.setBrush(cell.state == kCellSelected ? QColor(210, 210, 210) : QColor(Qt::white));
  painter.drawRect(box);
  if (cell.state == kCellPartner || cell.state == kCellMarked) {
    painter.setBrush(QBrush(QColor(150, 170, 200), Qt::BDiagPattern));
    painter.drawRect(box);
  }
  if (cell.state == kCellMarked || (cell.state == kCellSelected && delete_mode_)) {
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
  }
  KindIcon(item.kind).paint(&painter, QRect(box.right() - 21, box.top() + 4, 18, 18));
  const QString summary = SummaryText(links_, item, context_.national);
  // The bold line is HeaderText; below it comes the summary from its second line on, and both are
  // elided to fit beside the icon.
  const QString second = summary.section('\n', 1);
  const QRect text = box.adjusted(5, 3, -24, -3);
  QFont bold = painter.font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(KindColour(item.kind));
  const QFontMetrics fm(bold);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop,
                   fm.elidedText(HeaderText(links_, item, context_.national), Qt::ElideRight,
                                 text.width()));
  painter.setFont(CellFont(this));
  painter.setPen(Qt::black);
  const QFontMetrics plain(painter.font());
  painter.drawText(text.adjusted(0, fm.height() + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   plain.elidedText(second, Qt::ElideRight, text.width()));
  painter.restore();
}

void LinkCanvas::mousePressEvent(QMouseEvent* event) {
  std::optional<CellPosition> at = CellAt(metrics_, model_, event->position().toPoint());
  if (!at) return;
  // In delete mode only partner cells react; a click anywhere else neither selects nor deletes.
  if (delete_mode_) {
    if (model_.cell(*at).state == kCellPartner) DeleteLinkTo(*at);
    return;
  }
  Select(*at);
}

void LinkCanvas::DeleteLinkTo(CellPosition partner) {
  std::optional<CellPosition> selected = model_.selected();
  if (!selected) return;
  // The partner is marked and repainted at once, so its cross shows while the service asks for
  // confirmation.
  model_.Mark(partner);
  repaint();
  const ItemRef a = model_.ItemAt(*selected);
  const ItemRef b = model_.ItemAt(partner);
  (void)links_.service().DeleteLink(a.id, b.id, project_, kStrDeleteOneLink);
  // The canvas was reloaded by the change (or stays as it was after a No):
  // the selected item keeps its selection while it has links.
  Reload();
  // The item is found again by location and kind, since the reload can move its cell.
  if (std::optional<CellPosition> again = model_.Find(a.location, a.kind)) Select(*again);
}

void LinkCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  std::optional<CellPosition> at = CellAt(metrics_, model_, event->position().toPoint());
  // A double-click goes to the item only outside delete mode.
  if (!at || delete_mode_) return;
  GoToItem(context_, links_, model_.ItemAt(*at));
}

void LinkCanvas::mouseMoveEvent(QMouseEvent* event) {
  const bool over = CellAt(metrics_, model_, event->position().toPoint()).has_value();
  if (delete_mode_) {
    // The cursor shows what a click would do: a cross in delete mode, a hand otherwise, and an
    // arrow off the cells.
    setCursor(over ? Qt::CrossCursor : Qt::ArrowCursor);
  } else {
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
}

}  // namespace tarvok
