/*
 * Builds the speed bar and drives everything it does. It swaps the panel at the top by kind, wires
 * the Help and Tools buttons to the command callback, paints the bin's sunken well and current
 * picture, and plays bin animations from a queue of frames on a single-shot timer. For a drag,
 * BeginDrag grabs the mouse. Later moves and the release are passed to the DragTracker, whose
 * effects become cursor changes, lid animations and, on the drop, a command to the telephone
 * callback or to the source view.
 */
#include "shell/view/speed_bar.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/view/control_id.h"
#include "shell/view/bin_pictures.h"
#include "shell/view/speed_panel.h"

namespace tarvok {
namespace {

const QColor kBarColour(192, 192, 192);

// The object name comes from the command, so the button can be found by its command. Expanding
// width lets the two buttons share the row equally.
QToolButton* BarButton(int command, const QString& icon, const QString& text, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(CommandName(command));
  button->setIcon(QIcon(icon));
  button->setIconSize(QSize(20, 20));
  button->setText(text);
  button->setToolTip(text);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

}  // namespace

SpeedBar::SpeedBar(std::function<SpeedPanel*(int, QWidget*)> make_panel,
                   std::function<void(int)> command, QWidget* parent)
    : QWidget(parent), make_panel_(std::move(make_panel)), command_(std::move(command)) {
  setObjectName("SpeedClass");
  setFixedWidth(kSpeedBarWidth);
  // The Window colour is filled behind the bar only because auto-fill is on.
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kBarColour);
  setPalette(colours);

  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(4);
  help_button_ = BarButton(kCmdHelp, ":/icons/tool_help.svg", tr("Help"), this);
  tools_button_ = BarButton(kCmdTools, ":/icons/tool_tools.svg", tr("Tools"), this);
  connect(help_button_, &QToolButton::clicked, this, [this] { command_(kCmdHelp); });
  connect(tools_button_, &QToolButton::clicked, this, [this] { command_(kCmdTools); });
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(4, 0, 4, 0);
  buttons->addWidget(help_button_);
  buttons->addWidget(tools_button_);
  layout_->addLayout(buttons);
  // The stretch takes the rest of the height below the buttons. The bin is painted there and is
  // not a widget in the layout.
  layout_->addStretch(1);

  frame_timer_ = new QTimer(this);
  // Single shot, because NextFrame restarts the timer with each frame's own pause.
  frame_timer_->setSingleShot(true);
  connect(frame_timer_, &QTimer::timeout, this, &SpeedBar::NextFrame);

  // panel_ is still null here, so this always makes the calendar panel.
  SetPanel(kPanelCalendar);
}

QSize SpeedBar::sizeHint() const { return QSize(kSpeedBarWidth, 420); }

// ---------------------------------------------------------------------------
// The panel

void SpeedBar::SetPanel(int kind) {
  // The same kind keeps the existing panel and whatever state it holds.
  if (panel_ != nullptr && panel_->kind() == kind) return;
  delete panel_;
  panel_ = make_panel_(kind, this);
  // The height is fixed to the panel's hint so the layout cannot stretch or squeeze it.
  panel_->setFixedHeight(panel_->sizeHint().height());
  // Index 0 puts the panel above the button row.
  layout_->insertWidget(0, panel_);
  panel_->show();
  update();  // the bin's place depends on the panel
}

void SpeedBar::Refresh() {
  if (panel_ != nullptr) panel_->Refresh();
}

// ---------------------------------------------------------------------------
// The bin

Box SpeedBar::BinBox() const {
  // With no panel, kind 0 is passed.
  return BinRect(width(), height(), kBinPictureHeight, panel_ != nullptr ? panel_->kind() : 0);
}

// Events arrive here under a mouse grab even when the pointer is outside the bar, so the global
// point is mapped into the bar's own coordinates before the bin test.
bool SpeedBar::OverBin(const QPoint& global) const {
  const QPoint point = mapFromGlobal(global);
  return BinBox().Contains(point.x(), point.y());
}

void SpeedBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Box bin = BinBox();
  const QRect box(bin.left, bin.top, bin.width(), bin.height());
  // A sunken well for the bin.
  painter.setPen(QColor(128, 128, 128));
  // Grey top and left edges with white bottom and right edges make the well look sunken.
  painter.drawLine(box.topLeft(), box.topRight());
  painter.drawLine(box.topLeft(), box.bottomLeft());
  painter.setPen(Qt::white);
  painter.drawLine(box.bottomLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomRight());
  const Point origin = BinPictureOrigin(bin, kBinPictureWidth, kBinPictureHeight);
  painter.drawPixmap(origin.x, origin.y, BinPicture(picture_));
}

