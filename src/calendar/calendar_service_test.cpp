/*
 * Tests CalendarService against a real day store built by CalendarFixture, whose fake Host,
 * ConflictChooser and IdPool let each test script the user's answers and then read back what was
 * shown, asked, sounded and handed out. Each test drives the service through its public calls
 * (StoreNew, Change, Delete, StoreOccurrence) and checks the result in the stored day chains, in
 * the raw file bytes or through CheckAppointments. RecordingObserver stands in for the links and
 * the undo bin, so tests can count removals and moves. The fixed dates all fall in one week,
 * starting on the fixture's today.
 */
#include "calendar/calendar_service.h"

#include <gtest/gtest.h>

#include "calendar/appointment_check.h"
#include "calendar/recurrence_rule_form.h"
#include "common/coding.h"
#include "common/result.h"
#include "daystore/day_record.h"
#include "testing/calendar_testing.h"

namespace tarvok {
namespace {

using Lines = std::vector<std::string>;
using Ids = std::vector<int>;

// The fixture's clock stands at 10:00 on this day, as PassedAlarmIsOfferedForRemoval relies on;
// later dates in the week are in the future, and 2 June is in the past.
constexpr Date kMonday{1996, 6, 3};  // today in the fixture
constexpr Date kTuesday{1996, 6, 4};
constexpr Date kWednesday{1996, 6, 5};
constexpr Date kThursday{1996, 6, 6};
constexpr Date kFriday{1996, 6, 7};
constexpr Date kSunday{1996, 6, 9};

// Records what the links and the undo bin would be told.
class RecordingObserver : public ItemRemovalObserver {
 public:
  // Keeps only the offset, itemId and bin flag, which are what the tests compare.
  void OnAppointmentRemoved(int32_t offset, const AppointmentRecord& record,
                            bool to_undo_bin) override {
    removed.push_back({offset, record.item_id, to_undo_bin});
  }
  void OnAppointmentMoved(const AppointmentRecord& record, int32_t new_offset) override {
    // A move has no bin flag, so false fills the shared Call shape.
    moved.push_back({new_offset, record.item_id, false});
  }
  struct Call {
    int32_t offset;
    int32_t item_id;
    bool to_undo_bin;
  };
  std::vector<Call> removed;
  std::vector<Call> moved;
};

class CalendarServiceTest : public CalendarFixture {
 protected:
  EditOutcome Store(const Date& date, int hour24, int minute, const std::string& text) {
    // Only the shown date is set, so the context is not linking.
    return service_.StoreNew({date}, Draft(hour24, minute, text));
  }

  // A rule for every day from start to end inclusive; tests narrow it (type, weekday) where they
  // need no occurrence.
  RecurrenceRule Daily(const Date& start, const Date& end) {
    RecurrenceRule rule;
    rule.type = kRuleDaily;
    rule.weekends = kWeekendsIncluded;
    rule.interval = 1;
    rule.set_start(start);
    rule.set_end(end);
    return rule;
  }

  EditOutcome StoreSeries(const RecurrenceRule& rule, int hour24, int minute,
                          const std::string& text) {
    AppointmentDraft draft = Draft(hour24, minute, text);
    draft.rule = rule;
    // The series is stored from the day page of its first date.
    return service_.StoreNew({rule.start()}, draft);
  }

  // The fixed part as stored at `offset`.
  std::string FixedAt(int32_t offset) {
    uint8_t fixed[AppointmentRecord::kEncodedSize];
    // ReadFixedAt gives 1 when it read the whole fixed part; the bytes come back as a string so
    // two snapshots compare with EXPECT_EQ.
    EXPECT_EQ(ReadFixedAt(*directory_.file(), offset, sizeof fixed, fixed), 1);
    return std::string(reinterpret_cast<char*>(fixed), sizeof fixed);
  }

