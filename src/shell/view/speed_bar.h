// The speed bar (window class SpeedClass): a narrow column at the frame's
// side, as long-lived as the frame. From the top: the panel of the active
// view (speed_panel.h), the help button (161: the help menu of the active
// view) and the Tools button (170: the user's programs), and at the foot the
// bin.
//
// The bin takes items dragged from the views. A view calls BeginDrag when
// the user presses on one of its items; the bar then holds the pointer until
// the release (drag_tracker.h decides what each move and the release mean):
// the capture cursor on the first move, the lid opening over the bin and
// closing when the pointer leaves it, and a release over the bin sending the
// delete command of the item's kind to that view with the command as its
// parameter, so the view deletes without asking. The view then throws the
// item in (ThrowAnimation) or, refusing, closes the lid (LidAnimation).
// A click on the bin opens the lid and closes it again (the undo bin will
// open in between).
//
// The animations play one picture after another from the event loop, each
// for its pause; an animation asked for while one plays follows it.
#ifndef TARVOK_SHELL_VIEW_SPEED_BAR_H_
#define TARVOK_SHELL_VIEW_SPEED_BAR_H_

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>

#include "shell/view/frame_commands.h"
#include "shell/view/organizer_view.h"
#include "speedbar/bin_animation.h"
#include "speedbar/drag_tracker.h"
#include "speedbar/speed_bar_geometry.h"

class QTimer;
class QToolButton;
class QVBoxLayout;

namespace tarvok {

class SpeedPanel;

inline constexpr int kSpeedBarWidth = 168;

class SpeedBar : public QWidget {
  Q_OBJECT

 public:
  // `make_panel` makes the panel of a kind (never null); `command` takes
  // the buttons' commands (161, 170) and the dial command of a drop on the
  // telephone.
  SpeedBar(std::function<SpeedPanel*(int kind, QWidget* parent)> make_panel,
           std::function<void(int command)> command, QWidget* parent = nullptr);

  // The panel of `kind`, made anew only when the kind changes.
  void SetPanel(int kind);
  SpeedPanel* panel() const { return panel_; }
  // Command 400: the panel redraws.
  void Refresh();

  // A press on an item of `kind` in `source`.
  void BeginDrag(OrganizerView* source, int kind);
  const DragTracker& drag() const { return drag_; }

  // Plays `animation`; with animations switched off (the user's setting)
  // the bin shows its last picture at once.
  void Animate(BinAnimation animation);
  void set_animations_on(std::function<bool()> on) { animations_on_ = std::move(on); }
  // The picture shown now (0..16) and whether an animation still plays.
  int bin_picture() const { return picture_; }
  bool animating() const { return !frames_.empty() || playing_; }
  // Plays what is queued at once, without the pauses (tests).
  void FinishAnimations();

  Box BinBox() const;
  QToolButton* help_button() const { return help_button_; }
  QToolButton* tools_button() const { return tools_button_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Drop(const QPoint& global);
  bool OverBin(const QPoint& global) const;
  void NextFrame();
  void EndDrag();

  std::function<SpeedPanel*(int, QWidget*)> make_panel_;
  std::function<void(int)> command_;
  QVBoxLayout* layout_;
  SpeedPanel* panel_ = nullptr;
  QToolButton* help_button_;
  QToolButton* tools_button_;

  DragTracker drag_;
  QPointer<OrganizerView> source_;
  bool cursor_overridden_ = false;

  std::function<bool()> animations_on_;
  std::deque<AnimationFrame> frames_;
  QTimer* frame_timer_;
  bool playing_ = false;
  int picture_ = 0;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_SPEED_BAR_H_
