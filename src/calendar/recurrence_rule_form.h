// The model behind the rule dialog DLG_RECURRING ("Recurring Appointment"):
// its starting values, the rules of its controls and the checks of OK. The Qt
// dialog draws it and forwards every change here.
//
// Controls: type buttons Daily 202, Weekly 203, Monthly (Dates) 204, Monthly
// (Days) 205, Yearly 206 and the box "Last day of The Month" 229; "Every" 207;
// "Include weekends" 302; week days 213 Monday .. 219 Sunday; the day list
// 228; the week-day lists 221, 223, 225, 227 ("1st" .. "4th, Last") and 311
// ("last"); "Until" 315 with From 200 and To 201; "For" 316 with the count
// 317 and the unit list 318.
#ifndef TARVOK_CALENDAR_RECURRENCE_RULE_FORM_H_
#define TARVOK_CALENDAR_RECURRENCE_RULE_FORM_H_

#include <optional>
#include <string>

#include "calendar/calendar_refusal.h"
#include "calendar/recurrence_rule.h"
#include "common/string_ids.h"
#include "dates/date.h"

namespace tarvok {

// Control ids.
inline constexpr int kCtlDaily = 202;
inline constexpr int kCtlWeekly = 203;
inline constexpr int kCtlMonthlyDates = 204;
inline constexpr int kCtlMonthlyDays = 205;
inline constexpr int kCtlYearly = 206;
inline constexpr int kCtlEvery = 207;
inline constexpr int kCtlFrom = 200;
inline constexpr int kCtlTo = 201;
inline constexpr int kCtlMonday = 213;  // .. 219 Sunday
inline constexpr int kCtlDayList = 228;
inline constexpr int kCtlLastDayOfMonth = 229;
inline constexpr int kCtlIncludeWeekends = 302;
inline constexpr int kCtlLastWeekdays = 311;
inline constexpr int kCtlUntil = 315;
inline constexpr int kCtlFor = 316;
inline constexpr int kCtlForCount = 317;
inline constexpr int kCtlForUnit = 318;
// The four week-day lists of the rows 1st .. 4th.
inline constexpr int kCtlRowLists[4] = {221, 223, 225, 227};

// The entries of the day list 228: 35 entries in column order (7 columns of
// 5): 1, 8, 15, 22, 29, 2, 9, ... 28 and blank fillers.
inline constexpr int kDayListEntries = 35;
// The day of entry `index`, 0 for a blank filler or an index outside the list.
[[nodiscard]] int DayListEntry(int index);
// The entry of day 1..31; -1 for any other day.
[[nodiscard]] int DayListIndex(int day);

// Whether a rule may be stored: the start before the end (1077), the interval
// within its type's bounds, at least one week day for weekly (2423), at least
// one day for monthly by dates (2424; type 6 may have none), at least one
// entry for monthly by week days (2423). nullopt when it may.
[[nodiscard]] std::optional<Refusal> CheckRule(const RecurrenceRule& rule);

// The "For" arithmetic: `start` advanced `count` times by one unit (a week is
// 7 days; months and years keep the start's day where it exists and take the
// month's last day where not). nullopt when the result leaves the calendar.
enum class RangeUnit { kDays = 0, kWeeks = 1, kMonths = 2, kYears = 3 };
[[nodiscard]] std::optional<Date> AdvanceDate(const Date& start, int count, RangeUnit unit);

class RecurrenceRuleForm {
 public:
  enum class Range { kUntil, kFor };

  // EditRule's starting values. A new rule starts weekly, weekends included,
  // interval 1, start and end on the shown day, no masks, "Until" chosen. An
  // existing rule starts as it is.
  RecurrenceRuleForm(bool is_new, const RecurrenceRule& rule, const Date& shown);

  // The type buttons (kCtlDaily .. kCtlYearly). Changing the type of an
  // existing rule first resets the end date to the start date (once: the rule
  // counts as new from then on); every type change forces "Every" into the
  // new type's bounds.
  void ChooseType(int button);
  void SetLastDayOfMonth(bool on);
  // The rule type the controls give now (1..6).
  [[nodiscard]] int type() const;
  [[nodiscard]] bool last_day_of_month() const { return last_day_; }