  RecordingObserver observer_;
};

TEST_F(CalendarServiceTest, FirstAppointmentIsStoredByteForByteBehindTheDirectory) {
  service_.set_sound_on(true);
  AppointmentDraft draft = Draft(14, 30, "Dentist\r\nat noon");
  draft.end = From24Hour(15, 5);
  draft.alarm_sound = 3;
  draft.alarm_lead = 10;
  // Sound is on, so the one store must give exactly one kSoundStored.
  EditOutcome outcome = service_.StoreNew({kTuesday}, draft);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(host_.sounds(), std::vector<int>{kSoundStored});

  // The first record is expected right where the directory ends, as the test computes that end;
  // nothing else is in the file yet.
  const int64_t offset = 29LL * 366 * kYearCount;
  const std::string file = FileBytes("organiz.fl");
  // The CR LF of the draft is stored as two spaces: 16 characters, so V is 17 with the terminating
  // zero.
  const std::string text = "Dentist  at noon";
  // File size = directory + 8 bytes of next and V + 49 fixed bytes + 16 text bytes + 1 zero.
  ASSERT_EQ(file.size(), static_cast<size_t>(offset + 8 + 49 + text.size() + 1));
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  // The slot of the day points at the record.
  EXPECT_EQ(DecodeInt32(bytes + 29 * DayNumber(kTuesday) + 9), offset);
  const uint8_t* record = bytes + offset;
  // -1 ends the chain: the day has only this record.
  EXPECT_EQ(DecodeInt32(record), -1);                     // next
  EXPECT_EQ(DecodeFixed32(record + 4), text.size() + 1);  // V
  const uint8_t expected_fixed[49] = {
      2,    30,   2,    3,    10,  // 2:30 pm, Alarm1, 10 minutes
      4,    0,    0,    0,    6,    0,    0,    0,    0xCC, 0x07, 0, 0,  // 4 June 1996
      3,    5,    2,                                                     // until 3:05 pm
      0xFF, 0xFF, 0xFF, 0xFF,                                            // no series
      0xFF, 0xFF, 0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,              // cleared rule
      0xFF, 0xFF, 0,    0,    0,    0,    0,    0,                       //
      0,    0,    0,    0,      // itemId 0, the pool's first
      0xFF, 0xFF, 0xFF, 0xFF};  // not linked
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record + 8), 49),
            std::string(reinterpret_cast<const char*>(expected_fixed), 49));
  // The text follows the fixed part at offset + 8 + 49.
  EXPECT_EQ(file.substr(offset + 57), text + std::string(1, '\0'));
}

TEST_F(CalendarServiceTest, ChainKeepsTimeOrderAndAClashGoesThroughTheDialog) {
  Store(kTuesday, 14, 0, "c");
  Store(kTuesday, 9, 0, "a");
  Store(kTuesday, 11, 30, "b");
  // Stored in the order 14:00, 9:00, 11:30, yet the chain reads in time order, and the slot's head
  // is the earliest.
  EXPECT_EQ(Day(kTuesday), (Lines{"09:00 a", "11:30 b", "14:00 c"}));
  DaySlot slot;
  ASSERT_EQ(directory_.ReadSlot(DayNumber(kTuesday), &slot), 1);
  EXPECT_EQ(slot.appointment_head, At(kTuesday, 9, 0).offset);

  // 9:03 falls in the slot of 9:00: Cancel stores nothing and gives the id back.
  const int64_t size = directory_.file()->Size();
  // The chooser has no answer queued, so the clash dialog answers Cancel.
  EditOutcome cancelled = Store(kTuesday, 9, 3, "clash");
  EXPECT_FALSE(cancelled.done);
  EXPECT_EQ(directory_.file()->Size(), size);
  ASSERT_EQ(chooser_.questions().size(), 1u);
  const auto& question = chooser_.questions()[0];
  // A single appointment has no next occurrence to go on with, so Skip is not offered.
  EXPECT_FALSE(question.skip_allowed);
  EXPECT_EQ(question.date, kTuesday);
  // Free times: 7:00 .. 15:55 without the three taken slots.
  EXPECT_EQ(question.free_times.size(), 9u * 12 - 3);
  EXPECT_EQ(question.free_times.front().text, "07:00");
  for (const TimeEntry& e : question.free_times) EXPECT_NE(e.text, "09:00");
  // Three appointments took ids 0, 1 and 2; the cancelled store's id 3 is handed out again, then
  // released so the pool is as before.
  EXPECT_EQ(ids_.NewId(), 3);  // 0..2 are in use; 3 came back
  ASSERT_EQ(ids_.ReleaseId(3), 1);

  // The chosen time moves the whole appointment: it keeps its length.
  chooser_.AnswerTime(12, 0);
  AppointmentDraft moving = Draft(9, 0, "moved");
  moving.end = From24Hour(10, 30);
  // 9:00 clashes with "a"; the chooser answers 12:00 and the 90-minute length gives 12:00-13:30.
  EditOutcome moved = service_.StoreNew({kTuesday}, moving);
  EXPECT_TRUE(moved.done);
  EXPECT_EQ(moved.time, From24Hour(12, 0));
  EXPECT_EQ(Day(kTuesday), (Lines{"09:00 a", "11:30 b", "12:00-13:30 moved", "14:00 c"}));
}

