#include "calendar/appointment_editor.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "calendar/appointment_text.h"
#include "common/string_ids.h"
#include "testing/calendar_testing.h"

namespace tarvok {
namespace {

constexpr Date kMonday{1996, 6, 3};
constexpr Date kTuesday{1996, 6, 4};
constexpr Date kWednesday{1996, 6, 5};
constexpr Date kThursday{1996, 6, 6};

// Answers the scope questions from a script (Cancel when it is empty) and
// counts them.
class ScriptedScopes : public SeriesScopeChooser {
 public:
  SeriesScope AskChangeScope() override {
    ++change_asked;
    return Next();
  }
  SeriesScope AskDeleteScope() override {
    ++delete_asked;
    return Next();
  }

  std::deque<SeriesScope> answers;
  int change_asked = 0;
  int delete_asked = 0;

 private:
  SeriesScope Next() {
    if (answers.empty()) return SeriesScope::kCancel;
    const SeriesScope answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

RecurrenceRule Daily(const Date& start, const Date& end) {
  RecurrenceRule rule;
  rule.type = kRuleDaily;
  rule.weekends = kWeekendsIncluded;
  rule.interval = 1;
  rule.set_start(start);
  rule.set_end(end);
  return rule;
}

// The day page's editor over the fixture's stores; the working hours are the
// fresh 7:00 to 16:00, so start time n is 7:00 + 5n minutes.
class AppointmentEditorTest : public CalendarFixture {
 protected:
  AppointmentEditorTest() : editor_({service_, store_, options_, day_, host_, scopes_}) {
    day_.set_page_size(10);
    editor_.ShowDay(kMonday);
  }

  static int StartIndex(int hour24, int minute) { return (hour24 - 7) * 12 + minute / 5; }

  // A new appointment typed in and stored with OK.
  EditOutcome Enter(int hour24, int minute, const std::string& text,
                    const RecurrenceRule* rule = nullptr) {
    editor_.Reset();
    EXPECT_TRUE(editor_.ChooseStartTime(StartIndex(hour24, minute)));
    editor_.SetText(text);
    if (rule != nullptr) editor_.SetRule(*rule);
    return editor_.Ok();
  }

  DayAppointmentList day_;
  ScriptedScopes scopes_;
  AppointmentEditor editor_;
};

TEST_F(AppointmentEditorTest, ResetAndSelectingARowSetTheWholeState) {
  // After 10:00, today's time: the alarm has not passed.
  AppointmentDraft stored = Draft(11, 30, std::string(150, 'r'));
  stored.alarm_sound = 4;
  stored.alarm_lead = 10;
  ASSERT_TRUE(service_.StoreNew({kMonday}, stored).done);
  editor_.ShowDay(kMonday);

  EXPECT_TRUE(editor_.is_new());
  EXPECT_FALSE(editor_.ok_enabled());
  EXPECT_FALSE(editor_.delete_enabled());
  EXPECT_EQ(editor_.draft().start, From24Hour(7, 0));
  EXPECT_EQ(editor_.draft().end, From24Hour(7, 0));
  EXPECT_EQ(editor_.start_index(), 0);

  EXPECT_FALSE(editor_.SelectRow(1));  // a blank row
  EXPECT_TRUE(editor_.is_new());
  ASSERT_TRUE(editor_.SelectRow(0));
  EXPECT_FALSE(editor_.is_new());
  EXPECT_EQ(day_.selected(), 0);
  // The row keeps 99 bytes of the text; the draft gets all of it.
  EXPECT_EQ(day_.row(0).text.size(), 99u);
  EXPECT_EQ(editor_.draft().text, stored.text);
  EXPECT_EQ(editor_.draft().alarm_sound, 4);
  EXPECT_TRUE(editor_.alarm_on());
  EXPECT_FALSE(editor_.recurring_on());
  EXPECT_FALSE(editor_.ok_enabled());
  EXPECT_TRUE(editor_.delete_enabled());
  EXPECT_EQ(editor_.start_index(), StartIndex(11, 30));

  editor_.Reset();
  EXPECT_TRUE(editor_.is_new());
  EXPECT_FALSE(editor_.selected().has_value());
  EXPECT_EQ(day_.selected(), -1);
  EXPECT_FALSE(editor_.alarm_on());
  EXPECT_TRUE(editor_.draft().text.empty());
}

TEST_F(AppointmentEditorTest, OkIsEnabledByTextAndTheCallToggleFollowsIt) {
  // A start time sets the end too; without text OK stays off.
  ASSERT_TRUE(editor_.ChooseStartTime(StartIndex(7, 30)));
  EXPECT_EQ(editor_.draft().start, From24Hour(7, 30));
  EXPECT_EQ(editor_.draft().end, From24Hour(7, 30));
  editor_.SetEnd(From24Hour(8, 0));
  editor_.SetAlarm(0, 5);
  EXPECT_FALSE(editor_.ok_enabled());
  EXPECT_FALSE(editor_.ChooseStartTime(-1));
  EXPECT_FALSE(editor_.ChooseStartTime(static_cast<int>(editor_.start_times().size())));
  EXPECT_EQ(editor_.start_index(), StartIndex(7, 30));

  editor_.SetText("Dentist");
  EXPECT_TRUE(editor_.ok_enabled());
  editor_.SetText("");
  EXPECT_FALSE(editor_.ok_enabled());
  editor_.EnableOk();  // command 503 does not look at the text
  EXPECT_TRUE(editor_.ok_enabled());

  editor_.SetText("Dentist");
  EXPECT_FALSE(editor_.call_on());
  const std::string with_call = editor_.CallToggledText();
  EXPECT_EQ(with_call, WithCallPrefix("Dentist"));
  editor_.SetText(with_call);
  EXPECT_TRUE(editor_.call_on());
  EXPECT_EQ(editor_.CallToggledText(), "Dentist");
}

TEST_F(AppointmentEditorTest, OkStoresANewOneOrChangesTheSelectedOneAndResets) {
  // A disabled OK only beeps.
  EXPECT_FALSE(editor_.Ok().done);
  EXPECT_EQ(host_.beeps(), 1);
  EXPECT_TRUE(Day(kMonday).empty());

  const EditOutcome stored = Enter(9, 0, "Dentist");
  EXPECT_TRUE(stored.done);
  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"09:00 Dentist"});
  EXPECT_EQ(day_.count(), 1);
  EXPECT_TRUE(editor_.is_new());
  EXPECT_TRUE(editor_.draft().text.empty());

