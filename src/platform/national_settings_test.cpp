/*
 * Tests the locale decision two ways: fixed format pairs fed straight to
 * NationalSettingsFromFormats, and the process locale chosen through LC_ALL for
 * ReadNationalSettings.
 */
#include "platform/national_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvok {
namespace {

// The "%Y-%m-%d" case shows that a year-first date stays day first, because only a leading month
// field changes the order.
TEST(NationalSettingsTest, FormatsDecideOrderAndClock) {
  struct Case {
    const char* date;
    const char* time;
    DateOrder order;
    ClockStyle clock;
  } cases[] = {
      {"%m/%d/%Y", "%r", DateOrder::kMonthFirst, ClockStyle::k12Hour},
      {"%d/%m/%Y", "%T", DateOrder::kDayFirst, ClockStyle::k24Hour},
      {"%d.%m.%Y", "%H:%M:%S", DateOrder::kDayFirst, ClockStyle::k24Hour},
      {"%Y-%m-%d", "%H:%M", DateOrder::kDayFirst, ClockStyle::k24Hour},
      {"%D", "%I:%M:%S %p", DateOrder::kMonthFirst, ClockStyle::k12Hour},
  };
  for (const auto& c : cases) {
    NationalSettings s = NationalSettingsFromFormats(c.date, c.time);
    EXPECT_EQ(s.date_order, c.order) << c.date;
    EXPECT_EQ(s.clock_style, c.clock) << c.time;
  }
}

}  // namespace
}  // namespace tarvok

namespace tarvok {
namespace {

TEST(NationalSettingsTest, TheCLocaleKeepsTheDefaults) {
  for (const char* name : {"C", "C.UTF-8", "POSIX"}) {
    // LC_ALL overrides LANG and LC_TIME, so the setlocale call with an empty name inside
    // ReadNationalSettings picks exactly this name.
    setenv("LC_ALL", name, 1);
    NationalSettings s = ReadNationalSettings();
    EXPECT_EQ(s.date_order, DateOrder::kDayFirst) << name;
    EXPECT_EQ(s.clock_style, ClockStyle::k24Hour) << name;
  }
  // Removing the variable afterwards keeps this locale from carrying into later tests in the same
  // process.
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace tarvok
