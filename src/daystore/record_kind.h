// The kinds of records kept in the day store: their sizes, where their chains
// hang and the order of each chain. Each module defines the kinds it keeps
// (calendar/appointment_kind.h, todo/todo_layout.h, ...); the day store knows
// only their shape.
//
// A chain's compare operation takes the key bytes of a record already in the
// chain and the fixed part of the record being looked for or inserted (only
// its first K bytes are read) and answers kSameItem, kSortsBefore (the new
// record goes before the existing one) or kSortsAfter.
//
// The chains hang from these slots of the day directory:
//
//   SLOT SET             FIELD            SLOTS
//   every day            a head per kind  every day of the calendar
//   first of month       todoMonthHead    the 1st of every month
//   anniversary anchors  anchorHead       1996-m-1 for month m
//   note folder anchors  anchorHead       1997-1-(f+1) for folder f
//   link project anchor  anchorHead       1999-1-1
//
// The anchorHead of the 100 days from 1999-1-2 holds the link project markers
// (k while project k is in use, -1 while free), not a chain.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_DAYSTORE_RECORD_KIND_H_
#define TARVOK_DAYSTORE_RECORD_KIND_H_

#include <cstdint>
#include <vector>

#include "daystore/day_slot.h"

namespace tarvok {

inline constexpr int kSameItem = 0;
inline constexpr int kSortsBefore = 1;
inline constexpr int kSortsAfter = 2;

enum class InsertMode {
  kRefuseEqual = 1,  // an equal key is a duplicate: nothing is written
  kKeepEqual = 2,    // the new record goes before the first equal one
};

// kSortsBefore when the new value is smaller, else kSortsAfter (a tie too).
template <typename T>
int Ascending(T existing, T added) {
  return added < existing ? kSortsBefore : kSortsAfter;
}

using ChainCompare = int (*)(const uint8_t* existing_key, const uint8_t* fixed);

// Which slots hold chains of a kind.
enum class SlotSet {
  kEveryDay,
  kFirstOfMonth,
  kAnniversaryAnchors,  // 1996-m-1, m = 1..12
  kNoteFolderAnchors,   // 1997-1-(f+1), f = 0..9
  kLinkProjectAnchor,   // 1999-1-1
};

struct RecordKind {
  const char* name;
  uint32_t key_size;
  uint32_t fixed_size;
  InsertMode mode;
  SlotField field;
  SlotSet slot_set;
  ChainCompare compare;
};

inline constexpr int kNoteFolderCount = 10;
inline constexpr int kLinkProjectCount = 100;

// The anchor slots (DayNumbers).
int AnniversaryAnchorSlot(int month);    // 1..12; -1 otherwise
int NoteFolderAnchorSlot(int folder);    // 0..9; -1 otherwise
int LinkProjectAnchorSlot();             // 1999-1-1
int LinkProjectMarkerSlot(int project);  // 0..99: 1999-1-2 + project days; -1 otherwise

// The DayNumbers whose `kind.field` may head a chain of the kind.
std::vector<int> SlotsOf(const RecordKind& kind);

}  // namespace tarvok

#endif  // TARVOK_DAYSTORE_RECORD_KIND_H_