  // A changed end time on the selected row: a single appointment is changed
  // without a scope question.
  ASSERT_TRUE(editor_.SelectRow(0));
  editor_.SetEnd(From24Hour(10, 0));
  EXPECT_TRUE(editor_.ok_enabled());
  EXPECT_TRUE(editor_.Ok().done);
  EXPECT_EQ(At(kMonday, 9, 0).record.end, From24Hour(10, 0));
  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"09:00-10:00 Dentist"});
  EXPECT_EQ(scopes_.change_asked, 0);
  EXPECT_TRUE(editor_.is_new());
}

TEST_F(AppointmentEditorTest, ASeriesChangeAsksItsScopeAndCancelStoresNothing) {
  const RecurrenceRule rule = Daily(kMonday, kWednesday);
  EXPECT_EQ(Enter(15, 0, "Team", &rule).stored, 3);

  ASSERT_TRUE(editor_.SelectRow(0));
  EXPECT_TRUE(editor_.recurring_on());
  editor_.SetText("Team B");
  EXPECT_FALSE(editor_.Ok().done);  // Cancel
  EXPECT_EQ(scopes_.change_asked, 1);
  EXPECT_FALSE(editor_.is_new());
  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"15:00 Team"});

  scopes_.answers.push_back(SeriesScope::kJustThisOne);
  EXPECT_TRUE(editor_.Ok().done);
  EXPECT_EQ(scopes_.change_asked, 2);
  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"15:00 Team B"});
  EXPECT_EQ(Day(kTuesday), std::vector<std::string>{"15:00 Team"});

  // A cancelled rule dialog keeps a series' rule and clears a new draft's.
  editor_.ShowDay(kTuesday);
  ASSERT_TRUE(editor_.SelectRow(0));
  editor_.RuleCancelled();
  EXPECT_TRUE(editor_.recurring_on());
  EXPECT_TRUE(editor_.draft().rule.recurring());
  editor_.Reset();
  editor_.SetRule(rule);
  EXPECT_TRUE(editor_.recurring_on());
  editor_.RuleCancelled();
  EXPECT_FALSE(editor_.recurring_on());
  EXPECT_FALSE(editor_.draft().rule.recurring());
}

TEST_F(AppointmentEditorTest, DeleteConfirmsASingleWhenAskedAndAsksTheScopeOfASeries) {
  EXPECT_FALSE(editor_.Delete(true).done);  // nothing selected: a beep
  EXPECT_EQ(host_.beeps(), 1);

  Enter(9, 0, "Dentist");
  ASSERT_TRUE(editor_.SelectRow(0));
  host_.AnswerNext(false);
  EXPECT_FALSE(editor_.Delete(true).done);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{1141});
  EXPECT_TRUE(editor_.Delete(false).done);  // not asked again
  EXPECT_EQ(host_.message_ids().size(), 1u);
  EXPECT_TRUE(Day(kMonday).empty());

  const RecurrenceRule rule = Daily(kMonday, kThursday);
  Enter(15, 0, "Team", &rule);
  editor_.ShowDay(kTuesday);
  ASSERT_TRUE(editor_.SelectRow(0));
  EXPECT_FALSE(editor_.Delete(true).done);  // Cancel
  scopes_.answers.push_back(SeriesScope::kFuture);
  EXPECT_TRUE(editor_.Delete(true).done);
  EXPECT_EQ(scopes_.delete_asked, 2);
  EXPECT_EQ(Day(kMonday), std::vector<std::string>{"15:00 Team"});
  EXPECT_EQ(Day(kTuesday), std::vector<std::string>{"15:00 Team"});
  EXPECT_TRUE(Day(kWednesday).empty());
  EXPECT_TRUE(Day(kThursday).empty());
  EXPECT_EQ(day_.date(), kTuesday);
  EXPECT_TRUE(editor_.is_new());
}

TEST_F(AppointmentEditorTest, ADayEndingAtDamageIsToldOnce) {
  ASSERT_TRUE(Enter(9, 0, "dentist").done);
  // The store cut short: the last record's text runs past the end. The
  // workspace's own handle cuts it, since it is the file's one writer.
  File& file = *directory_.file();
  ASSERT_TRUE(file.Truncate(static_cast<uint64_t>(file.Size() - 1)));
  host_.ClearMessages();
  editor_.ShowDay(kMonday);
  editor_.ShowDay(kMonday);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrListEndsAtDamage});
}

}  // namespace
}  // namespace tarvok
