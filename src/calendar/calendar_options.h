// The Calendar's options in toremin.op: the working hours in the header and
// the suggestion texts as items; the time lists built from the working hours;
// and the coupling of the options dialog's From and To lists.
//
// toremin.op header (the option-file layout is in users/option_file_layout.h):
//
//   OFFSET  SIZE  FIELD     CONTENT
//        0     1  fromHour  a 24-hour hour h is kept as (h, 1) when h <= 12
//        1     1  fromHalf  and as (h - 12, 2) above 12
//        2     1  toHour
//        3     1  toHalf
//
// Default 7, 1, 4, 2: 7:00 to 16:00.
#ifndef TARVOK_CALENDAR_CALENDAR_OPTIONS_H_
#define TARVOK_CALENDAR_CALENDAR_OPTIONS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dates/time_slot.h"
#include "platform/file.h"
#include "platform/national_settings.h"
#include "users/option_file_layout.h"

namespace tarvok {

// toremin.op: 4 option bytes (7, 1, 4, 2), items of 200 bytes from string 200
// on.
inline constexpr OptionFileKind kCalendarOptions{"toremin.op", 4, 200, {7, 1, 4, 2}, 200};
static_assert(kCalendarOptions.header_size <= kMaxOptionHeaderSize);

// A suggestion item is 200 bytes and keeps a terminating zero.
inline constexpr size_t kMaxSuggestionText = 199;

// 24-hour hours, 0..23.
struct WorkingHours {
  int from = 7;
  int to = 16;

  friend bool operator==(const WorkingHours&, const WorkingHours&) = default;
};

// The four header bytes of the working hours.
[[nodiscard]] std::array<uint8_t, 4> EncodeWorkingHours(const WorkingHours& hours);
// The working hours of a header; nullopt when a byte pair is not an hour of
// the day (a half other than 1 or 2, or an hour outside 0..23).
[[nodiscard]] std::optional<WorkingHours> DecodeWorkingHours(const uint8_t* header);

class CalendarOptions {
 public:
  // `path` is toremin.op of the workspace. The file is opened around each use.
  CalendarOptions(FileSystem& fs, std::string path);

  // The working hours; the defaults when the file cannot be read or holds no
  // hours.
  [[nodiscard]] WorkingHours ReadWorkingHours();
  // OK of the options dialog: writes the header. False when it cannot, or for
  // hours outside 0..23.
  [[nodiscard]] bool WriteWorkingHours(const WorkingHours& hours);

  // The suggestion texts in file order.
  [[nodiscard]] std::vector<std::string> Suggestions();
  // "New Text": adds a text of 1 to 199 bytes. False for an empty or longer
  // text, or when the file cannot be written.
  [[nodiscard]] bool AddSuggestion(std::string_view text);
  // "Delete Text" after question 1135: frees the first item holding `text`.
  [[nodiscard]] bool RemoveSuggestion(std::string_view text);

 private:
  FileSystem& fs_;
  std::string path_;
};

// An entry of a list of times: the time and its text on the user's clock.
struct TimeEntry {
  TimeOfDay time;
  std::string text;
};

// The start-time list of the day page: from:00 in steps of five minutes up to
// and including to:00 (at most 288 entries); empty when from is not before to.
[[nodiscard]] std::vector<TimeEntry> StartTimeList(const WorkingHours& hours, ClockStyle clock);
// The entry to select for a start time: the entry of the same time, else the
// first one; -1 for an empty list.
[[nodiscard]] int StartTimeIndex(const std::vector<TimeEntry>& list, const TimeOfDay& time);

// The free times of a day as the clash dialog lists them: every hour from the
// working-hours start up to but not including their end, every minute 0, 5 ..
// 55, unless an appointment of the day starts in that five-minute slot.
[[nodiscard]] std::vector<TimeEntry> FreeTimeList(const WorkingHours& hours,
                                                  const std::vector<TimeOfDay>& taken,
                                                  ClockStyle clock);

// The options dialog's hour lists From (501) and To (502): "0%d:00" below 10,
// "%d:00" from 10 on.
[[nodiscard]] std::string HourEntryText(int hour);
// Choosing From: a From that is not before To moves To to From + 1 (at most
// 23). Returns the new To.
[[nodiscard]] int ToAfterFromChosen(int from, int to);
// Choosing To: a To that is not after From moves From to To - 1 (at least 0).
// Returns the new From.
[[nodiscard]] int FromAfterToChosen(int from, int to);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_CALENDAR_OPTIONS_H_
