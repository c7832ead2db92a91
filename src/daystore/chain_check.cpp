/*
 * Checks the chains of organiz.fl without writing, collecting one text line per problem. A Checker
 * walks each chain hop by hop, stops at the first record it cannot follow, and records in owners_
 * every offset it has accepted. Because CheckDayStore uses one Checker for all kinds, a record
 * reached a second time from any chain, of the same kind or another, is reported as shared.
 * CheckDayStore walks the kinds first, then the link project markers, then looks for heads set
 * where no list hangs.
 */
#include "daystore/chain_check.h"

#include <cinttypes>
#include <unordered_map>
#include <unordered_set>

#include "common/coding.h"
#include "common/format.h"
#include "dates/date_text.h"
#include "daystore/day_record.h"

namespace tarvok {
namespace {

// Slots without a calendar date, such as the unused slot of a common year, are named by number
// alone.
std::string SlotLabel(int slot, SlotField field) {
  Date date;
  if (DateOfDayNumber(slot, &date)) {
    return Format("%s of %s (slot %d)", SlotFieldName(field), DottedDateText(date).c_str(), slot);
  }
  return Format("%s of slot %d (no date)", SlotFieldName(field), slot);
}

class Checker {
 public:
  Checker(DayDirectory& directory, std::vector<std::string>* problems)
      : directory_(directory), problems_(problems) {
    // The size is read once, and every walk of this Checker measures its bounds against it; with
    // -1 every offset falls outside.
    file_size_ = directory.file() != nullptr ? directory.file()->Size() : -1;
  }

  void CheckKind(const RecordKind& kind) {
    for (int slot : SlotsOf(kind)) {
      DaySlot day_slot;
      // A slot that cannot be read is skipped without a problem line.
      if (directory_.ReadSlot(slot, &day_slot) < 0) continue;
      int32_t head = day_slot.Head(kind.field);
      if (head != kNoRecord) Walk(slot, kind, head);
    }
  }

  void CheckMarkers() {
    for (int project = 0; project < kLinkProjectCount; ++project) {
      int slot = LinkProjectMarkerSlot(project);
      DaySlot day_slot;
      if (directory_.ReadSlot(slot, &day_slot) < 0) continue;
      // A marker's anchorHead is sound when empty or holding its own project number; for marker 3,
      // only kNoRecord or 3 passes.
      if (day_slot.anchor_head != kNoRecord && day_slot.anchor_head != project) {
        Problem(Format("%s: link project marker %d holds %d",
                       SlotLabel(slot, SlotField::kAnchorHead).c_str(), project,
                       day_slot.anchor_head));
      }
    }
  }

  void CheckStrayHeads(const std::vector<const RecordKind*>& kinds) {
    std::unordered_set<int> anchors;
    for (const RecordKind* kind : kinds) {
      if (kind->field != SlotField::kAnchorHead) continue;
      // Slots where an anchor list hangs, plus every marker slot, are the only ones whose
      // anchorHead may be set.
      for (int slot : SlotsOf(*kind)) anchors.insert(slot);
    }
    for (int project = 0; project < kLinkProjectCount; ++project) {
      anchors.insert(LinkProjectMarkerSlot(project));
    }
    for (int slot = 0; slot < kDayCount; ++slot) {
      DaySlot day_slot;
      if (directory_.ReadSlot(slot, &day_slot) < 0) continue;
      Date date;
      bool has_date = DateOfDayNumber(slot, &date);
      auto stray = [&](SlotField field) {
        int32_t head = day_slot.Head(field);
        if (head != kNoRecord) {
          Problem(Format("%s holds %d where no list hangs", SlotLabel(slot, field).c_str(), head));
        }
      };
      stray(SlotField::kSpareHead);
      if (!anchors.count(slot)) stray(SlotField::kAnchorHead);
      if (!has_date || date.day != 1) stray(SlotField::kTodoMonthHead);
      if (!has_date) {
        stray(SlotField::kPlannerHead);
        stray(SlotField::kAppointmentHead);
        stray(SlotField::kTodoDayHead);
      }
    }
  }

 private:
  void Problem(std::string line) { problems_->push_back(std::move(line)); }