TEST_F(CalendarServiceTest, PassedAlarmIsOfferedForRemoval) {
  AppointmentDraft draft = Draft(10, 5, "standup");
  draft.alarm_sound = 0;
  // Lead 10 before 10:05 rings at 9:55, already past at the fixture's 10:00 on Monday.
  draft.alarm_lead = 10;  // 9:55, before 10:00 now
  host_.AnswerNext(false);
  // No to question 2430 stores nothing at all, not an appointment without an alarm.
  EXPECT_FALSE(service_.StoreNew({kMonday}, draft).done);
  EXPECT_TRUE(Day(kMonday).empty());

  host_.AnswerNext(true);
  EXPECT_TRUE(service_.StoreNew({kMonday}, draft).done);
  // Yes stores the appointment with its alarm cleared.
  EXPECT_FALSE(At(kMonday, 10, 5).record.has_alarm());
  EXPECT_EQ(host_.message_ids(), (Ids{kStrAlarmPassed, kStrAlarmPassed}));

  // Tomorrow is not asked about; yesterday is.
  host_.ClearMessages();
  // On Tuesday 9:55 is still ahead, so no question is asked and the alarm stays.
  EXPECT_TRUE(service_.StoreNew({kTuesday}, draft).done);
  EXPECT_TRUE(At(kTuesday, 10, 5).record.has_alarm());
  host_.AnswerNext(true);
  // On the day before today every alarm has passed, so 2430 is asked again.
  EXPECT_TRUE(service_.StoreNew({{1996, 6, 2}}, draft).done);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrAlarmPassed}));
}

TEST_F(CalendarServiceTest, BadInputIsRefusedAndStoresNothing) {
  RecurrenceRule one_day = Daily(kTuesday, kTuesday);
  struct Case {
    const char* name;
    Date date;
    AppointmentDraft draft;
    int message;
  };
  // Each case changes one field of an otherwise valid 9:00 draft, so its refusal comes from that
  // field alone.
  auto draft = [&](auto change) {
    AppointmentDraft d = Draft(9, 0, "text");
    change(d);
    return d;
  };
  const Case cases[] = {
      {"hour 12", kTuesday, draft([](auto& d) { d.start.hour = 12; }), kOwnMessage},
      {"minute 60", kTuesday, draft([](auto& d) { d.end.minute = 60; }), kOwnMessage},
      {"end before start", kTuesday, draft([](auto& d) { d.end = From24Hour(8, 0); }), kOwnMessage},
      {"date before the calendar", {1993, 12, 31}, draft([](auto&) {}), kOwnMessage},
      {"empty text", kTuesday, draft([](auto& d) { d.text.clear(); }), kOwnMessage},
      {"alarm sound 2", kTuesday, draft([](auto& d) { d.alarm_sound = 2; }), kOwnMessage},
      {"start equals end", kTuesday, draft([&](auto& d) { d.rule = one_day; }), kStrStartAfterEnd},
  };
  const int64_t size = directory_.file()->Size();
  for (const Case& c : cases) {
    host_.ClearMessages();
    EXPECT_FALSE(service_.StoreNew({c.date}, c.draft).done) << c.name;
    EXPECT_EQ(host_.message_ids(), (Ids{c.message})) << c.name;
  }
  // No refused draft wrote a byte or used an id: the pool's first id is still 0.
  EXPECT_EQ(directory_.file()->Size(), size);
  EXPECT_EQ(ids_.NewId(), 0);
}

TEST_F(CalendarServiceTest, EditsAreRefusedWhileALinkIsBeingBuilt) {
  Store(kTuesday, 9, 0, "a");
  const StoredAppointment a = At(kTuesday, 9, 0);
  // The second field of the context is linking; store, change and delete are all refused the same
  // way before anything is read.
  EXPECT_FALSE(service_.StoreNew({kTuesday, true}, Draft(10, 0, "b")).done);
  EXPECT_FALSE(service_.Change({kTuesday, true}, a, Draft(10, 0, "b")).done);
  EXPECT_FALSE(service_.Delete({kTuesday, true}, a, false).done);
  EXPECT_EQ(host_.message_ids(),
            (Ids{kStrLinkingInProgress, kStrLinkingInProgress, kStrLinkingInProgress}));
  EXPECT_EQ(Day(kTuesday), (Lines{"09:00 a"}));
}

