// The drag of an item from a view to the speed bar's bin or telephone.
//
// A view begins a drag when the user presses on one of its items. The first
// move turns the pointer into the capture cursor; entering the bin opens its
// lid and leaving it closes the lid; an address entry (kind 154) entering
// the telephone shows its number there and leaving shows "Drag the number"
// again. The release ends the drag: over the bin the view is sent the
// delete command of its kind, over the telephone (address entries only) the
// frame dials, anywhere else nothing happens but the lid closing.
//
// The tracker only decides; the speed bar draws and sends what it says.
#ifndef TARVOK_SPEEDBAR_DRAG_TRACKER_H_
#define TARVOK_SPEEDBAR_DRAG_TRACKER_H_

namespace tarvok {

inline constexpr int kCmdDial = 171;

enum class DragPhase {
  kNone,
  kPressed,   // begun, the pointer has not moved yet
  kDragging,  // the capture cursor is shown
};

// What a move asks the speed bar to do.
struct DragMoveEffects {
  bool capture_cursor = false;  // show the capture cursor now
  bool open_lid = false;
  bool close_lid = false;
  bool telephone_entered = false;
  bool telephone_left = false;
  friend bool operator==(const DragMoveEffects&, const DragMoveEffects&) = default;
};

// What the release asks for.
struct DragDrop {
  enum class Target { kNothing, kBin, kTelephone };
  Target target = Target::kNothing;
  // kBin: the delete command sent to the view, with itself as the parameter
  // so that the view asks no question; kTelephone: the dial command 171.
  int command = 0;
  // The lid is open and nothing will be thrown: close it.
  bool close_lid = false;
  // The telephone shows a number: draw it as before the drag.
  bool telephone_reset = false;
  friend bool operator==(const DragDrop&, const DragDrop&) = default;
};

class DragTracker {
 public:
  // A press on an item of `kind`. A drag still running is forgotten.
  void Begin(int kind);

  // The pointer moved; `over_bin` and `over_telephone` tell where it is now.
  [[nodiscard]] DragMoveEffects Move(bool over_bin, bool over_telephone);

  // The button went up where Move last put the pointer; the drag ends.
  [[nodiscard]] DragDrop Release();

  DragPhase phase() const { return phase_; }
  int kind() const { return kind_; }
  bool over_bin() const { return over_bin_; }
  bool over_telephone() const { return over_telephone_; }

 private:
  DragPhase phase_ = DragPhase::kNone;
  int kind_ = 0;
  bool over_bin_ = false;
  bool over_telephone_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_SPEEDBAR_DRAG_TRACKER_H_