  void Walk(int slot, const RecordKind& kind, int32_t head) {
    // The texts of a problem are made only when there is one: a sound
    // store of tens of thousands of records makes none.
    auto where = [&] { return SlotLabel(slot, kind.field); };
    const int64_t head_size = kRecordHeaderSize + kind.fixed_size;
    std::unordered_set<int64_t> in_this_chain;
    std::vector<uint8_t> bytes(head_size);
    std::vector<uint8_t> previous_key;
    int64_t previous = -1;
    int64_t at = head;
    while (at != kNoRecord) {
      auto from = [&] {
        return previous == -1 ? std::string("the head")
                              : Format("the record at %" PRId64, previous);
      };
      // The tests come in this order so that an offset is shown to lie past the directory, with a
      // whole head inside the file, before anything is read; in a 1000-byte file with a 57-byte
      // head, 943 is the last offset accepted.
      if (at < kDirectorySize) {
        Problem(Format("%s: %s points to %" PRId64 ", inside the day directory", where().c_str(),
                       from().c_str(), at));
        return;
      }
      if (file_size_ < 0 || at > file_size_ - head_size) {
        Problem(Format("%s: %s points to %" PRId64 ", outside the file (%" PRId64 " bytes)",
                       where().c_str(), from().c_str(), at, file_size_));
        return;
      }
      // This comes before the owners_ lookup, which also holds this walk's own offsets, so a
      // revisit within the chain is reported as a cycle rather than as sharing.
      if (in_this_chain.count(at)) {
        Problem(Format("%s: the chain runs in a cycle (%s leads back to %" PRId64 ")",
                       where().c_str(), from().c_str(), at));
        return;
      }
      auto owner = owners_.find(at);
      if (owner != owners_.end()) {
        Problem(Format("%s: the record at %" PRId64 " also belongs to %s", where().c_str(), at,
                       SlotLabel(owner->second.slot, owner->second.field).c_str()));
        return;
      }
      if (!directory_.file()->ReadAt(at, bytes.data(), bytes.size())) {
        Problem(Format("%s: the record at %" PRId64 " cannot be read", where().c_str(), at));
        return;
      }
      const uint32_t text_length = DecodeFixed32(bytes.data() + kRecordTextLengthOffset);
      // The length is compared with the room left after the head, so even a huge stored length
      // cannot overflow a sum.
      if (text_length > file_size_ - at - head_size) {
        Problem(Format("%s: the record at %" PRId64 " has a text of %u bytes, past the end of "
                       "the file",
                       where().c_str(), at, text_length));
        return;
      }
      const uint8_t* fixed = bytes.data() + kRecordHeaderSize;
      if (previous != -1) {
        // compare(a, b) gives kSortsBefore when b belongs ahead of a, the reading FindPlace also
        // uses; an order problem is reported but the walk goes on.
        int order = kind.compare(previous_key.data(), fixed);
        if (order == kSortsBefore) {
          Problem(Format("%s: the record at %" PRId64
                         " is out of order after the record at %" PRId64,
                         where().c_str(), at, previous));
        } else if (order == kSameItem && kind.mode == InsertMode::kRefuseEqual) {
          Problem(Format("%s: the record at %" PRId64 " repeats the key of the record at %" PRId64,
                         where().c_str(), at, previous));
        }
      }
      in_this_chain.insert(at);
      // The offset is claimed for this chain even when its order was wrong, so any later chain
      // that reaches it is reported as sharing it.
      owners_.emplace(at, Owner{slot, kind.field});
      previous_key.assign(fixed, fixed + kind.key_size);
      previous = at;
      at = DecodeInt32(bytes.data() + kRecordNextOffset);
    }
  }

  DayDirectory& directory_;
  std::vector<std::string>* problems_;
  int64_t file_size_;
  struct Owner {
    int slot;
    SlotField field;
  };
  std::unordered_map<int64_t, Owner> owners_;  // record offset -> its chain
};

}  // namespace

std::vector<std::string> CheckChains(DayDirectory& directory, const RecordKind& kind) {
  std::vector<std::string> problems;
  if (directory.file() == nullptr) return {"organiz.fl is not open"};
  Checker(directory, &problems).CheckKind(kind);
  return problems;
}

std::vector<std::string> CheckDayStore(DayDirectory& directory,
                                       const std::vector<const RecordKind*>& kinds) {
  std::vector<std::string> problems;
  if (directory.file() == nullptr) return {"organiz.fl is not open"};
  // One Checker spans every kind so owners_ can catch records shared across kinds, and
  // CheckStrayHeads needs the kinds to learn which anchor slots are in use.
  Checker checker(directory, &problems);
  for (const RecordKind* kind : kinds) checker.CheckKind(*kind);
  checker.CheckMarkers();
  checker.CheckStrayHeads(kinds);
  return problems;
}

}  // namespace tarvok
