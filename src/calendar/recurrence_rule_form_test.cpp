/*
 * Drives RecurrenceRuleForm the way the dialog does. Each test builds a form, feeds it control
 * changes in order, then checks the controls' state and the refusal, changed flag and rule of
 * Ok(). New forms start from RecurrenceRule::Cleared() on kShown, and the existing form starts
 * from a filled rule. The free helpers DayListEntry, DayListIndex and AdvanceDate are checked
 * directly for the day list layout and the "For" arithmetic.
 */
#include "calendar/recurrence_rule_form.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

// Every new form here starts with From and To on this day, so start equals end until To is moved.
constexpr Date kShown{1996, 6, 5};

TEST(RecurrenceRuleFormTest, NewRuleStartsWeeklyOnTheShownDay) {
  RecurrenceRuleForm form(true, RecurrenceRule::Cleared(), kShown);
  EXPECT_EQ(form.type(), kRuleWeekly);
  EXPECT_TRUE(form.include_weekends());
  EXPECT_EQ(form.every_text(), "1");
  EXPECT_EQ(form.from(), kShown);
  EXPECT_EQ(form.to(), kShown);
  EXPECT_EQ(form.range(), RecurrenceRuleForm::Range::kUntil);
  // Start equals end: 1077. Then no week day: 2423.
  EXPECT_EQ(form.Ok().refusal->id, kStrStartAfterEnd);
  // Any later To lifts the start-equals-end refusal, which lets the week-day check show.
  ASSERT_TRUE(form.SetTo({1996, 6, 30}));
  EXPECT_EQ(form.Ok().refusal->id, kStrSelectWeekday);
  // Week day 3 is Wednesday (1 is Monday), so the rule keeps it as bit 2 of day_mask, hence 1u <<
  // 2 below.
  form.SetWeekday(3, true);
  RecurrenceRuleForm::OkResult ok = form.Ok();
  ASSERT_FALSE(ok.refusal.has_value());
  // A new rule counts as changed against the cleared rule it was given.
  EXPECT_TRUE(ok.changed);
  EXPECT_EQ(ok.rule.type, kRuleWeekly);
  EXPECT_EQ(ok.rule.weekends, kWeekendsIncluded);
  EXPECT_EQ(ok.rule.interval, 1);
  EXPECT_EQ(ok.rule.day_mask, 1u << 2);
  EXPECT_EQ(ok.rule.end(), (Date{1996, 6, 30}));
}

TEST(RecurrenceRuleFormTest, ExistingRuleIsUnchangedUntilEdited) {
  RecurrenceRule rule;
  rule.type = kRuleMonthlyDatesAndLast;
  rule.weekends = kWeekendsSkipped;
  rule.interval = 2;
  rule.set_start({1996, 1, 1});
  rule.set_end({1996, 12, 31});
  rule.SetMonthDay(15, true);
  // With is_new false the form takes its values from `rule`, so Ok() finds nothing changed and
  // returns the rule as given.
  RecurrenceRuleForm form(false, rule, kShown);
  EXPECT_EQ(form.type(), kRuleMonthlyDatesAndLast);
  EXPECT_TRUE(form.month_day(15));
  EXPECT_FALSE(form.include_weekends());
  RecurrenceRuleForm::OkResult ok = form.Ok();
  EXPECT_FALSE(ok.refusal.has_value());
  EXPECT_FALSE(ok.changed);
  EXPECT_EQ(ok.rule, rule);

  // Type 6 needs no day; type 3 does.
  ASSERT_TRUE(form.SelectDayListEntry(DayListIndex(15), false));
  // Day 15 is now deselected and no day is ticked, yet type 6 still passes.
  EXPECT_FALSE(form.Ok().refusal.has_value());
  // Clearing the box turns type 6 back into type 3, which needs a day, so Ok() gives refusal 2424.
  form.SetLastDayOfMonth(false);
  EXPECT_EQ(form.Ok().refusal->id, kStrSelectMonthDay);

  // The first type change resets the end to the start; later ones do not.
  form.ChooseType(kCtlDaily);
  // The end is reset to the start, 1996-01-01, and 1996-12-31 is dropped.
  EXPECT_EQ(form.to(), (Date{1996, 1, 1}));
  ASSERT_TRUE(form.SetTo({1996, 3, 1}));
  // The form counts as new from now on, so this type change keeps the end at 1996-03-01.
  form.ChooseType(kCtlMonthlyDays);
  EXPECT_EQ(form.to(), (Date{1996, 3, 1}));
  // Monthly by week days starts with no entry in either list.
  EXPECT_EQ(form.Ok().refusal->id, kStrSelectWeekday);
  form.SetLastWeekday(5, true);
  // A single "last" Friday (week day 5) is enough for OK, and the type and end differ from the
  // given rule, so the result counts as changed.
  EXPECT_TRUE(form.Ok().changed);
}

