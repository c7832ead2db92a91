/*
 * Converts the previous run's end moment between Date/TimeOfDay values and the LastDate/LastTime
 * key texts, and applies the per-run reading rule in LastMoment. ReadFields splits a key text into
 * integer fields for ParseLastDate and ParseLastTime. Read takes the stored moment only on the
 * first reading, and only when both keys are present; otherwise it takes Current(). TextsToWrite
 * turns the remembered moment, or now, back into texts. Read and Remember share
 * first_reading_done_ and remembered_, so whichever runs first ends the first-reading case.
 */
#include "users/last_moment.h"

#include <vector>

#include "common/format.h"
#include "platform/profile_file.h"

namespace tarvok {
namespace {

constexpr size_t kFieldMaxChars = 9;

// The first `count` fields of `text` split at `separator`; missing fields
// read as 0.
std::vector<int> ReadFields(std::string_view text, char separator, size_t count) {
  std::vector<int> fields;
  // Stops at `count` fields, so any text after them is ignored. For example, "3-6-1996-7" read
  // with count 3 gives 3, 6, 1996.
  while (fields.size() < count) {
    size_t end = text.find(separator);
    std::string_view field = text.substr(0, end);
    fields.push_back(ParseProfileInt(field.substr(0, kFieldMaxChars)));
    // With no separator left, `end` is npos; the break keeps npos + 1 from reaching remove_prefix.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  // Only pads, and only when the text held fewer separators than needed. For example, "3-6" gives
  // 3, 6, 0, so the year is 0.
  fields.resize(count, 0);
  return fields;
}

}  // namespace

std::string LastDateText(const Date& date) {
  // Day first and no zero padding: {1996, 6, 3} gives "3-6-1996".
  return Format("%d-%d-%d", date.day, date.month, date.year);
}

std::string LastTimeText(const TimeOfDay& time) {
  return Format("%d:%d", To24Hour(time), time.minute);
}

bool ParseLastDate(std::string_view text, Date* date) {
  std::vector<int> fields = ReadFields(text, '-', 3);
  // The fields come in day, month, year order, but Date takes year, month, day. A negative
  // DayNumber rejects dates such as "29-2-1997".
  if (DayNumber(fields[2], fields[1], fields[0]) < 0) return false;
  *date = Date{fields[2], fields[1], fields[0]};
  return true;
}

bool ParseLastTime(std::string_view text, TimeOfDay* time) {
  std::vector<int> fields = ReadFields(text, ':', 2);
  if (fields[0] < 0 || fields[0] > 23 || fields[1] < 0 || fields[1] > 59) return false;
  *time = From24Hour(fields[0], fields[1]);
  return true;
}

Moment LastMoment::Current() const {
  Moment now;
  (void)today_.Get(&now.date);  // the workspace checked today when it opened
  now.time = today_.Now();
  return now;
}

int LastMoment::Read(const std::optional<std::string>& last_date,
                     const std::optional<std::string>& last_time, Moment* moment) {
  // The flag is set before parsing, so a first reading that fails still uses up the first-reading
  // case. The next Read then takes now.
  bool first = !first_reading_done_;
  first_reading_done_ = true;
  if (first && last_date.has_value() && last_time.has_value()) {
    Moment stored;
    if (!ParseLastDate(*last_date, &stored.date) || !ParseLastTime(*last_time, &stored.time)) {
      // Leaves remembered_ and *moment untouched, so TextsToWrite still falls back to now.
      return 0;
    }
    remembered_ = stored;
  } else {
    // A missing key, or any reading after the first, replaces whatever was stored with the present
    // moment.
    remembered_ = Current();
  }
  *moment = *remembered_;
  return 1;
}

LastMoment::Texts LastMoment::TextsToWrite() const {
  Moment moment = remembered_.has_value() ? *remembered_ : Current();
  return Texts{LastDateText(moment.date), LastTimeText(moment.time)};
}

}  // namespace tarvok
