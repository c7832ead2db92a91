// The moment the user's previous run ended, kept in the user registry as two
// keys of the user's section: LastDate = "%d-%d-%d" (day, month, year) and
// LastTime = "%d:%d" (24-hour hour, minute).
//
// The registry access belongs to the caller: these functions take the two key
// texts as read (std::nullopt for an absent key) and give the texts to write.
#ifndef TARVOK_USERS_LAST_MOMENT_H_
#define TARVOK_USERS_LAST_MOMENT_H_

#include <optional>
#include <string>
#include <string_view>

#include "dates/date.h"
#include "dates/time_slot.h"
#include "dates/today.h"

namespace tarvok {

inline constexpr char kLastDateKey[] = "LastDate";
inline constexpr char kLastTimeKey[] = "LastTime";

struct Moment {
  Date date;
  TimeOfDay time;  // 12-hour form

  friend bool operator==(const Moment&, const Moment&) = default;
};

// The key texts of a moment: "3-6-1996" and "14:5".
[[nodiscard]] std::string LastDateText(const Date& date);
[[nodiscard]] std::string LastTimeText(const TimeOfDay& time);

// Reads the key texts: fields split at "-" (date) or ":" (time), each field
// cut to 9 characters and read as a decimal integer (0 when it holds none).
// The date must have a DayNumber and the time must be a 24-hour time, else
// false.
[[nodiscard]] bool ParseLastDate(std::string_view text, Date* date);
[[nodiscard]] bool ParseLastTime(std::string_view text, TimeOfDay* time);

// The reading rule of one run. The first reading returns the stored moment
// when both keys are present, and fails (0, nothing remembered) when they do
// not hold a valid moment. When a key is absent, and on every later reading,
// the current date and time are taken instead. The moment returned is
// remembered, and written back when the program closes.
class LastMoment {
 public:
  explicit LastMoment(const Today& today) : today_(today) {}

  // 1 and the moment in *moment, or 0 (first reading of invalid keys).
  [[nodiscard]] int Read(const std::optional<std::string>& last_date,
                         const std::optional<std::string>& last_time, Moment* moment);

  // Remembers `moment` as the last-seen one, as a reading would (the alarm
  // check moves it on after each check).
  void Remember(const Moment& moment) {
    first_reading_done_ = true;
    remembered_ = moment;
  }

  // The moment remembered last, if any.
  [[nodiscard]] const std::optional<Moment>& remembered() const { return remembered_; }

  // The key texts to write at close: the moment remembered last, or now when
  // nothing was remembered in this run.
  struct Texts {
    std::string last_date;
    std::string last_time;
  };
  [[nodiscard]] Texts TextsToWrite() const;

 private:
  [[nodiscard]] Moment Current() const;

  const Today& today_;
  bool first_reading_done_ = false;
  std::optional<Moment> remembered_;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_LAST_MOMENT_H_