TEST_F(CalendarServiceTest, ChangeKeepsItemIdAndLinkCountAndTellsTheLinks) {
  service_.set_observer(&observer_);
  Store(kTuesday, 9, 0, "a");
  StoredAppointment a = At(kTuesday, 9, 0);
  // The test sets a LinkCount by hand and writes it to the stored record, so the change must carry
  // it over from the stored record, not from the draft.
  a.record.link_count = 1;  // as the link operations leave it
  ASSERT_EQ(store_.Rewrite(a.offset, a.record), 1);

  // Moving to 10:00 stores the record again at a new offset, so the observer hears one move, and
  // no removal, for the same itemId.
  EditOutcome outcome = service_.Change({kTuesday}, a, Draft(10, 0, "a, later"));
  ASSERT_TRUE(outcome.done);
  const StoredAppointment changed = At(kTuesday, 10, 0);
  EXPECT_EQ(changed.record.item_id, a.record.item_id);
  EXPECT_EQ(changed.record.link_count, 1);
  EXPECT_EQ(Day(kTuesday), (Lines{"10:00 a, later"}));
  ASSERT_EQ(observer_.moved.size(), 1u);
  EXPECT_EQ(observer_.moved[0].offset, changed.offset);
  EXPECT_TRUE(observer_.removed.empty());
}