TEST(RecurrenceRuleFormTest, EveryIsForcedIntoTheTypesBounds) {
  RecurrenceRuleForm form(true, RecurrenceRule::Cleared(), kShown);
  struct Case {
    int button;
    const char* typed;
    const char* forced;
    const char* unit;
  };
  // Each case first switches the type, then types into the field and leaves it. Weekly is capped
  // at 52, daily at 255, monthly at 12 and yearly at 10, and text with no number becomes 1.
  const Case cases[] = {
      {kCtlWeekly, "0", "1", "Weeks"},       {kCtlWeekly, "53", "52", "Weeks"},
      {kCtlDaily, "366", "255", "Days"},     {kCtlMonthlyDates, "13", "12", "Months"},
      {kCtlMonthlyDays, "x", "1", "Months"}, {kCtlYearly, "11", "10", "Years"},
  };
  for (const Case& c : cases) {
    form.ChooseType(c.button);
    form.SetEveryText(c.typed);
    form.LeaveEvery();
    EXPECT_EQ(form.every_text(), c.forced) << c.typed;
    EXPECT_STREQ(form.every_unit(), c.unit);
  }
  // A type change forces the value too.
  form.ChooseType(kCtlDaily);
  form.SetEveryText("40");
  // 40 fits the weekly cap of 52, so the switch keeps it; the yearly switch then forces it down to
  // 10.
  form.ChooseType(kCtlWeekly);
  EXPECT_EQ(form.every_text(), "40");
  form.ChooseType(kCtlYearly);
  EXPECT_EQ(form.every_text(), "10");
  form.SetEveryText("");
  // Empty text disables OK. LeaveEvery, not SetEveryText, would turn it into 1.
  EXPECT_FALSE(form.ok_enabled());
}

TEST(RecurrenceRuleFormTest, DayListRunsInColumns) {
  const int first_column[] = {1, 8, 15, 22, 29};
  // The expected entries fit index = 5·column + row holding day 7·row + column + 1, with a blank
  // past 31. Index 14 is column 2, row 4, so day 31; index 19 would be 32, so it is a blank.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(DayListEntry(i), first_column[i]);
  EXPECT_EQ(DayListEntry(5), 2);
  EXPECT_EQ(DayListEntry(14), 31);
  EXPECT_EQ(DayListEntry(19), 0);  // a blank filler under 25
  EXPECT_EQ(DayListEntry(34), 0);
  EXPECT_EQ(DayListEntry(33), 28);
  // The round trip shows that every real day has its own entry.
  for (int day = 1; day <= 31; ++day) EXPECT_EQ(DayListEntry(DayListIndex(day)), day);
  RecurrenceRuleForm form(true, RecurrenceRule::Cleared(), kShown);
  form.ChooseType(kCtlMonthlyDates);
  // Index 19 is a blank filler, so the selection is undone. Index 14 is day 31.
  EXPECT_FALSE(form.SelectDayListEntry(19, true));
  EXPECT_TRUE(form.SelectDayListEntry(14, true));
  EXPECT_TRUE(form.month_day(31));
}

TEST(RecurrenceRuleFormTest, RangeByDatesAndByCount) {
  // From and To both start on 31 January, so month and year steps run into shorter months.
  RecurrenceRuleForm form(true, RecurrenceRule::Cleared(), {1996, 1, 31});
  // 1 February lies after To, so From is refused and stays as it was.
  EXPECT_FALSE(form.SetFrom({1996, 2, 1}));  // after To
  form.ChooseRange(RecurrenceRuleForm::Range::kFor);
  // Each count or unit change recomputes To from From. 3 days gives 3 February; 3 weeks (21 days)
  // gives 21 February; 3 months gives 30 April, since April has no 31st; 1 month gives 29 February
  // in leap 1996; 1 year gives 31 January 1997.
  form.SetForCount(3);
  EXPECT_EQ(form.to(), (Date{1996, 2, 3}));
  form.SetForUnit(RangeUnit::kWeeks);
  EXPECT_EQ(form.to(), (Date{1996, 2, 21}));
  form.SetForUnit(RangeUnit::kMonths);
  EXPECT_EQ(form.to(), (Date{1996, 4, 30}));
  form.SetForCount(1);
  EXPECT_EQ(form.to(), (Date{1996, 2, 29}));
  form.SetForUnit(RangeUnit::kYears);
  EXPECT_EQ(form.to(), (Date{1997, 1, 31}));
  // kYearCount years from 1996 leave the calendar, so AdvanceDate returns nullopt and To keeps its
  // last value.
  form.SetForCount(kYearCount);  // past the calendar: the end stays
  EXPECT_EQ(form.to(), (Date{1997, 1, 31}));
  // The calendar's last date has no next day.
  EXPECT_FALSE(AdvanceDate(kLastDate, 1, RangeUnit::kDays).has_value());
}

}  // namespace
}  // namespace tarvok
