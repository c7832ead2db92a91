// DayStoreChange: one change of the day store that stands or falls whole.
//
//   DayStoreChange change(directory);
//   ... every insert, removal and rewrite of the change ...
//   if (failed) return change.RollBack();   // the store as it was
//   change.Commit();
//
// Leaving the scope without Commit rolls the change back. A change opened
// while another is open joins it: only the outermost one commits or rolls
// back, so an operation that guards itself may be called from one that
// guards more.
#ifndef TARVOK_DAYSTORE_DAY_STORE_CHANGE_H_
#define TARVOK_DAYSTORE_DAY_STORE_CHANGE_H_

#include "daystore/day_directory.h"

namespace tarvok {

class DayStoreChange {
 public:
  explicit DayStoreChange(DayDirectory& directory)
      : directory_(directory),
        owner_(!directory.in_change()),
        began_(owner_ && directory.BeginChange()) {}
  DayStoreChange(const DayStoreChange&) = delete;
  DayStoreChange& operator=(const DayStoreChange&) = delete;
  ~DayStoreChange() {
    if (!done_) (void)RollBack();
  }

  void Commit() {
    if (began_ && !done_) directory_.CommitChange();
    done_ = true;
  }
  // True when the store is as it was at the start (or, for a change that
  // joined another, when the outer one will see to it); false when the
  // journal could not be opened or the rollback failed.
  [[nodiscard]] bool RollBack() {
    if (done_) return true;
    done_ = true;
    if (!owner_) return true;
    return began_ && directory_.RollBackChange();
  }

 private:
  DayDirectory& directory_;
  const bool owner_;  // the outermost change
  const bool began_;  // the journal is open
  bool done_ = false;
};

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_DAY_STORE_CHANGE_H_
