/*
 * Tracks one drag as a press (Begin), any number of moves, and a release. Move compares where the
 * pointer is with the stored bin and telephone flags and reports only the changes. Release turns
 * the last flags into a drop and resets every field, so calls made after it do nothing until the
 * next Begin.
 */
#include "speedbar/drag_tracker.h"

#include "speedbar/speed_bar_geometry.h"

namespace tarvok {

void DragTracker::Begin(int kind) {
  phase_ = DragPhase::kPressed;
  kind_ = kind;
  over_bin_ = false;
  over_telephone_ = false;
}

DragMoveEffects DragTracker::Move(bool over_bin, bool over_telephone) {
  DragMoveEffects effects;
  // Moves with no drag begun are ignored.
  if (phase_ == DragPhase::kNone) return effects;
  // The capture cursor is requested only on the first move after the press.
  if (phase_ == DragPhase::kPressed) {
    phase_ = DragPhase::kDragging;
    effects.capture_cursor = true;
  }
  // Only a change is reported, so staying over the bin does not reopen the lid.
  if (over_bin != over_bin_) {
    effects.open_lid = over_bin;
    effects.close_lid = !over_bin;
    over_bin_ = over_bin;
  }
  // Only an address entry can be dialled.
  const bool telephone = over_telephone && kind_ == kPanelAddressBook;
  if (telephone != over_telephone_) {
    effects.telephone_entered = telephone;
    effects.telephone_left = !telephone;
    over_telephone_ = telephone;
  }
  return effects;
}

DragDrop DragTracker::Release() {
  DragDrop drop;
  if (phase_ == DragPhase::kNone) return drop;
  // The bin is checked before the telephone.
  if (over_bin_) {
    drop.command = DeleteCommandOf(kind_);
    if (drop.command != 0) {
      drop.target = DragDrop::Target::kBin;
    } else {
      drop.close_lid = true;  // nothing of this kind goes into the bin
    }
  } else if (over_telephone_) {
    drop.target = DragDrop::Target::kTelephone;
    drop.command = kCmdDial;
    drop.telephone_reset = true;
  }
  // Without this reset, later moves would keep reporting lid changes.
  phase_ = DragPhase::kNone;
  kind_ = 0;
  over_bin_ = false;
  over_telephone_ = false;
  return drop;
}

}  // namespace tarvok
