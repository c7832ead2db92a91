// Test helpers of the calendar: a scripted clash dialog and a fixture with the
// Calendar module of one workspace in a temporary directory.
#ifndef TARVOK_TESTING_CALENDAR_TESTING_H_
#define TARVOK_TESTING_CALENDAR_TESTING_H_

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calendar/appointment_store.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_service.h"
#include "calendar/conflict_chooser.h"
#include "dates/today.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "daystore/id_pool.h"
#include "platform/clock.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "users/current_user.h"
#include "users/workspace.h"

namespace tarvok {

// Answers the clash dialog from a script (Cancel when the script is empty)
// and records each question.
class ScriptedChooser : public ConflictChooser {
 public:
  struct Question {
    bool skip_allowed;
    Date date;
    TimeOfDay wanted;
    std::vector<TimeEntry> free_times;
  };

  void AnswerCancel() { answers_.push_back({kConflictCancel, {}}); }
  void AnswerSkip() { answers_.push_back({kConflictSkip, {}}); }
  void AnswerTime(int hour24, int minute) {
    answers_.push_back({kConflictChosen, From24Hour(hour24, minute)});
  }

  ConflictAnswer AskConflict(bool skip_allowed, const Date& date, const TimeOfDay& wanted,
                             const std::vector<TimeEntry>& free_times) override {
    questions_.push_back({skip_allowed, date, wanted, free_times});
    if (answers_.empty()) return {};
    ConflictAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  const std::vector<Question>& questions() const { return questions_; }

 private:
  std::deque<ConflictAnswer> answers_;
  std::vector<Question> questions_;
};

// A fresh workspace with the Calendar module, open in a temporary directory;
// today is 3 June 1996 at 10:00. The members name the module's parts.
class CalendarFixture : public ::testing::Test {
 protected:
  CalendarFixture()
      : clock_(LocalDateTime{1996, 6, 3, 10, 0, 0}),
        today_(clock_),
        workspace_(UserIn(dir_.path()), LocalFileSystem(), host_, today_),
        calendar_(AddModuleTo<CalendarModule>(workspace_)),
        directory_(workspace_.day_directory()),
        list_(calendar_.list()),
        ids_(workspace_.id_pool()),
        store_(calendar_.store()),
        options_(calendar_.options()),
        service_(calendar_.service()) {
    calendar_.set_chooser(&chooser_);
    workspace_.Open();
    EXPECT_NE(directory_.file(), nullptr);
  }

  static AppointmentDraft Draft(int hour24, int minute, const std::string& text) {
    AppointmentDraft draft;
    draft.start = draft.end = From24Hour(hour24, minute);
    draft.text = text;
    return draft;
  }

  // The day's appointments as "HH:MM text" lines, or "HH:MM-HH:MM text" for
  // one that ends after it starts, so a lost or stretched length shows.
  std::vector<std::string> Day(const Date& date) {
    std::vector<std::string> out;
    for (const StoredAppointment& a : store_.ReadDay(date)) {
      std::string line = Clock24(a.record.start);
      if (!(a.record.end == a.record.start)) line += "-" + Clock24(a.record.end);
      out.push_back(line + " " + a.text);
    }
    return out;
  }

  static std::string Clock24(const TimeOfDay& time) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", To24Hour(time), time.minute);
    return buffer;
  }

  StoredAppointment At(const Date& date, int hour24, int minute) {
    auto found = store_.FindAt(date, From24Hour(hour24, minute));
    EXPECT_TRUE(found.has_value());
    return found.value_or(StoredAppointment{});
  }

  std::string FileBytes(const std::string& name) { return tarvok::FileBytes(dir_.File(name)); }

  TempDir dir_;
  ScriptedHost host_;
  FixedClock clock_;
  Today today_;
  ScriptedChooser chooser_;
  Workspace workspace_;
  CalendarModule& calendar_;
  DayDirectory& directory_;
  ChainList& list_;
  IdPool& ids_;
  AppointmentStore& store_;
  CalendarOptions& options_;
  CalendarService& service_;
};

}  // namespace tarvok

#endif  // TARVOK_TESTING_CALENDAR_TESTING_H_
