/*
 * Maps appointments onto the day store. Each calendar day has a DayDirectory slot whose
 * appointment_head starts a ChainList chain of records: encoded fixed parts, each with its text
 * and a zero byte as the variable part. Every chain change works on a copy of the head and writes
 * the slot back only when the head moved, that is, when the chain's front changed. Lookups use a
 * key in which only the start hour, minute and half are filled in at their record offsets. Offsets
 * come from list_.Current() after each list call; ReadAt and Rewrite use them to reach a fixed
 * part directly in the directory's file.
 */
#include "calendar/appointment_store.h"

#include "calendar/appointment_text.h"
#include "common/result.h"
#include "daystore/chain_batch.h"
#include "daystore/day_record.h"

namespace tarvok {
namespace {

using Fixed = uint8_t[AppointmentRecord::kEncodedSize];

// Joins the record's file offset, its decoded fixed part and the text up to the first zero of its
// variable part.
StoredAppointment MakeStored(int32_t offset, const uint8_t* fixed, const std::string& variable) {
  return StoredAppointment{offset, AppointmentRecord::DecodeFrom(fixed),
                           AppointmentTextOf(variable)};
}

// Fills only the three start fields; callers zero the rest of the buffer first, so the other
// fields of the key stay zero.
void KeyOf(const TimeOfDay& start, uint8_t* key) {
  key[AppointmentRecord::kStartHourOffset] = static_cast<uint8_t>(start.hour);
  key[AppointmentRecord::kStartMinuteOffset] = static_cast<uint8_t>(start.minute);
  key[AppointmentRecord::kStartHalfOffset] = static_cast<uint8_t>(start.half);
}

}  // namespace

AppointmentStore::AppointmentStore(DayDirectory& directory, ChainList& list)
    : directory_(directory), list_(list) {}

int AppointmentStore::Insert(const AppointmentRecord& record, std::string_view text,
                             int32_t* offset) {
  // A negative day number means the date lies outside the calendar; an unreadable slot fails the
  // same way.
  const int day = DayNumber(record.date);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return kFail;
  Fixed fixed;
  record.EncodeTo(fixed);
  int32_t head = slot.appointment_head;
  const std::string variable = StoredAppointmentText(text);
  // With kRefuseEqual, an appointment already starting in that slot makes the call return
  // kDuplicate, and nothing is written.
  int result = list_.Insert(&head, fixed, variable, InsertMode::kRefuseEqual);
  // The slot is rewritten only after a successful insert, and only when the new record became the
  // chain's first.
  if (result == kOk && head != slot.appointment_head) {
    slot.appointment_head = head;
    if (directory_.WriteSlot(day, slot) != 1) return kFail;
  }
  // For kDuplicate, the header's contract makes Current() the offset of the appointment already in
  // the slot.
  if (offset != nullptr && (result == kOk || result == kDuplicate)) *offset = list_.Current();
  return result;
}

int AppointmentStore::InsertMany(const std::vector<AppointmentRecord>& records,
                                 std::string_view text, std::vector<int32_t>* offsets) {
  // All records share one stored text. Their fixed parts are packed into one buffer that must
  // outlive the InsertOnDays call, because each DayInsert points into it.
  const std::string variable = StoredAppointmentText(text);
  std::vector<uint8_t> fixed(records.size() * AppointmentRecord::kEncodedSize);
  std::vector<DayInsert> inserts(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    uint8_t* at = fixed.data() + i * AppointmentRecord::kEncodedSize;
    records[i].EncodeTo(at);
    inserts[i] = DayInsert{DayNumber(records[i].date), at, variable};
    // A date outside the calendar ends the loop before anything is written, so the store is
    // untouched.
    if (inserts[i].day < 0) return kFail;
  }
  // InsertOnDays checks the order of the days, refuses taken slots, and writes each record and
  // each slot once.
  return InsertOnDays(directory_, list_, SlotField::kAppointmentHead, InsertMode::kRefuseEqual,
                      inserts, offsets);
}

int AppointmentStore::SlotFree(const Date& date, const TimeOfDay& start) {
  const int day = DayNumber(date);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return kFail;
  uint8_t key[AppointmentRecord::kEncodedSize] = {};
  KeyOf(start, key);
  ChainList::Place place;
  // FindPlace is used only to ask whether the key's slot is taken. Its result is returned as is,
  // and the place found is discarded.
  return list_.FindPlace(slot.appointment_head, key, InsertMode::kRefuseEqual, &place);
}

int AppointmentStore::Replace(const TimeOfDay& old_start, const AppointmentRecord& record,
                              std::string_view text, int32_t* offset) {
  const int day = DayNumber(record.date);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return kFail;
  // The chain is ordered by slot, so a new start in the same slot lets the new record take the old
  // one's place without reordering the chain.
  if (TimeSlot(old_start) != TimeSlot(record.start)) return kFail;
  uint8_t key[AppointmentRecord::kEncodedSize] = {};
  KeyOf(old_start, key);
  Fixed fixed;
  record.EncodeTo(fixed);
  int32_t head = slot.appointment_head;
  if (list_.Replace(&head, key, fixed, StoredAppointmentText(text)) != kOk) return kFail;
  // Current() is read straight after Replace, before the slot write, because at that point it
  // gives the new record's offset.
  const int32_t at = list_.Current();
  if (head != slot.appointment_head) {
    slot.appointment_head = head;
    // Should the slot not take the new head, the old record still heads the
    // chain on disk and the new one is unused space.
    if (directory_.WriteSlot(day, slot) != 1) return kFail;
  }
  if (offset != nullptr) *offset = at;
  return kOk;
}

int AppointmentStore::Remove(const Date& date, const TimeOfDay& start) {
  const int day = DayNumber(date);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return kFail;
  uint8_t key[AppointmentRecord::kEncodedSize] = {};
  KeyOf(start, key);
  int32_t head = slot.appointment_head;
  if (list_.Delete(&head, key) != kOk) return kFail;
  // Removing the chain's first record moves the head, and only the slot write makes the day point
  // past the removed record.
  if (head != slot.appointment_head) {
    slot.appointment_head = head;
    if (directory_.WriteSlot(day, slot) != 1) return kFail;
  }
  return kOk;
}

std::vector<StoredAppointment> AppointmentStore::ReadDay(const Date& date, size_t limit) {
  std::vector<StoredAppointment> out;
  const int day = DayNumber(date);
  DaySlot slot;
  // A date outside the calendar or an unreadable slot gives an empty list, which looks the same as
  // an empty day.
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return out;
  Fixed fixed;
  std::string variable;
  // The walk stops at the first read that is not kOk, or once limit records have been collected.
  for (int r = list_.ReadFirst(slot.appointment_head, fixed, &variable);
       r == kOk && out.size() < limit; r = list_.ReadNext(fixed, &variable)) {
    out.push_back(MakeStored(list_.Current(), fixed, variable));
  }
  return out;
}

std::optional<StoredAppointment> AppointmentStore::FindAt(const Date& date,
                                                          const TimeOfDay& start) {
  const int day = DayNumber(date);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return std::nullopt;
  uint8_t key[AppointmentRecord::kEncodedSize] = {};
  KeyOf(start, key);
  Fixed fixed;
  std::string variable;
  if (list_.Find(slot.appointment_head, key, fixed, &variable) != kOk) return std::nullopt;
  return MakeStored(list_.Current(), fixed, variable);
}

std::optional<StoredAppointment> AppointmentStore::FindOccurrence(const Date& date,
                                                                  int32_t series_id) {
  const int day = DayNumber(date);
  DaySlot slot;
  if (day < 0 || directory_.ReadSlot(day, &slot) != 1) return std::nullopt;
  Fixed fixed;
  int seen = 0;
  // Only the fixed parts are read while looking; the text of the match after.
  for (int r = list_.ReadFirst(slot.appointment_head, fixed, nullptr);
       r == kOk && seen < kSlotsPerDay; r = list_.ReadNext(fixed, nullptr), ++seen) {
    AppointmentRecord record = AppointmentRecord::DecodeFrom(fixed);
    if (record.series_id != series_id) continue;
    std::string variable;
    const int32_t offset = list_.Current();
    // The text is read from the record's offset, past its kEncodedSize fixed bytes. If that read
    // fails, no result is returned at all, rather than the record without its text.
    if (ReadText(*directory_.file(), offset, AppointmentRecord::kEncodedSize, &variable) != kOk)
      return std::nullopt;
    return StoredAppointment{offset, record, AppointmentTextOf(variable)};
  }
  return std::nullopt;
}

std::optional<AppointmentRecord> AppointmentStore::ReadAt(int32_t offset) {
  if (directory_.file() == nullptr) return std::nullopt;
  Fixed fixed;
  // Reads kEncodedSize bytes at the offset without walking any chain, so the offset must be one
  // that this store handed out.
  if (ReadFixedAt(*directory_.file(), offset, AppointmentRecord::kEncodedSize, fixed) != kOk)
    return std::nullopt;
  return AppointmentRecord::DecodeFrom(fixed);
}

int AppointmentStore::Rewrite(int32_t offset, const AppointmentRecord& record) {
  if (directory_.file() == nullptr) return kFail;
  Fixed fixed;
  record.EncodeTo(fixed);
  // Only the fixed part is overwritten and the stored text stays as it was. Changing the start
  // time this way would leave the record out of its place in the slot order.
  return WriteFixedAt(*directory_.file(), offset, AppointmentRecord::kEncodedSize, fixed);
}

}  // namespace tarvok
