/*
 * Turns the Calendar's working hours to and from the four header bytes of toremin.op, reads and
 * writes those hours and the suggestion items through an OptionFile opened anew on each call, and
 * builds the time lists the day page and the clash dialog show. Writing hours refuses anything
 * outside 0..23 before the file is touched, and both writers lay down the defaults first when the
 * file is still empty. The list helpers work in five-minute steps on 24-hour times and give each
 * entry its TimeOfDay and its text on the user's clock.
 */
#include "calendar/calendar_options.h"

#include <algorithm>

#include "common/format.h"
#include "common/result.h"
#include "dates/time_text.h"
#include "users/option_file.h"

namespace tarvok {
namespace {

// Hours up to 12 keep their value before noon and larger ones lose 12 after noon: 16 becomes (4,
// after noon), 12 stays (12, before noon).
std::pair<uint8_t, uint8_t> EncodeHour(int hour) {
  if (hour <= 12) return {static_cast<uint8_t>(hour), kBeforeNoon};
  return {static_cast<uint8_t>(hour - 12), kAfterNoon};
}

// The inverse of EncodeHour. A half byte of neither kind is rejected, and so is an after-noon hour
// that adds up past 23: 12 after noon gives 24.
std::optional<int> DecodeHour(uint8_t hour, uint8_t half) {
  if (half != kBeforeNoon && half != kAfterNoon) return std::nullopt;
  int h = half == kAfterNoon ? hour + 12 : hour;
  if (h > 23) return std::nullopt;
  return h;
}

bool ValidHour(int hour) { return hour >= 0 && hour <= 23; }

}  // namespace

std::array<uint8_t, 4> EncodeWorkingHours(const WorkingHours& hours) {
  auto [from_hour, from_half] = EncodeHour(hours.from);
  auto [to_hour, to_half] = EncodeHour(hours.to);
  return {from_hour, from_half, to_hour, to_half};
}

// Reads header[0] to header[3], so the caller must hand at least four bytes; ReadWorkingHours
// checks the size first.
std::optional<WorkingHours> DecodeWorkingHours(const uint8_t* header) {
  std::optional<int> from = DecodeHour(header[0], header[1]);
  std::optional<int> to = DecodeHour(header[2], header[3]);
  if (!from || !to) return std::nullopt;
  return WorkingHours{*from, *to};
}

CalendarOptions::CalendarOptions(FileSystem& fs, std::string path)
    : fs_(fs), path_(std::move(path)) {}

WorkingHours CalendarOptions::ReadWorkingHours() {
  auto file = OptionFile::Open(fs_, path_, kCalendarOptions);
  if (!file) return WorkingHours{};
  std::optional<std::vector<uint8_t>> header = file->ReadHeader();
  // A short header and undecodable bytes both fall back to the defaults 7 to 16.
  if (!header || header->size() < 4) return WorkingHours{};
  return DecodeWorkingHours(header->data()).value_or(WorkingHours{});
}

bool CalendarOptions::WriteWorkingHours(const WorkingHours& hours) {
  if (!ValidHour(hours.from) || !ValidHour(hours.to)) return false;
  auto file = OptionFile::Open(fs_, path_, kCalendarOptions);
  if (!file) return false;
  // As in AddSuggestion, an empty file gets its defaults written first, and only then is the
  // header overwritten with the new hours.
  if (file->Empty() && !file->WriteDefaults()) return false;
  std::array<uint8_t, 4> bytes = EncodeWorkingHours(hours);
  return file->WriteHeader(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::vector<std::string> CalendarOptions::Suggestions() {
  auto file = OptionFile::Open(fs_, path_, kCalendarOptions);
  if (!file) return {};
  return file->UsedItems();
}

bool CalendarOptions::AddSuggestion(std::string_view text) {
  if (text.empty() || text.size() > kMaxSuggestionText) return false;
  auto file = OptionFile::Open(fs_, path_, kCalendarOptions);
  if (!file) return false;
  // A file without a header yet gets the defaults first, so the item does not
  // land where the working hours belong.
  if (file->Empty() && !file->WriteDefaults()) return false;
  return file->AddItem(text) == kOk;
}

bool CalendarOptions::RemoveSuggestion(std::string_view text) {
  auto file = OptionFile::Open(fs_, path_, kCalendarOptions);
  return file && file->RemoveItem(text) == kOk;
}

std::vector<TimeEntry> StartTimeList(const WorkingHours& hours, ClockStyle clock) {
  std::vector<TimeEntry> list;
  // From must lie strictly before To: {9, 9} and {10, 9} both give an empty list.
  if (!ValidHour(hours.from) || !ValidHour(hours.to) || hours.from >= hours.to) return list;
  // Minutes run from from*60 up to and including to*60 in steps of five, so {7, 16} gives 9*12 + 1
  // = 109 entries; kSlotsPerDay caps the count.
  for (int minutes = hours.from * 60; minutes <= hours.to * 60 && list.size() < kSlotsPerDay;
       minutes += 5) {
    TimeOfDay time = From24Hour(minutes / 60, minutes % 60);
    list.push_back({time, TimeText(clock, time)});
  }
  return list;
}

int StartTimeIndex(const std::vector<TimeEntry>& list, const TimeOfDay& time) {
  if (list.empty()) return -1;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].time == time) return static_cast<int>(i);
  }
  // A time missing from the list selects the first entry rather than -1; only an empty list gives
  // -1.
  return 0;
}

std::vector<TimeEntry> FreeTimeList(const WorkingHours& hours, const std::vector<TimeOfDay>& taken,
                                    ClockStyle clock) {
  bool occupied[kSlotsPerDay] = {};
  for (const TimeOfDay& t : taken) {
    // A taken time marks the five-minute slot it falls in, so 10:07 blocks the 10:05 entry; slots
    // out of range are ignored.
    int slot = TimeSlot(t);
    if (slot >= 0 && slot < kSlotsPerDay) occupied[slot] = true;
  }
  std::vector<TimeEntry> list;
  // The end hour itself is left out: {9, 11} yields 9:00 to 10:55, 24 times before the taken ones
  // are removed. A negative start is raised to 0 and the walk stops after hour 23.
  for (int hour = std::max(hours.from, 0); hour < hours.to && hour <= 23; ++hour) {
    for (int minute = 0; minute < 60; minute += 5) {
      TimeOfDay time = From24Hour(hour, minute);
      if (!occupied[TimeSlot(time)]) list.push_back({time, TimeText(clock, time)});
    }
  }
  return list;
}

// 7 gives "07:00", 16 gives "16:00".
std::string HourEntryText(int hour) { return Format(hour < 10 ? "0%d:00" : "%d:00", hour); }

int ToAfterFromChosen(int from, int to) {
  // From 16 with To 16 moves To to 17; From 23 leaves To at 23, the cap, even though To is then
  // not after From.
  if (from < to) return to;
  return std::min(from + 1, 23);
}

int FromAfterToChosen(int from, int to) {
  // To 7 with From 7 moves From to 6; To 0 leaves From at 0, the floor.
  if (to > from) return from;
  return std::max(to - 1, 0);
}

}  // namespace tarvok