TEST_F(CalendarServiceTest, RefusedChangePutsTheOldAppointmentBack) {
  service_.set_observer(&observer_);
  AppointmentDraft draft = Draft(9, 0, "keep me");
  draft.end = From24Hour(9, 45);
  draft.alarm_sound = 5;
  draft.alarm_lead = 15;
  ASSERT_TRUE(service_.StoreNew({kTuesday}, draft).done);
  Store(kTuesday, 11, 0, "other");
  StoredAppointment old = At(kTuesday, 9, 0);
  // A LinkCount of 0 makes the appointment count as linked, as SingleBecomesASeriesUnlessLinked
  // shows with refusal 1044.
  old.record.link_count = 0;
  ASSERT_EQ(store_.Rewrite(old.offset, old.record), kOk);
  const std::string old_fixed = FixedAt(old.offset);

  // The new time 11:00 clashes with "other"; Cancel must leave the 9:00 appointment byte for byte
  // as it was.
  chooser_.AnswerCancel();  // the clash at 11:00
  EditOutcome outcome = service_.Change({kTuesday}, old, Draft(11, 0, "changed"));
  EXPECT_FALSE(outcome.done);
  EXPECT_EQ(Day(kTuesday), (Lines{"09:00-09:45 keep me", "11:00 other"}));
  const StoredAppointment back = At(kTuesday, 9, 0);
  EXPECT_EQ(FixedAt(back.offset), old_fixed);
  // Its id is not waiting in the pool, and it never left its place, so the
  // links have nothing to follow.
  EXPECT_EQ(ids_.NewId(), 2);
  EXPECT_EQ(back.offset, old.offset);
  EXPECT_TRUE(observer_.moved.empty());
  // CheckAppointments returns its problems as strings; empty means chains and ids agree.
  EXPECT_TRUE(CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl")).empty());
}

TEST_F(CalendarServiceTest, DeleteAsksGivesTheIdBackAndHandsACopyToTheBin) {
  service_.set_observer(&observer_);
  service_.set_sound_on(true);
  Store(kTuesday, 9, 0, "a");
  Store(kTuesday, 10, 0, "b");
  const StoredAppointment a = At(kTuesday, 9, 0);

  // No to question 1141 deletes nothing and plays no sound.
  host_.AnswerNext(false);
  EXPECT_FALSE(service_.Delete({kTuesday}, a, true).done);
  EXPECT_EQ(Day(kTuesday).size(), 2u);

  host_.AnswerNext(true);
  EXPECT_TRUE(service_.Delete({kTuesday}, a, true).done);
  EXPECT_EQ(Day(kTuesday), (Lines{"10:00 b"}));
  EXPECT_EQ(host_.message_ids(), (Ids{kStrDeleteAppointment, kStrDeleteAppointment}));
  // Two stores, then only the confirmed delete sounds.
  EXPECT_EQ(host_.sounds(), (std::vector<int>{kSoundStored, kSoundStored, kSoundDeleted}));
  ASSERT_EQ(observer_.removed.size(), 1u);
  EXPECT_EQ(observer_.removed[0].offset, a.offset);
  // A single appointment deleted by the user goes to the undo bin.
  EXPECT_TRUE(observer_.removed[0].to_undo_bin);

  // Without confirmation (parameter 8); the slot empties.
  host_.ClearMessages();
  // confirm is false: no question, and the day's slot head becomes -1 once its last appointment
  // goes.
  EXPECT_TRUE(service_.Delete({kTuesday}, At(kTuesday, 10, 0), false).done);
  EXPECT_TRUE(host_.message_ids().empty());
  DaySlot slot;
  ASSERT_EQ(directory_.ReadSlot(DayNumber(kTuesday), &slot), 1);
  EXPECT_EQ(slot.appointment_head, -1);
  // The pool hands out the most recently released id first: b's 1, then a's 0.
  EXPECT_EQ(ids_.NewId(), 1);  // released last
  EXPECT_EQ(ids_.NewId(), 0);
}

TEST_F(CalendarServiceTest, SameSeriesClashIsSkippedSilently) {
  AppointmentRecord record;
  record.start = record.end = From24Hour(9, 0);
  // series 77 marks both stores as the same series, so the second clash is skipped without asking.
  record.series_id = 77;
  record.rule = Daily(kMonday, kSunday);
  EXPECT_EQ(service_.StoreOccurrence(record, "x", kTuesday), 1);
  EXPECT_EQ(service_.StoreOccurrence(record, "x", kTuesday), 0);
  EXPECT_TRUE(chooser_.questions().empty());
  // The first store took id 0; the second took 1 and gave it back.
  EXPECT_EQ(ids_.NewId(), 1);  // the skipped occurrence's id came back
}

TEST_F(CalendarServiceTest, SkipInAClashGoesOnWithTheNextOccurrence) {
  Store(kWednesday, 9, 0, "dentist");
  Store(kThursday, 9, 0, "meeting");
  // The chooser's queued answers: Skip for Wednesday's clash, Cancel for Thursday's.
  chooser_.AnswerSkip();
  chooser_.AnswerCancel();
  EditOutcome outcome = StoreSeries(Daily(kMonday, kSunday), 9, 0, "walk");
  EXPECT_TRUE(outcome.done);
  // Seven days from Monday to Sunday, less the two clashing ones: Cancel inside a series skips
  // only that day, and the series goes on.
  EXPECT_EQ(outcome.stored, 5);
  ASSERT_EQ(chooser_.questions().size(), 2u);
  // In a series the dialog offers Skip.
  EXPECT_TRUE(chooser_.questions()[0].skip_allowed);
  EXPECT_EQ(Day(kWednesday), (Lines{"09:00 dentist"}));
  EXPECT_EQ(Day(kThursday), (Lines{"09:00 meeting"}));
  EXPECT_EQ(Day(kSunday), (Lines{"09:00 walk"}));
  EXPECT_TRUE(CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl")).empty());
}

TEST_F(CalendarServiceTest, SeriesWithoutOccurrenceShows2425AndGivesTheSeriesIdBack) {
  RecurrenceRule rule = Daily(kMonday, kTuesday);
  rule.type = kRuleWeekly;
  // Monday and Tuesday hold no Saturday, so the rule expands to nothing.
  rule.SetWeekday(6, true);  // a Saturday that the range never reaches
  EditOutcome outcome = StoreSeries(rule, 9, 0, "never");
  EXPECT_FALSE(outcome.done);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrNoOccurrence}));
  // The series id taken for the expansion came back, so the pool starts at 0 again.
  EXPECT_EQ(ids_.NewId(), 0);
}