  // "Every": the text as typed; leaving the field forces its value into the
  // type's bounds (a value below 1, or no number, becomes 1).
  void SetEveryText(const std::string& text) { every_text_ = text; }
  void LeaveEvery();
  [[nodiscard]] const std::string& every_text() const { return every_text_; }
  // OK is enabled only while "Every" is not empty.
  [[nodiscard]] bool ok_enabled() const { return !every_text_.empty(); }
  // The unit label beside "Every": "Days", "Weeks", "Months" or "Years".
  [[nodiscard]] const char* every_unit() const;

  void SetIncludeWeekends(bool on) { weekends_ = on; }
  [[nodiscard]] bool include_weekends() const { return weekends_; }

  // Weekly: week days 1 Monday .. 7 Sunday.
  void SetWeekday(int weekday, bool on) { weekly_.SetWeekday(weekday, on); }
  [[nodiscard]] bool weekday(int weekday) const { return weekly_.HasWeekday(weekday); }

  // Monthly by dates: selecting a blank entry of the day list is undone
  // (returns false).
  [[nodiscard]] bool SelectDayListEntry(int index, bool selected);
  [[nodiscard]] bool month_day(int day) const { return monthly_dates_.HasMonthDay(day); }

  // Monthly by week days: row 0..3 (1st..4th), week day 1..7; and the "last"
  // list.
  void SetNthWeekday(int row, int weekday, bool on) {
    monthly_days_.SetNthWeekday(row, weekday, on);
  }
  void SetLastWeekday(int weekday, bool on) { monthly_days_.SetLastWeekday(weekday, on); }
  [[nodiscard]] bool nth_weekday(int row, int weekday) const {
    return monthly_days_.HasNthWeekday(row, weekday);
  }
  [[nodiscard]] bool last_weekday(int weekday) const {
    return monthly_days_.HasLastWeekday(weekday);
  }

  // The range. From and To are refused (false, the dialog beeps) when From
  // would lie after To or To before From.
  void ChooseRange(Range range) { range_ = range; }
  [[nodiscard]] Range range() const { return range_; }
  [[nodiscard]] bool SetFrom(const Date& date);
  [[nodiscard]] bool SetTo(const Date& date);
  // "For": changing the count or the unit sets the end to the start advanced
  // count times by the unit; the end stays as it was when that leaves the
  // calendar.
  void SetForCount(int count);
  void SetForUnit(RangeUnit unit);
  [[nodiscard]] int for_count() const { return for_count_; }
  [[nodiscard]] RangeUnit for_unit() const { return for_unit_; }
  [[nodiscard]] const Date& from() const { return from_; }
  [[nodiscard]] const Date& to() const { return to_; }

  // The rule the controls describe now.
  [[nodiscard]] RecurrenceRule Rule() const;

  // OK: a refusal keeps the dialog open. Otherwise the dialog closes; EditRule
  // returns 1 with Rule() only when `changed` (a field differs from the rule it
  // was given), else 0.
  struct OkResult {
    std::optional<Refusal> refusal;
    bool changed = false;
    RecurrenceRule rule;
  };
  [[nodiscard]] OkResult Ok() const;

 private:
  void ApplyFor();

  RecurrenceRule given_;
  bool existing_;
  int type_ = kRuleWeekly;  // 1..5; type 6 is 3 with last_day_
  bool last_day_ = false;
  bool weekends_ = true;
  std::string every_text_ = "1";
  RecurrenceRule weekly_;         // day_mask: week days
  RecurrenceRule monthly_dates_;  // day_mask: days of the month
  RecurrenceRule monthly_days_;   // day_mask and last_mask: week days of the month
  Range range_ = Range::kUntil;
  Date from_;
  Date to_;
  int for_count_ = 1;
  RangeUnit for_unit_ = RangeUnit::kDays;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_RECURRENCE_RULE_FORM_H_
