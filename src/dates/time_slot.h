// Times of day in the 12-hour form the records use, and their five-minute
// slots.
//
// A time is (hour 0..11, minute 0..59, half): half 1 is before noon, 2 after.
// Hour 12 is accepted where noted. A day has 288 five-minute slots: slot =
// minute / 5 + hour * 12, plus 144 after noon.
#ifndef TARVOK_DATES_TIME_SLOT_H_
#define TARVOK_DATES_TIME_SLOT_H_

namespace tarvok {

inline constexpr int kBeforeNoon = 1;
inline constexpr int kAfterNoon = 2;
inline constexpr int kSlotsPerDay = 288;

struct TimeOfDay {
  int hour = 0;    // 0..11 (12 where noted)
  int minute = 0;  // 0..59
  int half = kBeforeNoon;

  friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// The five-minute slot of a time (hour 0..12, minute 0..55); -1 for an hour
// above 12, a minute above 55 or a negative value. 12:00 before noon is slot
// 144, the same as 0:00 after noon.
[[nodiscard]] int TimeSlot(int hour, int minute, int half);
[[nodiscard]] inline int TimeSlot(const TimeOfDay& time) {
  return TimeSlot(time.hour, time.minute, time.half);
}

// 1 when `a` is later than `b`, -1 when earlier, 0 when equal; compares the
// half first, then the hour, then the minute.
[[nodiscard]] int CompareTimes(const TimeOfDay& a, const TimeOfDay& b);

// A 24-hour time (hour 0..23) in 12-hour form: hours 12..23 become 0..11 after
// noon.
[[nodiscard]] TimeOfDay From24Hour(int hour, int minute);
// The 24-hour hour of a 12-hour time (after noon adds 12).
[[nodiscard]] int To24Hour(const TimeOfDay& time);

}  // namespace tarvok

#endif  // TARVOK_DATES_TIME_SLOT_H_
