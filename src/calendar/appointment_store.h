// The appointment chains of the day store, one per day: the slot protocol
// around ChainList for appointments. Each chain is ordered by the five-minute
// slot of the start time; two appointments in one slot are a clash, refused on
// insertion.
#ifndef TARVOK_CALENDAR_APPOINTMENT_STORE_H_
#define TARVOK_CALENDAR_APPOINTMENT_STORE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/appointment_record.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"

namespace tarvok {

// One appointment as read from the store.
struct StoredAppointment {
  int32_t offset = -1;  // of its StoredRecord in organiz.fl
  AppointmentRecord record;
  std::string text;  // without the terminating zero
};

class AppointmentStore {
 public:
  // `list` is the workspace's appointment list (set up on directory.file()).
  AppointmentStore(DayDirectory& directory, ChainList& list);

  // Inserts the record into the chain of record.date (duplicates refused),
  // rewriting the day's slot when the chain's first record changed. 1 with the
  // new record's offset in *offset; -2 when an appointment already starts in
  // that slot (its offset in *offset; nothing written); -1 for a date outside
  // the calendar, a damaged chain or a failed write.
  [[nodiscard]] int Insert(const AppointmentRecord& record, std::string_view text,
                           int32_t* offset = nullptr);

  // Inserts one appointment on each of many days (dates strictly ascending,
  // the slot of each record's start free), as one piece of work: every record
  // is written once and every slot once (daystore/chain_batch.h). 1 with the
  // records' offsets in *offsets; -2 when a slot is taken, -1 for a date out
  // of order or outside the calendar, a damaged chain or a failed write, with
  // nothing changed.
  [[nodiscard]] int InsertMany(const std::vector<AppointmentRecord>& records,
                               std::string_view text, std::vector<int32_t>* offsets);

  // Whether the slot of `start` on `date` is free: 1, -2 when an appointment
  // starts in it, -1 for a date outside the calendar or a damaged chain.
  [[nodiscard]] int SlotFree(const Date& date, const TimeOfDay& start);

  // Replaces the appointment that starts in the slot of `old_start` on
  // record.date by `record`, which starts in the same slot: the new version
  // is written before the old one is let go, so a failure leaves the old one
  // as it was. 1 with the new record's offset in *offset, or -1.
  [[nodiscard]] int Replace(const TimeOfDay& old_start, const AppointmentRecord& record,
                            std::string_view text, int32_t* offset = nullptr);

  // Whether the last walk of a day ended at a damaged record, so that what
  // lies behind it could not be read.
  [[nodiscard]] bool walk_hit_damage() const { return list_.walk_hit_damage(); }

  // Removes the appointment that starts in the slot of `start` on `date`. 1, or
  // -1 when there is none (or the chain is damaged).
  [[nodiscard]] int Remove(const Date& date, const TimeOfDay& start);

  // The day's appointments in chain order, at most `limit`.
  [[nodiscard]] std::vector<StoredAppointment> ReadDay(const Date& date,
                                                       size_t limit = kSlotsPerDay);

  // The appointment that starts in the slot of `start` on `date`.
  [[nodiscard]] std::optional<StoredAppointment> FindAt(const Date& date, const TimeOfDay& start);

  // The first of at most 288 appointments of the day that belongs to series
  // `series_id`.
  [[nodiscard]] std::optional<StoredAppointment> FindOccurrence(const Date& date,
                                                                int32_t series_id);

  // The fixed part of the record at `offset`.
  [[nodiscard]] std::optional<AppointmentRecord> ReadAt(int32_t offset);

  // Rewrites the fixed part of the record at `offset` in place. 1 or -1.
  [[nodiscard]] int Rewrite(int32_t offset, const AppointmentRecord& record);

  [[nodiscard]] DayDirectory& directory() { return directory_; }

 private:
  DayDirectory& directory_;
  ChainList& list_;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_APPOINTMENT_STORE_H_
