/*
 * Backs the recurrence dialog. RecurrenceRuleForm keeps the dialog's state, with a separate mask
 * set per type so that selections survive switching types. Rule assembles a RecurrenceRule from
 * the chosen type's masks only, and Ok checks that rule through CheckRule and compares it with the
 * rule the form was opened with. The free helpers map month-day list entries to days and compute
 * the To date for a For count.
 */
#include "calendar/recurrence_rule_form.h"

#include <algorithm>
#include <cstdlib>

#include "common/format.h"

namespace tarvok {
namespace {

int ParseCount(const std::string& text) {
  long value = 0;
  for (char c : text) {
    // Reads leading digits only: "12x" gives 12, and "" or "x" gives 0; stopping once the value
    // passes 100000 keeps it well within int.
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    if (value > 100000) break;
  }
  return static_cast<int>(value);
}

const char* TypeName(int type) {
  switch (type) {
    case kRuleDaily:
      return "daily";
    case kRuleWeekly:
      return "weekly";
    case kRuleYearly:
      return "yearly";
    default:
      return "monthly";
  }
}

}  // namespace

int DayListEntry(int index) {
  if (index < 0 || index >= kDayListEntries) return 0;
  // The list holds the days in groups of five, each group a day and its weekly successors: indexes
  // 0..4 give 1, 8, 15, 22 and 29, index 9 gives 30, and positions past day 31 give 0.
  int day = index / 5 + 1 + 7 * (index % 5);
  return day <= 31 ? day : 0;
}

int DayListIndex(int day) {
  if (day < 1 || day > 31) return -1;
  // The inverse of DayListEntry: day 30 gives (29 % 7) * 5 + 29 / 7 = 9.
  return ((day - 1) % 7) * 5 + (day - 1) / 7;
}

std::optional<Refusal> CheckRule(const RecurrenceRule& rule) {
  if (!IsRecurringType(rule.type))
    return Refusal::Own(Format("Unknown recurrence type %d.", rule.type));
  int first = DayNumber(rule.start());
  int last = DayNumber(rule.end());
  if (first < 0 || last < 0) {
    return Refusal::Own(
        Format("The dates of a series must lie between %d and %d.", kYearBase, kLastYear));
  }
  // From must fall strictly before To, so a new form, whose From and To are the same day, is
  // refused until one of the two changes.
  if (first >= last) return Refusal::Message(kStrStartAfterEnd);
  if (rule.interval < 1 || rule.interval > MaxInterval(rule.type)) {
    return Refusal::Own(Format("A %s series repeats every 1 to %d periods.", TypeName(rule.type),
                               MaxInterval(rule.type)));
  }
  // Weekly needs a week day among bits 0..6, and monthly by week days needs an nth or a last week
  // day; daily, yearly and dates-plus-last-day need no mask.
  switch (rule.type) {
    case kRuleWeekly:
      if ((rule.day_mask & 0x7F) == 0) return Refusal::Message(kStrSelectWeekday);
      break;
    case kRuleMonthlyDates:
      if (rule.day_mask == 0) return Refusal::Message(kStrSelectMonthDay);
      break;
    case kRuleMonthlyWeekdays:
      if ((rule.day_mask & 0x0FFFFFFF) == 0 && (rule.last_mask & 0x7F) == 0)
        return Refusal::Message(kStrSelectWeekday);
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<Date> AdvanceDate(const Date& start, int count, RangeUnit unit) {
  if (DayNumber(start) < 0 || count < 0) return std::nullopt;
  Date date = start;
  switch (unit) {
    case RangeUnit::kDays:
    case RangeUnit::kWeeks: {
      const long days = static_cast<long>(count) * (unit == RangeUnit::kWeeks ? 7 : 1);
      // Bounds the day-by-day walk; a negative NextDay result ends it with nullopt.
      if (days > static_cast<long>(kDayCount)) return std::nullopt;
      for (long i = 0; i < days; ++i) {
        if (NextDay(&date) < 0) return std::nullopt;
      }
      return date;
    }
    case RangeUnit::kMonths:
    case RangeUnit::kYears: {
      const long months = static_cast<long>(count) * (unit == RangeUnit::kYears ? 12 : 1);
      const long index = static_cast<long>(start.year) * 12 + (start.month - 1) + months;
      if (index / 12 > kLastYear) return std::nullopt;
      date.year = static_cast<int32_t>(index / 12);
      date.month = static_cast<int32_t>(index % 12 + 1);
      // The day is cut to the target month's length: 31 January 1996 plus one month gives 29
      // February 1996.
      date.day = std::min(start.day, MonthLength(date.year, date.month));
      return date;
    }
  }
  return std::nullopt;
}

RecurrenceRuleForm::RecurrenceRuleForm(bool is_new, const RecurrenceRule& rule, const Date& shown)
    : given_(rule), existing_(!is_new) {
  // A new form, or one opened on a single appointment, starts as a weekly rule repeating every 1
  // week, weekends included, with From and To on the shown day and not counted as existing.
  if (is_new || !rule.recurring()) {
    existing_ = false;
    type_ = kRuleWeekly;
    weekends_ = true;
    every_text_ = "1";
    from_ = to_ = shown;
    return;
  }
  // Dates-plus-last-day appears as monthly by dates with the last-day flag set; type() joins the
  // two again.
  type_ = rule.type == kRuleMonthlyDatesAndLast ? int{kRuleMonthlyDates} : int{rule.type};
  last_day_ = rule.type == kRuleMonthlyDatesAndLast;
  weekends_ = rule.weekends == kWeekendsIncluded;
  every_text_ = Format("%d", rule.interval);
  from_ = rule.start();
  to_ = rule.end();
  switch (rule.type) {
    case kRuleWeekly:
      // Each mask keeps only the bits its type uses: 7 week days, 31 month days, or 28 nth week
      // days plus 7 last ones.
      weekly_.day_mask = rule.day_mask & 0x7F;
      break;
    case kRuleMonthlyDates:
    case kRuleMonthlyDatesAndLast:
      monthly_dates_.day_mask = rule.day_mask & 0x7FFFFFFF;
      break;
    case kRuleMonthlyWeekdays:
      monthly_days_.day_mask = rule.day_mask & 0x0FFFFFFF;
      monthly_days_.last_mask = rule.last_mask & 0x7F;
      break;
    default:
      break;
  }
}

void RecurrenceRuleForm::ChooseType(int button) {
  int type;
  switch (button) {
    case kCtlDaily:
      type = kRuleDaily;
      break;
    case kCtlWeekly:
      type = kRuleWeekly;
      break;
    case kCtlMonthlyDates:
      type = kRuleMonthlyDates;
      break;
    case kCtlMonthlyDays:
      type = kRuleMonthlyWeekdays;
      break;
    case kCtlYearly:
      type = kRuleYearly;
      break;
    default:
      return;
  }
  if (type == type_) return;
  // The first switch away from an opened series's type collapses To onto From, and does so only
  // once.
  if (existing_) {
    to_ = from_;
    existing_ = false;
  }
  type_ = type;
  // Re-clamps Every to the new type: "30" stays 30 for weekly but becomes 12 for monthly.
  LeaveEvery();
}

void RecurrenceRuleForm::SetLastDayOfMonth(bool on) { last_day_ = on; }

int RecurrenceRuleForm::type() const {
  return type_ == kRuleMonthlyDates && last_day_ ? kRuleMonthlyDatesAndLast : type_;
}

void RecurrenceRuleForm::LeaveEvery() {
  // An empty or zero text becomes 1; "400" under daily becomes 255.
  int value = std::clamp(ParseCount(every_text_), 1, MaxInterval(type()));
  every_text_ = Format("%d", value);
}

const char* RecurrenceRuleForm::every_unit() const {
  switch (type_) {
    case kRuleDaily:
      return "Days";
    case kRuleWeekly:
      return "Weeks";
    case kRuleYearly:
      return "Years";
    default:
      return "Months";
  }
}

bool RecurrenceRuleForm::SelectDayListEntry(int index, bool selected) {
  int day = DayListEntry(index);
  if (day == 0) return false;
  monthly_dates_.SetMonthDay(day, selected);
  return true;
}

bool RecurrenceRuleForm::SetFrom(const Date& date) {
  int first = DayNumber(date);
  // Refuses a day outside the calendar or after To; a From equal to To is accepted.
  if (first < 0 || first > DayNumber(to_)) return false;
  from_ = date;
  return true;
}

bool RecurrenceRuleForm::SetTo(const Date& date) {
  int last = DayNumber(date);
  if (last < 0 || last < DayNumber(from_)) return false;
  to_ = date;
  return true;
}

void RecurrenceRuleForm::SetForCount(int count) {
  // A negative count counts as 0, which puts To on From.
  for_count_ = std::max(count, 0);
  ApplyFor();
}

void RecurrenceRuleForm::SetForUnit(RangeUnit unit) {
  for_unit_ = unit;
  ApplyFor();
}

void RecurrenceRuleForm::ApplyFor() {
  std::optional<Date> end = AdvanceDate(from_, for_count_, for_unit_);
  if (end) to_ = *end;
}

RecurrenceRule RecurrenceRuleForm::Rule() const {
  RecurrenceRule rule;
  rule.type = static_cast<int8_t>(type());
  rule.weekends = weekends_ ? kWeekendsIncluded : kWeekendsSkipped;
  // Clamped again so that the rule's interval is valid even when the Every text was not left
  // before Ok.
  rule.interval = static_cast<uint8_t>(std::clamp(ParseCount(every_text_), 1, MaxInterval(type())));
  rule.set_start(from_);
  rule.set_end(to_);
  switch (rule.type) {
    case kRuleWeekly:
      rule.day_mask = weekly_.day_mask;
      break;
    case kRuleMonthlyDates:
    case kRuleMonthlyDatesAndLast:
      rule.day_mask = monthly_dates_.day_mask;
      break;
    case kRuleMonthlyWeekdays:
      rule.day_mask = monthly_days_.day_mask;
      rule.last_mask = monthly_days_.last_mask;
      break;
    default:
      break;
  }
  return rule;
}

RecurrenceRuleForm::OkResult RecurrenceRuleForm::Ok() const {
  OkResult result;
  result.rule = Rule();
  result.refusal = CheckRule(result.rule);
  result.changed = !result.refusal && !(result.rule == given_);
  return result;
}

}  // namespace tarvok
