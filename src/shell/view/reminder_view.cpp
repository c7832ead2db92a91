/*
 * Shows one day's reminders. ReminderView keeps its own date, gathers that day's contents from the
 * workspace and hands them to ReminderPanels, which paints a heading and up to four panels in a
 * two-by-two grid. The previous and next buttons, and the Left and Right commands, move the date
 * and gather again; a failed step only beeps. Painting records which panels overflowed. A left
 * click on a panel emits its kind, which the view turns into setting that module's date and
 * switching the frame to its view.
 */
#include "shell/view/reminder_view.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// Margin of the view around the panels and buttons, in pixels.
constexpr int kInset = 10;
// Space between panels, both across and down.
constexpr int kGap = 10;
// Padding inside a panel around its title text and its body.
constexpr int kPad = 8;
// Side of the square marker drawn in the corner of a panel that overflowed.
constexpr int kMarkSize = 16;

// Each panel's accent, so the four can be told apart at a glance.
QColor Accent(int kind) {
  // The three named kinds get their own colours; any other kind gets the last one.
  switch (kind) {
    case kViewCalendar:
      return QColor(0x2F, 0x6D, 0xB5);
    case kViewToDo:
      return QColor(0x3A, 0x8A, 0x4F);
    case kViewPlanner:
      return QColor(0xC4, 0x62, 0x1B);
    default:
      return QColor(0x8A, 0x3F, 0x9E);
  }
}

}  // namespace

ReminderPanels::ReminderPanels(QWidget* parent) : QWidget(parent) {
  setObjectName("ReminderWorkChild");
  heading_font_ = font();
  heading_font_.setBold(true);
  // The heading is one and a half times the widget font and the panel titles are a tenth larger;
  // both are taken from the font at construction.
  heading_font_.setPointSizeF(font().pointSizeF() * 1.5);
  title_font_ = font();
  title_font_.setBold(true);
  title_font_.setPointSizeF(font().pointSizeF() * 1.1);
  setCursor(Qt::PointingHandCursor);
  setMinimumSize(480, 320);
}

void ReminderPanels::SetDay(ReminderDay day) {
  day_ = std::move(day);
  update();
}

// Text height plus 14 pixels of room; the panel grid starts below this band.
int ReminderPanels::HeadingHeight() const { return QFontMetrics(heading_font_).height() + 14; }

QRect ReminderPanels::PanelRect(int index) const {
  const int top = HeadingHeight();
  // Two columns and two rows share what is left after one gap each way. At 880 pixels wide, each
  // panel is (880 - 10) / 2 = 435 wide and the second column starts at 445. An odd leftover pixel
  // is dropped by the integer division.
  const int width = (this->width() - kGap) / 2;
  const int height = (this->height() - top - kGap) / 2;
  // Index 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
  const int column = index % 2;
  const int row = index / 2;
  return QRect(column * (width + kGap), top + row * (height + kGap), width, height);
}

void ReminderPanels::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(heading_font_);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QRect(0, 0, width(), HeadingHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(day_.heading));
  // Reset on every paint to one flag per panel; panels past the fourth are never painted, so their
  // flags stay false.
  clipped_.assign(day_.panels.size(), false);
  // Only the first four panels have a box in the grid.
  for (int i = 0; i < static_cast<int>(day_.panels.size()) && i < 4; ++i) PaintPanel(painter, i);
}

void ReminderPanels::PaintPanel(QPainter& painter, int index) {
  const ReminderPanel& panel = day_.panels[index];
  const QRect box = PanelRect(index);
  const QColor accent = Accent(panel.kind);
  painter.save();
  painter.setPen(QPen(accent.lighter(150), 1));
  painter.setBrush(Qt::white);
  // The half-pixel inset keeps the 1-pixel antialiased outline crisp and inside the box.
  painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

  const int title_height = QFontMetrics(title_font_).height() + 8;
  const QRect title(box.left(), box.top(), box.width(), title_height);
  painter.setPen(Qt::NoPen);
  painter.setBrush(accent);
  // The band's rounded rectangle matches the panel's top corners; the plain rectangle over its
  // lower half squares off the bottom corners so the band joins the body.
  painter.drawRoundedRect(title, 6, 6);
  painter.drawRect(title.adjusted(0, title_height / 2, 0, 0));
  painter.setFont(title_font_);
  painter.setPen(Qt::white);
  painter.drawText(title.adjusted(kPad, 0, -kPad, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(panel.title));

  // Everything below the title stays inside the panel.
  const QRect body = box.adjusted(kPad, title_height + 6, -kPad, -kPad);
  painter.setClipRect(body);
  painter.setFont(font());
  const QFontMetrics metrics(font());
  int y = body.top();
  // An empty panel shows its empty_text in grey instead. y stays at the body's top, so an empty
  // panel is never marked as clipped.
  if (panel.entries.empty()) {
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(QRect(body.left(), y, body.width(), body.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromStdString(panel.empty_text));
  }
  for (const ReminderEntry& entry : panel.entries) {
    // The first line of a calendar entry (its time) stands out.
    const int text_left = body.left() + (entry.has_swatch ? 6 : 0);
    // A coloured swatch indents the text by 6 pixels on each side.
    const int text_width = body.width() - (entry.has_swatch ? 12 : 0);
    int height = 0;
    std::vector<QRect> line_rects;
    for (const std::string& line : entry.lines) {
      // Each line is measured at the text width with word wrap; the 10000-pixel height only keeps
      // the measurement from being cut short.
      QRect needed = metrics.boundingRect(QRect(0, 0, text_width, 10000),
                                          Qt::TextWordWrap | Qt::AlignLeft,
                                          QString::fromStdString(line));
      // Lines stack downward from 2 pixels below the entry's top.
      line_rects.push_back(QRect(text_left, y + 2 + height, text_width, needed.height()));
      height += needed.height();
    }
    // The entry's height is its lines plus 4, with 2 pixels above and 2 below.
    const QRect entry_rect(body.left(), y, body.width(), height + 4);
    if (entry.has_swatch) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgb(entry.rgb));
      painter.drawRoundedRect(entry_rect, 4, 4);
    }
    // Text on a swatch is white unless the entry asks for black; plain entries use the palette's
    // text colour.
    painter.setPen(entry.has_swatch && !entry.black_text ? QColor(Qt::white)
                                                         : palette().color(QPalette::Text));
    for (size_t i = 0; i < entry.lines.size(); ++i) {
      QFont line_font = font();
      line_font.setBold(panel.kind == kViewCalendar && i == 0);
      painter.setFont(line_font);
      painter.drawText(line_rects[i], Qt::AlignLeft | Qt::TextWordWrap,
                       QString::fromStdString(entry.lines[i]));
    }
    // 6 pixels between entries. Entries past the body's bottom are still laid out, but the
    // painter's clip cuts them off.
    y += entry_rect.height() + 6;
  }
  // Restoring drops the clip, so the marker below can sit in the panel's corner outside the body.
  painter.restore();
  // After the loop, y is the last entry's bottom row plus 7, so this holds once that row reaches
  // body.bottom(). With body.bottom() at 300, an entry ending at row 299 gives y 306 and no
  // marker, while one ending at 300 gives 307 and a marker.
  if (y > body.bottom() + 6) {
    clipped_[index] = true;
    QIcon(":/icons/more_marker.svg")
        .paint(&painter, QRect(box.right() - kMarkSize - 4, box.bottom() - kMarkSize - 4,
                               kMarkSize, kMarkSize));
  }
}

