/*
 * Runs the modeless Linking window that follows a link being built. StartLinking keeps one builder
 * per run behind a guarded pointer, and the builder seats itself in the session, which then drives
 * it through FirstChosen, SecondChosen, Achieved and Abandon. A choosing timer cycles the black
 * prompt box until the link is made; then a success timer counts ticks and closes the window after
 * 35. The project combo writes its choice into the session as it changes.
 */
#include "links/view/link_builder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "common/result.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "links/view/link_item_texts.h"
#include "links/view/links_view_ids.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// A QPointer turns null when the builder it watches is destroyed, so a deleted builder never
// lingers here.
QPointer<LinkBuilder>& Builder() {
  static QPointer<LinkBuilder> builder;
  return builder;
}

constexpr int kChooseFrames = 20;
constexpr int kWidth = 320;
constexpr int kHeight = 250;

}  // namespace

LinkBuilder* OpenLinkBuilder() { return Builder().data(); }

void StartLinking(const ViewContext& context) {
  if (context.workspace == nullptr) return;
  LinksModule* links = context.workspace->Find<LinksModule>();
  if (links == nullptr) return;
  // Deleting it also runs its destructor, which clears the session's seat and saves the combo
  // index; Builder() is then null, so a new window follows.
  if (LinkBuilder* done = OpenLinkBuilder(); done != nullptr && done->state() == 3) {
    // Still showing its success: it makes way for the new link.
    delete done;
  }
  if (LinkBuilder* open = OpenLinkBuilder()) {
    open->raise();
    open->activateWindow();
    return;
  }
  // The session starts first; the constructor then reads its remembered index and sets its project
  // and seat.
  links->session().Start();
  auto* builder = new LinkBuilder(context, *links, context.window);
  // Cancel, the end of the success animation and Abandon all close the window, and this attribute
  // makes each close delete it, nulling the guarded pointer.
  builder->setAttribute(Qt::WA_DeleteOnClose);
  Builder() = builder;
  builder->PlaceIn(context.window);
  builder->show();
}

LinkBuilder::LinkBuilder(const ViewContext& context, LinksModule& links, QWidget* parent)
    : QDialog(parent, Qt::Tool), context_(context), links_(links) {
  setObjectName("dlg_LinkPlay");
  setWindowTitle(tr("Linking"));
  setModal(false);
  setFixedSize(kWidth, kHeight);

  projects_ = new QComboBox(this);
  SetControlId(projects_, kIdProjectCombo);
  FillProjects(projects_, links_);
  projects_->setCurrentIndex(
      std::min(links_.session().remembered_index(), std::max(0, projects_->count() - 1)));
  // When SelectedProject gives a negative id, the session gets project 0.
  links_.session().set_project(std::max(0, SelectedProject(projects_)));
  connect(projects_, &QComboBox::currentIndexChanged, this, [this](int index) {
    links_.session().remember_index(index);
    const int32_t project = SelectedProject(projects_);
    if (project >= 0) links_.session().set_project(project);
  });

  cancel_ = NumberedButton(tr("Cancel"), kIdCancel, this);
  connect(cancel_, &QPushButton::clicked, this, &LinkBuilder::reject);
  QPushButton* help = NumberedButton(tr("&Help"), kIdHelp, this);
  connect(help, &QPushButton::clicked, this,
          [this] { context_.host.OpenHelp("tarvok.hlp", "links"); });

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("Link Project:"), this));
  top->addWidget(projects_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 8);
  layout->addLayout(top);
  layout->addStretch(1);
  layout->addLayout(ButtonRow({cancel_, help}));

  choose_timer_ = new QTimer(this);
  choose_timer_->setInterval(kChooseFrameMs);
  connect(choose_timer_, &QTimer::timeout, this, &LinkBuilder::ChooseTick);
  achieved_timer_ = new QTimer(this);
  achieved_timer_->setInterval(kAchievedTickMs);
  connect(achieved_timer_, &QTimer::timeout, this, &LinkBuilder::AchievedTick);
  choose_timer_->start();

  // Seated last, once the widgets and timers exist, since the session's calls reach them.
  links_.session().set_builder(this);
}

LinkBuilder::~LinkBuilder() {
  links_.session().set_builder(nullptr);
  links_.session().remember_index(projects_->currentIndex());
}

void LinkBuilder::PlaceIn(const QWidget* frame) {
  if (frame == nullptr) return;
  const QRect area = frame->geometry();
  // The right edge sits 3 pixels inside the frame's right edge and 42 below its top; e.g. frame
  // right 1000 and width 322 give x = 675.
  move(area.right() - 3 - frameGeometry().width(), area.top() + 42);
}

void LinkBuilder::FirstChosen(const ItemRef& first) {
  first_ = first;
  // State 1 makes paintEvent draw the second box as the one being chosen, and ChooseTick repaint
  // that box.
  state_ = 1;
  update();
}

