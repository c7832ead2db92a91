// The kinds of records kept in the day store, their sizes, where their chains
// hang and the order of each chain.
//
// A chain's compare operation takes the key bytes of a record already in the
// chain and the fixed part of the record being looked for or inserted (only
// its first K bytes are read) and answers kSameItem, kSortsBefore (the new
// record goes before the existing one) or kSortsAfter.
//
//   KIND          FIELD            SLOTS                        K   F   EQUAL    ORDER
//   appointment   appointmentHead  the appointment's day        3  49   refused  TimeSlot of bytes
//   0,1,2 To Do (day)   todoDayHead      every day of its span       17  41   kept     see
//   CompareTodo To Do (month) todoMonthHead    1st of every month of span  17  41   kept     see
//   CompareTodo planner       plannerHead      every day of its span        4  37   kept     u32 at
//   0 descending anniversary   anchorHead       1996-m-1 for month m        12  16   kept     see
//   CompareAnniversary note text     anchorHead       1997-1-(f+1), folder f      21  34   refused
//   title, ASCII case folded link project  anchorHead       1999-1-1                     4  54
//   refused  id (i32 at 0) ascending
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

using ChainCompare = int (*)(const uint8_t* existing_key, const uint8_t* fixed);

// Start time in bytes 0 (hour), 1 (minute), 2 (half): by TimeSlot ascending;
// the same slot is the same time.
int CompareAppointment(const uint8_t* existing_key, const uint8_t* fixed);
// u32 item id at 0, priority byte at 4, start date as u32 year at 5, month at
// 9, day at 13: the same id is the same item; else by priority ascending, then
// by the start date's DayNumber ascending; a tie goes after.
int CompareTodo(const uint8_t* existing_key, const uint8_t* fixed);
// u32 item id at 0: the same id is the same item; else descending.
int ComparePlanner(const uint8_t* existing_key, const uint8_t* fixed);
// u32 item id at 0, u32 month at 4, u32 day at 8: the same id is the same
// item; else by the DayNumber of (1996, month, day) ascending; a tie goes
// after.
int CompareAnniversary(const uint8_t* existing_key, const uint8_t* fixed);
// Title in bytes 0..20, NUL-terminated: compared as text with ASCII letters
// folded to one case.
int CompareNoteText(const uint8_t* existing_key, const uint8_t* fixed);
// i32 project id at 0: equal ids are the same project; else ascending.
int CompareLinkProject(const uint8_t* existing_key, const uint8_t* fixed);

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

inline constexpr RecordKind kAppointmentKind{
    .name = "appointment",
    .key_size = 3,
    .fixed_size = 49,
    .mode = InsertMode::kRefuseEqual,
    .field = SlotField::kAppointmentHead,
    .slot_set = SlotSet::kEveryDay,
    .compare = &CompareAppointment,
};
inline constexpr RecordKind kTodoDayKind{
    .name = "To Do (day)",
    .key_size = 17,
    .fixed_size = 41,
    .mode = InsertMode::kKeepEqual,
    .field = SlotField::kTodoDayHead,
    .slot_set = SlotSet::kEveryDay,
    .compare = &CompareTodo,
};
inline constexpr RecordKind kTodoMonthKind{
    .name = "To Do (month)",
    .key_size = 17,
    .fixed_size = 41,
    .mode = InsertMode::kKeepEqual,
    .field = SlotField::kTodoMonthHead,
    .slot_set = SlotSet::kFirstOfMonth,
    .compare = &CompareTodo,
};
inline constexpr RecordKind kPlannerKind{
    .name = "planner",
    .key_size = 4,
    .fixed_size = 37,
    .mode = InsertMode::kKeepEqual,
    .field = SlotField::kPlannerHead,
    .slot_set = SlotSet::kEveryDay,
    .compare = &ComparePlanner,
};
inline constexpr RecordKind kAnniversaryKind{
    .name = "anniversary",
    .key_size = 12,
    .fixed_size = 16,
    .mode = InsertMode::kKeepEqual,
    .field = SlotField::kAnchorHead,
    .slot_set = SlotSet::kAnniversaryAnchors,
    .compare = &CompareAnniversary,
};
inline constexpr RecordKind kNoteTextKind{
    .name = "note text",
    .key_size = 21,
    .fixed_size = 34,
    .mode = InsertMode::kRefuseEqual,
    .field = SlotField::kAnchorHead,
    .slot_set = SlotSet::kNoteFolderAnchors,
    .compare = &CompareNoteText,
};
inline constexpr RecordKind kLinkProjectKind{
    .name = "link project",
    .key_size = 4,
    .fixed_size = 54,
    .mode = InsertMode::kRefuseEqual,
    .field = SlotField::kAnchorHead,
    .slot_set = SlotSet::kLinkProjectAnchor,
    .compare = &CompareLinkProject,
};

inline constexpr const RecordKind* kAllRecordKinds[] = {
    &kAppointmentKind, &kTodoDayKind,  &kTodoMonthKind,   &kPlannerKind,
    &kAnniversaryKind, &kNoteTextKind, &kLinkProjectKind,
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
