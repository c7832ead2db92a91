/*
 * Tests the fixed-size encodings of RecurrenceRule and AppointmentRecord, then
 * AppointmentRecord::Problems, then the appointment text helpers. Each encoding test writes a
 * value through EncodeTo into a buffer of kEncodedSize, compares the bytes with expected hex, and
 * reads them back through DecodeFrom to check that an equal value comes out. The problems test
 * copies one sound record for each case, so each damage is checked on its own.
 */
#include "calendar/appointment_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/appointment_text.h"
#include "calendar/recurrence_rule.h"

namespace tarvok {
namespace {

// Renders n bytes as lowercase hex, two digits per byte with the high nibble first. For example,
// the bytes 0x0b and 0x3b give "0b3b". The expected values in these tests are written in that
// form.
std::string Hex(const uint8_t* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

// The cleared rule is pinned to one whole byte pattern. The full rule's expected bytes also pin
// that the SetWeekday(9) call leaves no mark on the encoding.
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
  // HasNthWeekday reports the pair set above, and reports nothing for another first argument with
  // the same day.
  EXPECT_TRUE(rule.HasNthWeekday(1, 2));
  EXPECT_FALSE(rule.HasNthWeekday(4, 2));
}

// Checks the record in slices at its stored offsets: five bytes from 0, twelve from 5, seven from
// 17, the type byte at 24 and eight from 41. Bytes 25 to 40 are covered only by the round trip at
// the end.
TEST(AppointmentRecordTest, RoundTripsAtTheStoredOffsets) {
  AppointmentRecord record;
  record.start = {11, 55, kAfterNoon};
  record.alarm_sound = 7;
  record.alarm_lead = 59;
  record.date = {2003, 12, 31};
  record.end = {11, 59, kAfterNoon};
  // The ids use four distinct bytes, so their byte order is visible in the expected hex.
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
  // Only the rule's range (left cleared) is out of place.
  EXPECT_EQ(record.Problems(), std::vector<std::string>{"the rule's range is not inside the calendar"});
}

TEST(AppointmentRecordTest, ProblemsNameDamagedFields) {
  // A sound single appointment; each case damages it in one way and expects
  // exactly the problem that names that field.
  AppointmentRecord sound;
  sound.start = {9, 0, kBeforeNoon};
  sound.end = {10, 30, kBeforeNoon};
  sound.alarm_sound = kFirstAlarmSound;
  sound.alarm_lead = 10;
  sound.date = {1996, 6, 3};
  sound.item_id = 4;
  EXPECT_EQ(sound.Problems(), std::vector<std::string>());

  RecurrenceRule daily;
  daily.type = kRuleDaily;
  daily.weekends = kWeekendsIncluded;
  daily.interval = 1;
  daily.set_start({1996, 6, 3});
  daily.set_end({1996, 6, 9});
  // Each case has a name for the failure message and a captureless lambda, which converts to the
  // plain function pointer. It also lists the exact problems expected, in order.
  struct Case {
    const char* name;
    void (*damage)(AppointmentRecord&, const RecurrenceRule&);
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"start hour 12", [](AppointmentRecord& r, const RecurrenceRule&) { r.start.hour = 12; },
       {"start time 12:0 half 1 is not a time of day"}},
      {"start minute 60", [](AppointmentRecord& r, const RecurrenceRule&) { r.start.minute = 60; },
       {"start time 9:60 half 1 is not a time of day"}},
      {"end half 3", [](AppointmentRecord& r, const RecurrenceRule&) { r.end.half = 3; },
       {"end time 10:30 half 3 is not a time of day"}},
      {"alarm sound 1", [](AppointmentRecord& r, const RecurrenceRule&) { r.alarm_sound = 1; },
       {"alarm sound 1 is unknown"}},
      {"alarm sound 8", [](AppointmentRecord& r, const RecurrenceRule&) { r.alarm_sound = 8; },
       {"alarm sound 8 is unknown"}},
      {"alarm lead 60", [](AppointmentRecord& r, const RecurrenceRule&) { r.alarm_lead = 60; },
       {"alarm lead 60 is not 0..59"}},
      {"alarm lead -1", [](AppointmentRecord& r, const RecurrenceRule&) { r.alarm_lead = -1; },
       {"alarm lead -1 is not 0..59"}},
      {"29 February of a common year",
       [](AppointmentRecord& r, const RecurrenceRule&) { r.date = {1995, 2, 29}; },
       {"date 29.2.1995 is not a day of the calendar"}},
      {"negative item id", [](AppointmentRecord& r, const RecurrenceRule&) { r.item_id = -2; },
       {"item id -2 is not an id"}},
      {"series id without a rule",
       [](AppointmentRecord& r, const RecurrenceRule&) { r.series_id = 9; },
       {"series id 9 without a recurring rule"}},
      {"rule without a series id",
       [](AppointmentRecord& r, const RecurrenceRule& rule) { r.rule = rule; },
       {"a recurring rule without a series id"}},
      {"unknown rule type",
       [](AppointmentRecord& r, const RecurrenceRule& rule) {
         // The series id is set as well, so an unknown type is the only problem left rather than a
         // rule without a series id.
         r.rule = rule;
         r.rule.type = 9;
         r.series_id = 9;
       },
       {"rule type 9 is unknown"}},
      {"rule range outside the calendar",
       [](AppointmentRecord& r, const RecurrenceRule& rule) {
         // Only the rule's end moves, to 1993, which the test expects to lie outside the calendar;
         // the record's own date stays valid.
         r.rule = rule;
         r.rule.set_end({1993, 12, 31});
         r.series_id = 9;
       },
       {"the rule's range is not inside the calendar"}},
      {"a series occurrence as it should be",
       [](AppointmentRecord& r, const RecurrenceRule& rule) {
         // A rule paired with a series id is the combination expected to raise no problem, the
         // control for the two cases before it.
         r.rule = rule;
         r.series_id = 9;
       },
       {}},
  };
  // Every case starts from a fresh copy of sound, so one case's damage never reaches the next.
  for (const Case& c : cases) {
    AppointmentRecord record = sound;
    c.damage(record, daily);
    EXPECT_EQ(record.Problems(), c.expected) << c.name;
  }
}

TEST(AppointmentTextTest, StoredFormAndCallPrefix) {
  // CR and LF each become a blank on their own, so the CR LF in "a\r\nb" gives two blanks.
  EXPECT_EQ(NormalizeAppointmentText("a\r\nb\nc"), "a  b c");
  // The length 3 keeps the trailing zero, which a plain literal conversion would stop before.
  EXPECT_EQ(StoredAppointmentText("ab"), std::string("ab\0", 3));
  // Everything from the first zero on is dropped, here "junk".
  EXPECT_EQ(AppointmentTextOf(std::string("ab\0junk", 7)), "ab");
  EXPECT_TRUE(IsCallText("[ Call ] - Ann"));
  // The prefix must match exactly, including the blank before the dash.
  EXPECT_FALSE(IsCallText("[ Call ]- Ann"));
  EXPECT_EQ(WithCallPrefix("Ann"), "[ Call ] - Ann");
  EXPECT_EQ(WithCallPrefix("[ Call ] - Ann"), "[ Call ] - Ann");
  EXPECT_EQ(WithoutCallPrefix("[ Call ] - Ann"), "Ann");
  // A row keeps 99 bytes and never cuts a character.
  std::string long_text(98, 'x');
  // The text is now 100 bytes long. A 99-byte cut would split this two-byte character, so RowText
  // drops the character whole and leaves 98 bytes.
  long_text += "\xc3\xa9";  // bytes 99 and 100
  EXPECT_EQ(RowText(long_text), std::string(98, 'x'));
}

}  // namespace
}  // namespace tarvok
