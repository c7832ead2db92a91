// DayAppointmentList: the in-memory model of the day the Calendar's day page
// shows. It holds the shown date, 288 rows (one per five-minute slot of a
// day), the number of rows in use, the page size (rows per screen), the first
// and last visible row and the selected row.
//
// Loading a day first fills every row with a blank row (0:00 am, 0:05 am ...
// in five-minute steps, no alarm, no rule, ids -1), then fills rows 0, 1, 2
// ... with the day's appointments in chain order, at most 288.
#ifndef TARVOK_CALENDAR_DAY_APPOINTMENT_LIST_H_
#define TARVOK_CALENDAR_DAY_APPOINTMENT_LIST_H_

#include <array>
#include <cstdint>
#include <string>

#include "calendar/appointment_record.h"
#include "calendar/appointment_store.h"
#include "platform/national_settings.h"

namespace tarvok {

// One row, with the fields in the order the page keeps them (141 bytes:
// times, alarm, ids, end time, series, the 17-byte rule, the record's offset
// and the first 99 bytes of the text with a zero).
struct DayRow {
  TimeOfDay start;
  int alarm_sound = kNoAlarm;
  int alarm_lead = 0;
  int32_t item_id = -1;
  int32_t link_count = kNotLinked;
  TimeOfDay end;
  int32_t series_id = kNoSeries;
  RecurrenceRule rule;
  int32_t offset = -1;  // of the StoredRecord; -1 for a blank row
  std::string text;     // at most 99 bytes

  [[nodiscard]] bool blank() const { return offset < 0; }
  [[nodiscard]] bool has_alarm() const { return alarm_sound != kNoAlarm; }
  [[nodiscard]] bool recurring() const { return rule.recurring(); }
  [[nodiscard]] bool is_call() const;

  // The row's fields as a record of `date` (for the editor and the service).
  [[nodiscard]] AppointmentRecord ToRecord(const Date& date) const;
  [[nodiscard]] static DayRow From(const StoredAppointment& appointment);
  // The blank row of slot `slot`.
  [[nodiscard]] static DayRow Blank(int slot);
};

// The time shown in a row: the start time, or "%s-%s" of start and end when
// the end differs.
[[nodiscard]] std::string RowTimeText(const DayRow& row, ClockStyle clock);

class DayAppointmentList {
 public:
  DayAppointmentList();

  // Loads `date` from the store; the first page is shown and nothing is
  // selected.
  void Load(AppointmentStore& store, const Date& date);
  // Loads the shown date again, keeping the page when it still exists.
  void Reload(AppointmentStore& store);

  [[nodiscard]] const Date& date() const { return date_; }
  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] const DayRow& row(int index) const { return rows_[index]; }  // 0..287
  // The row of the appointment starting in the slot of `time`; -1 when none.
  [[nodiscard]] int RowOf(const TimeOfDay& time) const;
  // The stored appointment of a row in use (for the service); nullopt for a
  // blank row.
  [[nodiscard]] std::optional<StoredAppointment> Appointment(int index) const;

  // Paging. The page size is at least 1.
  void set_page_size(int rows);
  [[nodiscard]] int page_size() const { return page_size_; }
  [[nodiscard]] int first_visible() const { return first_visible_; }
  // The last visible row in use; first_visible() - 1 when the page is empty.
  [[nodiscard]] int last_visible() const;
  [[nodiscard]] bool on_first_page() const { return first_visible_ == 0; }
  [[nodiscard]] bool on_last_page() const { return first_visible_ + page_size_ >= count_; }
  // Shows the page holding `row`: the first visible row becomes the largest
  // multiple of the page size not beyond it.
  void ScrollToRow(int row);
  void ShowLastPage();

  // Turning the page (the corners, commands 505 and 504): the next or previous
  // page of this day; past the last page the next day's first page, before the
  // first page the previous day's last page. Nothing happens at the ends of
  // the calendar.
  enum class Turn { kPage, kDay, kNothing };
  [[nodiscard]] Turn TurnForward(AppointmentStore& store);
  [[nodiscard]] Turn TurnBack(AppointmentStore& store);

  // Selection: -1 for none.
  [[nodiscard]] int selected() const { return selected_; }
  // Selects a row in use; false (nothing changes) for another row.
  [[nodiscard]] bool Select(int index);
  void ClearSelection() { selected_ = -1; }

 private:
  Date date_;
  std::array<DayRow, kSlotsPerDay> rows_;
  int count_ = 0;
  int page_size_ = 1;
  int first_visible_ = 0;
  int selected_ = -1;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_DAY_APPOINTMENT_LIST_H_
