/*
 * Builds and pages the in-memory day page. Load resets all 288 rows to blank five-minute rows,
 * copies the store's appointments for the date into the leading rows, and resets paging and
 * selection. Paging keeps first_visible_ on a multiple of page_size_: ScrollToRow enforces this,
 * and set_page_size, Reload and TurnBack rely on it. TurnForward and TurnBack move one page within
 * the day and load the neighbouring day past either end. Rows become records through
 * DayRow::ToRecord, and records become rows through From; Appointment pairs a row with the shown
 * date.
 */
#include "calendar/day_appointment_list.h"

#include <algorithm>

#include "calendar/appointment_text.h"
#include "dates/time_text.h"

namespace tarvok {

bool DayRow::is_call() const { return IsCallText(text); }

AppointmentRecord DayRow::ToRecord(const Date& date) const {
  AppointmentRecord record;
  record.start = start;
  record.alarm_sound = alarm_sound;
  record.alarm_lead = alarm_lead;
  record.date = date;
  record.end = end;
  record.series_id = series_id;
  record.rule = rule;
  record.item_id = item_id;
  record.link_count = link_count;
  return record;
}

DayRow DayRow::From(const StoredAppointment& appointment) {
  const AppointmentRecord& r = appointment.record;
  DayRow row;
  row.start = r.start;
  row.alarm_sound = r.alarm_sound;
  row.alarm_lead = r.alarm_lead;
  row.item_id = r.item_id;
  row.link_count = r.link_count;
  row.end = r.end;
  row.series_id = r.series_id;
  row.rule = r.rule;
  row.offset = appointment.offset;
  row.text = RowText(appointment.text);
  return row;
}

DayRow DayRow::Blank(int slot) {
  DayRow row;
  // Slots 0..143 are before noon and 144..287 after. Within each half the hour is slot / 12 and
  // the minute is five times slot mod 12, so slot 150 gives {0, 30, kAfterNoon}.
  row.start = {(slot % 144) / 12, (slot % 12) * 5, slot < 144 ? kBeforeNoon : kAfterNoon};
  // Equal start and end make RowTimeText show a single time.
  row.end = row.start;
  return row;
}

std::string RowTimeText(const DayRow& row, ClockStyle clock) {
  std::string start = TimeText(clock, row.start);
  if (row.end == row.start) return start;
  return start + "-" + TimeText(clock, row.end);
}

DayAppointmentList::DayAppointmentList() {
  for (int i = 0; i < kSlotsPerDay; ++i) rows_[i] = DayRow::Blank(i);
}

void DayAppointmentList::Load(AppointmentStore& store, const Date& date) {
  date_ = date;
  // Resetting first keeps rows from a previously loaded, fuller day from lingering beyond count_.
  for (int i = 0; i < kSlotsPerDay; ++i) rows_[i] = DayRow::Blank(i);
  // The limit keeps the copy within the 288 rows.
  std::vector<StoredAppointment> day = store.ReadDay(date, kSlotsPerDay);
  count_ = static_cast<int>(day.size());
  for (int i = 0; i < count_; ++i) rows_[i] = DayRow::From(day[i]);
  first_visible_ = 0;
  selected_ = -1;
}

void DayAppointmentList::Reload(AppointmentStore& store) {
  const int first = first_visible_;
  Load(store, date_);
  // Load went back to the first page. The min keeps the old position inside a day that lost rows,
  // and ScrollToRow snaps it to a page start. An empty day stays at row 0.
  if (count_ > 0) ScrollToRow(std::min(first, count_ - 1));
}

int DayAppointmentList::RowOf(const TimeOfDay& time) const {
  const int slot = TimeSlot(time);
  // A time with no slot matches no row. Otherwise rows are compared by slot, so 9:02 finds the row
  // starting at 9:00.
  if (slot < 0) return -1;
  for (int i = 0; i < count_; ++i) {
    if (TimeSlot(rows_[i].start) == slot) return i;
  }
  return -1;
}

std::optional<StoredAppointment> DayAppointmentList::Appointment(int index) const {
  if (index < 0 || index >= count_) return std::nullopt;
  const DayRow& row = rows_[index];
  // The row keeps only the start of the text; the service reads the record
  // again before it changes anything.
  return StoredAppointment{row.offset, row.ToRecord(date_), row.text};
}

void DayAppointmentList::set_page_size(int rows) {
  // Re-snaps the shown page to the new size, so a first row of 6 with size 4 becomes 4.
  page_size_ = std::max(rows, 1);
  ScrollToRow(first_visible_);
}

int DayAppointmentList::last_visible() const {
  // With first row 6, page size 3 and 7 rows this gives 6; an empty day gives -1.
  return std::min(first_visible_ + page_size_, count_) - 1;
}

void DayAppointmentList::ScrollToRow(int row) {
  row = std::clamp(row, 0, kSlotsPerDay - 1);
  // Integer division rounds down, so row 5 with page size 3 gives 3.
  first_visible_ = row / page_size_ * page_size_;
}

void DayAppointmentList::ShowLastPage() { ScrollToRow(std::max(count_ - 1, 0)); }

DayAppointmentList::Turn DayAppointmentList::TurnForward(AppointmentStore& store) {
  if (!on_last_page()) {
    // A page turn keeps the date and the selection.
    first_visible_ += page_size_;
    return Turn::kPage;
  }
  Date next = date_;
  // A negative result marks the calendar's last date, and then nothing is loaded.
  if (NextDay(&next) < 0) return Turn::kNothing;
  Load(store, next);
  return Turn::kDay;
}

DayAppointmentList::Turn DayAppointmentList::TurnBack(AppointmentStore& store) {
  if (!on_first_page()) {
    first_visible_ = std::max(first_visible_ - page_size_, 0);
    return Turn::kPage;
  }
  Date previous = date_;
  if (PrevDay(&previous) < 0) return Turn::kNothing;
  Load(store, previous);
  // Load showed the first page; this moves to the page holding the last row, which is 6 for 7 rows
  // in pages of 3.
  ShowLastPage();
  return Turn::kDay;
}

bool DayAppointmentList::Select(int index) {
  if (index < 0 || index >= count_) return false;
  selected_ = index;
  return true;
}

}  // namespace tarvok
