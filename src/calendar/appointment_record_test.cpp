#include "calendar/appointment_record.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/appointment_text.h"
#include "calendar/recurrence_rule.h"

namespace tarvok {
namespace {

std::string Hex(const uint8_t* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

TEST(RecurrenceRuleTest, ClearedAndFullRulesHaveTheirBytes) {
  uint8_t bytes[RecurrenceRule::kEncodedSize];
  RecurrenceRule::Cleared().EncodeTo(bytes);
  EXPECT_EQ(Hex(bytes, sizeof bytes), "ffff00ffffffffffffffff000000000000");

  RecurrenceRule rule;
  rule.type = kRuleMonthlyWeekdays;
  rule.weekends = kWeekendsIncluded;
  rule.interval = 3;
  rule.set_start({1996, 6, 3});
  rule.set_end({2001, 12, 31});
  rule.SetNthWeekday(1, 2, true);  // 2nd Tuesday: bit 8
  rule.SetNthWeekday(3, 7, true);  // 4th Sunday: bit 27
  rule.SetLastWeekday(5, true);    // last Friday: bit 4
  rule.SetWeekday(9, true);        // ignored
  rule.EncodeTo(bytes);
  EXPECT_EQ(Hex(bytes, sizeof bytes),
            "04010303"
            "06cc07"
            "1f0cd107"
            "00010008"
            "1000");
  EXPECT_EQ(RecurrenceRule::DecodeFrom(bytes), rule);
  EXPECT_TRUE(rule.HasNthWeekday(1, 2));
  EXPECT_FALSE(rule.HasNthWeekday(4, 2));
}

TEST(AppointmentRecordTest, RoundTripsAtTheStoredOffsets) {
  AppointmentRecord record;
  record.start = {11, 55, kAfterNoon};
  record.alarm_sound = 7;
  record.alarm_lead = 59;
  record.date = {2003, 12, 31};
  record.end = {11, 59, kAfterNoon};
  record.series_id = 0x01020304;
  record.rule.type = kRuleYearly;
  record.rule.interval = 10;
  record.item_id = 0x0A0B0C0D;
  record.link_count = 2;
  uint8_t bytes[AppointmentRecord::kEncodedSize];
  record.EncodeTo(bytes);
  EXPECT_EQ(Hex(bytes, 5),
            "0b370207"
            "3b");
  EXPECT_EQ(Hex(bytes + 5, 12),
            "1f000000"
            "0c000000"
            "d3070000");
  EXPECT_EQ(Hex(bytes + 17, 7),
            "0b3b02"
            "04030201");
  EXPECT_EQ(bytes[24], kRuleYearly);
  EXPECT_EQ(Hex(bytes + 41, 8),
            "0d0c0b0a"
            "02000000");
  EXPECT_EQ(AppointmentRecord::DecodeFrom(bytes), record);
  EXPECT_TRUE(record.Problems().size() == 1);  // a yearly rule outside the calendar
}

TEST(AppointmentRecordTest, ProblemsNameDamagedFields) {
  AppointmentRecord record;
  record.start = {12, 0, 1};
  record.end = {1, 0, 3};
  record.alarm_sound = 1;
  record.alarm_lead = 60;
  record.date = {1995, 2, 29};
  record.item_id = 4;
  record.series_id = 9;  // without a rule
  EXPECT_EQ(record.Problems().size(), 6u);
}

TEST(AppointmentTextTest, StoredFormAndCallPrefix) {
  EXPECT_EQ(NormalizeAppointmentText("a\r\nb\nc"), "a  b c");
  EXPECT_EQ(StoredAppointmentText("ab"), std::string("ab\0", 3));
  EXPECT_EQ(AppointmentTextOf(std::string("ab\0junk", 7)), "ab");
  EXPECT_TRUE(IsCallText("[ Call ] - Ann"));
  EXPECT_FALSE(IsCallText("[ Call ]- Ann"));
  EXPECT_EQ(WithCallPrefix("Ann"), "[ Call ] - Ann");
  EXPECT_EQ(WithCallPrefix("[ Call ] - Ann"), "[ Call ] - Ann");
  EXPECT_EQ(WithoutCallPrefix("[ Call ] - Ann"), "Ann");
  // A row keeps 99 bytes and never cuts a character.
  std::string long_text(98, 'x');
  long_text += "\xc3\xa9";  // bytes 99 and 100
  EXPECT_EQ(RowText(long_text), std::string(98, 'x'));
}

}  // namespace
}  // namespace tarvok