TEST_F(CalendarServiceTest, DeletingTheFutureKeepsTheShownDayAndShortensTheRule) {
  service_.set_observer(&observer_);
  StoreSeries(Daily(kMonday, kSunday), 9, 0, "walk");
  const StoredAppointment shown = At(kWednesday, 9, 0);
  // kFuture from Wednesday keeps Wednesday: Thursday through Sunday, 4 occurrences, are deleted.
  EditOutcome outcome = service_.Delete({kWednesday}, shown, true, SeriesScope::kFuture);
  EXPECT_TRUE(outcome.done);
  EXPECT_EQ(outcome.removed, 4);
  EXPECT_TRUE(host_.message_ids().empty());  // the scope dialog was the question
  for (const Date& d : {kMonday, kTuesday, kWednesday}) {
    const StoredAppointment kept = At(d, 9, 0);
    // The kept Monday to Wednesday have their rule rewritten in place to end on the shown day.
    EXPECT_EQ(kept.record.rule.end(), kWednesday);
    EXPECT_EQ(kept.record.rule.start(), kMonday);
  }
  EXPECT_TRUE(Day(kThursday).empty());
  EXPECT_TRUE(Day(kSunday).empty());
  EXPECT_EQ(observer_.removed.size(), 4u);
  // Occurrences removed by a scope delete are not copied to the undo bin.
  for (const auto& call : observer_.removed) EXPECT_FALSE(call.to_undo_bin);
  EXPECT_TRUE(CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl")).empty());
}

TEST_F(CalendarServiceTest, SeriesCutToOneDayByADeleteCanStillBeChanged) {
  // Deleting the future from the first day leaves a rule whose start is its
  // end: a rule no one could enter, but the stored one, which a change of the
  // text keeps.
  StoreSeries(Daily(kMonday, kFriday), 9, 0, "walk");
  // Deleting the future from the first day leaves only Monday, with a rule from Monday to Monday.
  ASSERT_TRUE(service_.Delete({kMonday}, At(kMonday, 9, 0), true, SeriesScope::kFuture).done);
  const StoredAppointment kept = At(kMonday, 9, 0);
  ASSERT_EQ(kept.record.rule.start(), kept.record.rule.end());
  AppointmentDraft draft = AppointmentDraft::Of(kept);
  draft.text = "long walk";
  // The draft keeps the stored one-day rule, which CheckDraft does not judge, so only the text
  // changes.
  EditOutcome outcome = service_.Change({kMonday}, kept, draft, SeriesScope::kAll);
  EXPECT_TRUE(outcome.done);
  EXPECT_TRUE(host_.message_ids().empty());
  EXPECT_EQ(At(kMonday, 9, 0).text, "long walk");
  // A rule the user enters is still judged.
  draft.rule.set_end(kSunday);
  draft.rule.set_start(kSunday);
  EXPECT_FALSE(service_.Change({kMonday}, At(kMonday, 9, 0), draft).done);
  EXPECT_EQ(At(kMonday, 9, 0).text, "long walk");
}

TEST_F(CalendarServiceTest, DeletingThePastAndThenAllOfASeries) {
  service_.set_observer(&observer_);
  StoreSeries(Daily(kMonday, kSunday), 9, 0, "walk");
  const int32_t series = At(kMonday, 9, 0).record.series_id;
  // kPast from Wednesday deletes Monday and Tuesday, and the rest now start on Wednesday.
  EXPECT_EQ(service_.Delete({kWednesday}, At(kWednesday, 9, 0), true, SeriesScope::kPast).removed,
            2);
  EXPECT_TRUE(Day(kTuesday).empty());
  EXPECT_EQ(At(kSunday, 9, 0).record.rule.start(), kWednesday);
  EXPECT_EQ(At(kSunday, 9, 0).record.rule.end(), kSunday);

  // kCancel from the scope dialog deletes nothing.
  EXPECT_FALSE(service_.Delete({kThursday}, At(kThursday, 9, 0), true, SeriesScope::kCancel).done);
  EditOutcome all = service_.Delete({kThursday}, At(kThursday, 9, 0), true, SeriesScope::kAll);
  // Wednesday to Sunday remain after the past was deleted: 5.
  EXPECT_EQ(all.removed, 5);
  for (Date d = kMonday; DayNumber(d) <= DayNumber(kSunday); (void)NextDay(&d)) {
    EXPECT_TRUE(Day(d).empty());
  }
  // One copy, of the shown occurrence, goes to the bin.
  int to_bin = 0;
  for (const auto& call : observer_.removed) to_bin += call.to_undo_bin;
  // Across both deletes only the shown occurrence of the kAll delete went to the bin.
  EXPECT_EQ(to_bin, 1);
  // The series id is released after the occurrences' ids, so it comes out first.
  EXPECT_EQ(ids_.NewId(), series);  // the series id was given back last
}

TEST_F(CalendarServiceTest, ChangingFutureOccurrencesKeepsTheirIds) {
  StoreSeries(Daily(kMonday, kThursday), 9, 0, "walk");
  const StoredAppointment shown = At(kTuesday, 9, 0);
  AppointmentDraft draft = AppointmentDraft::Of(shown);
  draft.start = draft.end = From24Hour(8, 0);
  draft.text = "run";
  // The rule is unchanged but time and text are not, so the caller must ask for a scope first.
  ASSERT_TRUE(CalendarService::NeedsChangeScope(shown.record, draft));
  const int32_t wednesday_id = At(kWednesday, 9, 0).record.item_id;

  // kFuture from Tuesday rewrites Tuesday, Wednesday and Thursday; Monday keeps 9:00.
  EditOutcome outcome = service_.Change({kTuesday}, shown, draft, SeriesScope::kFuture);
  EXPECT_EQ(outcome.stored, 3);
  EXPECT_EQ(Day(kMonday), (Lines{"09:00 walk"}));
  EXPECT_EQ(Day(kTuesday), (Lines{"08:00 run"}));
  EXPECT_EQ(Day(kThursday), (Lines{"08:00 run"}));
  // Changed occurrences keep their itemId and seriesId rather than being stored as a new series.
  EXPECT_EQ(At(kWednesday, 8, 0).record.item_id, wednesday_id);
  EXPECT_EQ(At(kWednesday, 8, 0).record.series_id, shown.record.series_id);

  // Just this one.
  draft.start = draft.end = From24Hour(7, 0);
  draft.text = "early";
  // kJustThisOne changes Thursday only; Wednesday keeps the future change.
  EXPECT_TRUE(
      service_.Change({kThursday}, At(kThursday, 8, 0), draft, SeriesScope::kJustThisOne).done);
  EXPECT_EQ(Day(kWednesday), (Lines{"08:00 run"}));
  EXPECT_EQ(Day(kThursday), (Lines{"07:00 early"}));
  EXPECT_TRUE(CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl")).empty());
}

TEST_F(CalendarServiceTest, ChangedOccurrenceThatCannotBeStoredStaysAsItWas) {
  StoreSeries(Daily(kMonday, kWednesday), 9, 0, "walk");
  Store(kTuesday, 8, 0, "busy");
  const StoredAppointment tuesday = At(kTuesday, 9, 0);
  const std::string fixed = FixedAt(tuesday.offset);
  AppointmentDraft draft = AppointmentDraft::Of(tuesday);
  draft.start = draft.end = From24Hour(8, 0);
  // Monday and Wednesday are free at 8:00; Tuesday clashes with "busy" and the user skips it.
  chooser_.AnswerSkip();
  EditOutcome outcome = service_.Change({kTuesday}, tuesday, draft, SeriesScope::kAll);
  // Two rewritten; the skipped Tuesday occurrence keeps its place, time and fixed bytes.
  EXPECT_EQ(outcome.stored, 2);
  EXPECT_EQ(Day(kTuesday), (Lines{"08:00 busy", "09:00 walk"}));
  EXPECT_EQ(FixedAt(At(kTuesday, 9, 0).offset), fixed);
  EXPECT_EQ(Day(kWednesday), (Lines{"08:00 walk"}));
  EXPECT_TRUE(CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl")).empty());
}

TEST_F(CalendarServiceTest, ChangedRuleReplacesTheSeriesOrPutsItBack) {
  StoreSeries(Daily(kMonday, kWednesday), 9, 0, "walk");
  const StoredAppointment monday = At(kMonday, 9, 0);
  AppointmentDraft draft = AppointmentDraft::Of(monday);
  draft.rule.set_end(kTuesday);
  draft.rule.type = kRuleWeekly;
  draft.rule.SetWeekday(6, true);  // Saturdays only, none in range
  const std::vector<std::string> before = {Day(kMonday)[0], Day(kTuesday)[0], Day(kWednesday)[0]};
  const std::string monday_fixed = FixedAt(monday.offset);

  // The new rule yields no occurrence: 2425 is shown and the old series is put back whole.
  EXPECT_FALSE(service_.Change({kMonday}, monday, draft).done);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrNoOccurrence}));
  EXPECT_EQ(FixedAt(At(kMonday, 9, 0).offset), monday_fixed);
  EXPECT_EQ(Day(kWednesday), std::vector<std::string>{before[2]});
  EXPECT_TRUE(CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl")).empty());

  draft.rule = Daily(kTuesday, kThursday);
  draft.text = "swim";
  // No scope is passed, but with a changed rule the old series is replaced: Monday empties and
  // Tuesday to Thursday get "swim".
  EditOutcome outcome = service_.Change({kMonday}, At(kMonday, 9, 0), draft);
  EXPECT_EQ(outcome.stored, 3);
  EXPECT_TRUE(Day(kMonday).empty());
  EXPECT_EQ(Day(kThursday), (Lines{"09:00 swim"}));
  EXPECT_TRUE(CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl")).empty());
}

TEST_F(CalendarServiceTest, SingleBecomesASeriesUnlessLinked) {
  Store(kMonday, 12, 0, "lunch");
  StoredAppointment lunch = At(kMonday, 12, 0);
  AppointmentDraft draft = AppointmentDraft::Of(lunch);
  draft.rule = Daily(kMonday, kWednesday);
  // A single Monday lunch with a Monday to Wednesday rule becomes three occurrences.
  EXPECT_EQ(service_.Change({kMonday}, lunch, draft).stored, 3);
  EXPECT_TRUE(At(kWednesday, 12, 0).record.recurring());
  // A recurring appointment cannot become a link end; the call shows 1035 and gives true.
  EXPECT_TRUE(service_.RefuseLinkIfRecurring(At(kWednesday, 12, 0).record));

  Store(kSunday, 12, 0, "linked");
  StoredAppointment linked = At(kSunday, 12, 0);
  linked.record.link_count = 0;
  ASSERT_EQ(store_.Rewrite(linked.offset, linked.record), kOk);
  draft.rule = Daily(kSunday, {1996, 6, 11});
  // A linked single appointment cannot become a series: 1044, and it stays unchanged.
  EXPECT_FALSE(service_.Change({kSunday}, linked, draft).done);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrRecurringNotLinkable, kStrLinkedCannotRecur}));
  EXPECT_EQ(Day(kSunday), (Lines{"12:00 linked"}));

  // Switching the toggle off on a recurring row stores nothing.
  AppointmentDraft off = AppointmentDraft::Of(At(kTuesday, 12, 0));
  // A cleared rule on a recurring row stores nothing: neither the text nor the series changes.
  off.rule = RecurrenceRule::Cleared();
  off.text = "changed";
  EXPECT_FALSE(service_.Change({kTuesday}, At(kTuesday, 12, 0), off).done);
  EXPECT_EQ(Day(kTuesday), (Lines{"12:00 lunch"}));
}