void LinkBuilder::SecondChosen(const ItemRef& second) {
  second_ = second;
  update();
}

// Stops the choosing animation, turns Cancel into the exit button and freezes the combo; the sound
// plays only when the settings allow it.
void LinkBuilder::Achieved() {
  choose_timer_->stop();
  state_ = 3;
  tick_ = 0;
  cancel_->setText(Text(kStrExitButton));
  projects_->setEnabled(false);
  if (context_.workspace != nullptr && context_.workspace->settings().SoundOn())
    context_.host.PlaySound(1);
  achieved_timer_->start();
  update();
}

// The close runs from the event loop after this call returns, not inside the session's call.
void LinkBuilder::Abandon() {
  // The refusal was shown; linking is over.
  QTimer::singleShot(0, this, &QDialog::close);
}

void LinkBuilder::reject() {
  // After the link is made, the exit button leaves the session alone; before, it cancels the
  // linking.
  if (state_ != 3) links_.session().Cancel();
  QDialog::reject();
  close();
}

void LinkBuilder::ChooseTick() {
  frame_ = (frame_ + 1) % kChooseFrames;
  update(state_ == 0 ? FirstBox(width()) : SecondBox(width()));
}

void LinkBuilder::AchievedTick() {
  ++tick_;
  // After 35 ticks of kAchievedTickMs the success animation ends and the window closes itself.
  if (tick_ >= 35) {
    achieved_timer_->stop();
    close();
    return;
  }
  update(AchievedArea(width()));
}

void LinkBuilder::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintBox(painter, FirstBox(width()), first_, state_ == 0, kStrChooseFirstElement);
  PaintBox(painter, SecondBox(width()), second_, state_ == 1, kStrChooseSecondElement);
  if (state_ == 3) {
    const QRect area = AchievedArea(width());
    // Ticks 5..11 join the rings step by step, 12..18 let them settle back.
    int step = 0;
    if (tick_ >= 5 && tick_ <= 11) step = tick_ - 4;
    if (tick_ >= 12 && tick_ <= 18) step = 19 - tick_;
    // After tick 18 the rings rest at step 1 until the close, and before tick 5 they stay at step
    // 0; e.g. tick 8 gives step 4, and tick 15 gives step 4 again.
    if (tick_ > 18) step = 1;
    PaintChain(painter, QRect(area.left(), area.top(), 60, area.height()), step,
               QColor(0, 110, 0));
    painter.setPen(QColor(0, 90, 0));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(area.adjusted(66, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     Text(kStrLinkAchieved));
  }
}

void LinkBuilder::PaintBox(QPainter& painter, const QRect& box, const std::optional<ItemRef>& item,
                           bool choosing, int prompt) {
  painter.save();
  painter.setPen(QPen(Qt::darkGray, 1));
  if (choosing) {
    painter.setBrush(Qt::black);
    painter.drawRect(box);
    // The choosing animation: two rings that keep reaching for each other.
    const int step = frame_ < 10 ? frame_ : 19 - frame_;
    // The step rises 0..9 then falls back through 19 - frame_, and scaling by 7/9 fits it to
    // PaintChain's 0..7; e.g. frame 14 gives 5, then 5 * 7 / 9 = 3.
    PaintChain(painter, QRect(box.left() + 4, box.top(), 56, box.height()), step * 7 / 9,
               QColor(255, 215, 0));
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(64, 0, -4, 0), Qt::AlignVCenter | Qt::TextWordWrap, Text(prompt));
  } else {
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    if (item) {
      KindIcon(item->kind).paint(&painter, QRect(box.left() + 6, box.top() + 9, 32, 32));
      painter.setPen(Qt::black);
      painter.drawText(box.adjusted(46, 2, -4, -2), Qt::AlignVCenter | Qt::TextWordWrap,
                       SummaryText(links_, *item, context_.national));
    }
  }
  painter.restore();
}

void LinkBuilder::PaintChain(QPainter& painter, const QRect& area, int step, const QColor& colour) {
  // Two rings 7 steps apart at step 0, linked at step 7.
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 3));
  // A box 51 high gives r = 40 / 3 = 13; at step 0 apart is 27, so the centres sit 13 + 2 either
  // side, 30 apart; at step 7 apart is 13, so they sit 16 apart and the 13-wide rings overlap.
  const int r = std::min(area.height(), 40) / 3;
  const QPoint centre = area.center();
  const int apart = (7 - std::clamp(step, 0, 7)) * 2 + r;
  painter.drawEllipse(QPoint(centre.x() - apart / 2 - 2, centre.y()), r, r * 2 / 3);
  painter.drawEllipse(QPoint(centre.x() + apart / 2 + 2, centre.y()), r, r * 2 / 3);
  painter.restore();
}

}  // namespace tarvok