void ReminderPanels::mousePressEvent(QMouseEvent* event) {
  // Only the left button counts; other presses are ignored.
  if (event->button() != Qt::LeftButton) return;
  for (int i = 0; i < static_cast<int>(day_.panels.size()) && i < 4; ++i) {
    // The first panel box that contains the point wins; clicks on the heading or in the gaps emit
    // nothing.
    if (PanelRect(i).contains(event->position().toPoint())) {
      emit PanelClicked(day_.panels[i].kind);
      return;
    }
  }
}

ReminderView::ReminderView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewReminder, parent), context_(context) {
  setObjectName(kReminderClassName);
  setWindowTitle(tr("Reminder"));
  (void)context_.workspace->today().Get(&date_);

  // The date has already been set from the workspace's today; the panels are filled by the Redraw
  // at the end of the constructor.
  panels_ = new ReminderPanels(this);
  previous_ = new QPushButton(tr("&Previous Day"), this);
  next_ = new QPushButton(tr("&Next Day"), this);
  // The buttons carry the same ids as the commands, so the buttons and HandleCommand reach the
  // same Step.
  SetControlId(previous_, kCmdReminderPreviousDay);
  SetControlId(next_, kCmdReminderNextDay);
  previous_->setIcon(QIcon(":/icons/page_turn_prev.svg"));
  next_->setIcon(QIcon(":/icons/page_turn_next.svg"));
  previous_->setToolTip(tr("Show the day before"));
  next_->setToolTip(tr("Show the day after"));
  panels_->setToolTip(tr("Click a panel to open it at this day"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(previous_);
  buttons->addWidget(next_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kInset, kInset, kInset, kInset);
  // Stretch factor 1: the panels take all the height the buttons leave.
  layout->addWidget(panels_, 1);
  layout->addLayout(buttons);

  connect(previous_, &QPushButton::clicked, this, [this] { Step(false); });
  connect(next_, &QPushButton::clicked, this, [this] { Step(true); });
  connect(panels_, &ReminderPanels::PanelClicked, this, &ReminderView::OpenPanel);
  Redraw();
}

void ReminderView::HandleCommand(int command, int) {
  switch (command) {
    case kCmdReminderPreviousDay:
    // Left and Right, plain or with Ctrl depending on the shortcut table of the view's kind, step
    // through the days just as the buttons do.
    case kCmdLeft:
      return Step(false);
    case kCmdReminderNextDay:
    case kCmdRight:
      return Step(true);
    // Refresh gathers again from the workspace for the same date.
    case kCmdRefresh:
      return Redraw();
    case kCmdNextField:
      focusNextChild();
      return;
    case kCmdPrevField:
      focusPreviousChild();
      return;
    default:
      return;
  }
}

void ReminderView::Step(bool forward) {
  // NextDay and PrevDay report failure with a negative value; the view then beeps and leaves its
  // panels as they are.
  if ((forward ? NextDay(&date_) : PrevDay(&date_)) < 0) {
    context_.host.Beep();
    return;
  }
  Redraw();
}

void ReminderView::Redraw() {
  // Every redraw gathers afresh from the workspace, passing the national settings along.
  panels_->SetDay(GatherReminderDay(*context_.workspace, date_, context_.national));
}

void ReminderView::OpenPanel(int kind) {
  // The module's date is set first. The panel kind doubles as the frame command for that view, so
  // when the frame switches to the view and refreshes, it shows the Reminder's date.
  ShowModuleDate(*context_.workspace, kind, date_);
  context_.frame.SendCommand(kind);
  context_.frame.SendCommand(kCmdRefresh);
}

void RegisterReminderView(ViewRegistry& registry) {
  registry.RegisterView(kViewReminder, [](const ViewContext& context) -> OrganizerView* {
    // Without a workspace no view is made; the constructor reads the workspace's today, so it
    // needs one.
    if (context.workspace == nullptr) return nullptr;
    return new ReminderView(context);
  });
}

}  // namespace tarvok