TEST_F(CalendarServiceTest, CheckerFindsDuplicateAndReleasedIds) {
  Store(kMonday, 9, 0, "a");
  Store(kMonday, 10, 0, "b");
  StoreSeries(Daily(kTuesday, kThursday), 9, 0, "walk");
  ASSERT_TRUE(CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl")).empty());

  StoredAppointment b = At(kMonday, 10, 0);
  // Three faults are planted in turn: b reuses a's itemId, Wednesday's rule interval differs from
  // its series, and Thursday's id is released while still in use.
  b.record.item_id = At(kMonday, 9, 0).record.item_id;
  ASSERT_EQ(store_.Rewrite(b.offset, b.record), kOk);
  StoredAppointment walk = At(kWednesday, 9, 0);
  walk.record.rule.interval = 2;
  ASSERT_EQ(store_.Rewrite(walk.offset, walk.record), kOk);
  ASSERT_EQ(ids_.ReleaseId(At(kThursday, 9, 0).record.item_id), 1);
  std::vector<std::string> problems =
      CheckAppointments(directory_, LocalFileSystem(), dir_.File("unique.fl"));
  // The problems come in the order of the planted faults: the duplicate id, the differing rule,
  // the released id.
  ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("is also used"), std::string::npos);
  EXPECT_NE(problems[1].find("rule differs"), std::string::npos);
  EXPECT_NE(problems[2].find("released ids"), std::string::npos);
}

}  // namespace
}  // namespace tarvok