// Frames are always queued first. With animations switched off, FinishAnimations then jumps
// straight to the last queued picture. A missing animations_on_ counts as on. While a frame is
// playing, the new frames only wait in the queue for the timer to reach them.
void SpeedBar::Animate(BinAnimation animation) {
  for (const AnimationFrame& frame : AnimationFrames(animation)) frames_.push_back(frame);
  if (animations_on_ && !animations_on_()) {
    FinishAnimations();
    return;
  }
  if (!playing_) NextFrame();
}

// Each call shows the front frame, repaints only the bin area and starts the timer with that
// frame's pause, which calls this again. An empty queue clears playing_ and leaves the last
// picture showing.
void SpeedBar::NextFrame() {
  if (frames_.empty()) {
    playing_ = false;
    return;
  }
  playing_ = true;
  const AnimationFrame frame = frames_.front();
  frames_.pop_front();
  picture_ = frame.picture;
  const Box bin = BinBox();
  update(bin.left, bin.top, bin.width(), bin.height());
  frame_timer_->start(frame.pause_ms);
}

// The timer is stopped first so no pending timeout shows a frame afterwards. An empty queue keeps
// the current picture.
void SpeedBar::FinishAnimations() {
  frame_timer_->stop();
  while (!frames_.empty()) {
    picture_ = frames_.front().picture;
    frames_.pop_front();
  }
  playing_ = false;
  update();
}

// ---------------------------------------------------------------------------
// Dragging

void SpeedBar::BeginDrag(OrganizerView* source, int kind) {
  // source_ is a QPointer, so it becomes null if the view is destroyed before the drop.
  source_ = source;
  drag_.Begin(kind);
  // From now on the pointer's moves and the release come here, wherever
  // they happen.
  grabMouse();
}

void SpeedBar::mousePressEvent(QMouseEvent* event) {
  // Presses are ignored during a drag and for any button but the left one.
  if (drag_.phase() != DragPhase::kNone || event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  if (!BinBox().Contains(point.x(), point.y())) return;
  // The undo bin opens between the two.
  Animate(BinAnimation::kOpenLid);
  Animate(BinAnimation::kCloseLid);
}

void SpeedBar::mouseMoveEvent(QMouseEvent* event) {
  if (drag_.phase() == DragPhase::kNone) return;
  const DragMoveEffects effects = drag_.Move(OverBin(event->globalPosition().toPoint()), false);
  // The override cursor is pushed only once per drag, so the single restore in EndDrag balances
  // it.
  if (effects.capture_cursor && !cursor_overridden_) {
    QApplication::setOverrideCursor(CaptureCursor());
    cursor_overridden_ = true;
  }
  if (effects.open_lid) Animate(BinAnimation::kOpenLid);
  if (effects.close_lid) Animate(BinAnimation::kCloseLid);
}

void SpeedBar::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_.phase() == DragPhase::kNone) return;
  // The release counts where it happens, even without a move before it.
  (void)drag_.Move(OverBin(event->globalPosition().toPoint()), false);
  Drop(event->globalPosition().toPoint());
}

void SpeedBar::EndDrag() {
  releaseMouse();
  if (cursor_overridden_) {
    QApplication::restoreOverrideCursor();
    cursor_overridden_ = false;
  }
}

void SpeedBar::Drop(const QPoint&) {
  // The grab and the cursor are undone before the drop is acted on, because the view's
  // HandleCommand may open dialogs.
  EndDrag();
  // Read before Release, which ends the drag.
  const bool lid_opened = drag_.over_bin();
  const DragDrop drop = drag_.Release();
  if (drop.close_lid) Animate(BinAnimation::kCloseLid);
  switch (drop.target) {
    case DragDrop::Target::kNothing:
      return;
    case DragDrop::Target::kTelephone:
      command_(drop.command);
      return;
    case DragDrop::Target::kBin:
      if (source_ == nullptr) {
        // The view went while the item was dragged: nothing to delete.
        if (lid_opened) Animate(BinAnimation::kCloseLid);
        return;
      }
      // The delete command goes as both command and parameter. The view answers by animating the
      // bin.
      source_->HandleCommand(drop.command, drop.command);
      return;
  }
}

}  // namespace tarvok
