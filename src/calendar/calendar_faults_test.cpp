// Fault injection over the calendar's changes: each runs on an open
// workspace once for every N, with the Nth change to the disk failing (and
// once more with the disk full from the Nth change on), until it succeeds.
// After every failure the change is either refused, said so and left every
// appointment as it was, or done whole; the checks find the store sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calendar/appointment_check.h"
#include "calendar/calendar_module.h"
#include "daystore/chain_check.h"
#include "platform/clock.h"
#include "testing/calendar_testing.h"
#include "testing/faulty_file_system.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

constexpr Date kMonday{1996, 6, 3};
constexpr Date kTuesday{1996, 6, 4};
constexpr Date kWednesday{1996, 6, 5};
constexpr Date kThursday{1996, 6, 6};
constexpr Date kFriday{1996, 6, 7};

// A workspace with the Calendar module in `directory`, open on `fs`.
struct OpenCalendar {
  OpenCalendar(const std::string& directory, FileSystem& fs)
      : clock(LocalDateTime{1996, 6, 3, 8, 0, 0}),
        today(clock),
        workspace(UserIn(directory), fs, host, today),
        calendar(AddModuleTo<CalendarModule>(workspace)) {
    host.set_default_answer(true);  // Yes to every question (the deletes)
    calendar.set_chooser(&chooser);
    workspace.Open();
  }

  // Every appointment of the first week of June, with its ids and the days
  // its rule runs.
  std::string State() {
    std::string state;
    Date day = kMonday;
    for (int n = 0; n < 7; ++n, (void)NextDay(&day)) {
      for (const StoredAppointment& a : calendar.store().ReadDay(day)) {
        state += std::to_string(day.day) + " " + std::to_string(To24Hour(a.record.start)) + ":" +
                 std::to_string(a.record.start.minute) + " " + a.text + " #" +
                 std::to_string(a.record.item_id) + "/" + std::to_string(a.record.series_id);
        if (a.record.recurring()) {
          state += " from " + std::to_string(a.record.rule.start().day) + " to " +
                   std::to_string(a.record.rule.end().day);
        }
        state += "\n";
      }
    }
    return state;
  }

  std::vector<std::string> Problems() {
    std::vector<std::string> problems =
        CheckDayStore(workspace.day_directory(), workspace.RecordKinds());
    for (std::string& line : CheckAppointments(workspace.day_directory(), LocalFileSystem(),
                                               workspace.Path(WorkspaceFile::kUniqueFl))) {
      problems.push_back(std::move(line));
    }
    return problems;
  }

  ScriptedHost host;
  FixedClock clock;
  Today today;
  ScriptedChooser chooser;
  Workspace workspace;
  CalendarModule& calendar;
};

AppointmentDraft Draft(int hour, const std::string& text) {
  AppointmentDraft draft;
  draft.start = draft.end = From24Hour(hour, 0);
  draft.text = text;
  return draft;
}

AppointmentDraft Daily(int hour, const std::string& text, const Date& from, const Date& to) {
  AppointmentDraft draft = Draft(hour, text);
  draft.rule.type = kRuleDaily;
  draft.rule.weekends = kWeekendsIncluded;
  draft.rule.interval = 1;
  draft.rule.set_start(from);
  draft.rule.set_end(to);
  return draft;
}

// A single appointment at 9 on Monday and a daily series at 14 from Monday
// to Friday.
void Prepare(const std::string& directory) {
  OpenCalendar open(directory, LocalFileSystem());
  ASSERT_TRUE(open.calendar.service().StoreNew({kMonday}, Draft(9, "dentist")).done);
  ASSERT_TRUE(open.calendar.service().StoreNew({kMonday}, Daily(14, "run", kMonday, kFriday)).done);
}

struct Change {
  std::string name;
  std::function<bool(CalendarService& service, AppointmentStore& store)> run;
};

std::vector<Change> Changes() {
  auto at = [](AppointmentStore& store, const Date& date, int hour) {
    return store.FindAt(date, From24Hour(hour, 0)).value_or(StoredAppointment{});
  };
  std::vector<Change> changes = {
      {"store a new appointment",
       [](CalendarService& service, AppointmentStore&) {
         return service.StoreNew({kTuesday}, Draft(11, "lunch")).done;
       }},
      {"store a series",
       [](CalendarService& service, AppointmentStore&) {
         return service.StoreNew({kTuesday}, Daily(7, "swim", kTuesday, kFriday)).done;
       }},
      {"change an appointment's time",
       [at](CalendarService& service, AppointmentStore& store) {
         return service.Change({kMonday}, at(store, kMonday, 9), Draft(10, "dentist")).done;
       }},
      {"change an appointment's text",
       [at](CalendarService& service, AppointmentStore& store) {
         return service.Change({kMonday}, at(store, kMonday, 9), Draft(9, "dentist at noon")).done;
       }},
      {"delete an appointment",
       [at](CalendarService& service, AppointmentStore& store) {
         return service.Delete({kMonday}, at(store, kMonday, 9), /*confirm=*/true).done;
       }},
      {"turn an appointment into a series",
       [at](CalendarService& service, AppointmentStore& store) {
         return service
             .Change({kMonday}, at(store, kMonday, 9), Daily(9, "dentist", kMonday, kWednesday))
             .done;
       }},
  };
  // The series' changes and deletes, in every scope, from its Wednesday.
  for (SeriesScope scope : {SeriesScope::kAll, SeriesScope::kFuture, SeriesScope::kPast}) {
    const std::string name = scope == SeriesScope::kAll      ? "all"
                             : scope == SeriesScope::kFuture ? "future"
                                                             : "past";
    changes.push_back({"move the series' runs (" + name + ")",
                       [at, scope](CalendarService& service, AppointmentStore& store) {
                         return service
                             .Change({kWednesday}, at(store, kWednesday, 14),
                                     Daily(16, "run", kMonday, kFriday), scope)
                             .done;
                       }});
    changes.push_back(
        {"delete the series' runs (" + name + ")",
         [at, scope](CalendarService& service, AppointmentStore& store) {
           return service.Delete({kWednesday}, at(store, kWednesday, 14), true, scope).done;
         }});
  }
  changes.push_back(
      {"give the series another rule", [at](CalendarService& service, AppointmentStore& store) {
         return service
             .Change({kWednesday}, at(store, kWednesday, 14), Daily(14, "run", kTuesday, kThursday))
             .done;
       }});
  return changes;
}

TEST(CalendarFaultsTest, EveryFailedChangeIsReportedAndLosesNothing) {
  int points = 0;
  for (const Change& change : Changes()) {
    for (bool full_disk : {false, true}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(::testing::Message() << change.name << (full_disk ? ", full disk" : "")
                                          << ", change " << n << " fails");
        ASSERT_LT(n, 500) << "the change never succeeds";
        TempDir dir;
        Prepare(dir.path());
        // What the change leaves when nothing fails.
        std::string after;
        {
          TempDir clean;
          Prepare(clean.path());
          OpenCalendar open(clean.path(), LocalFileSystem());
          ASSERT_TRUE(change.run(open.calendar.service(), open.calendar.store()));
          after = open.State();
        }
        FaultyFileSystem faulty;
        OpenCalendar open(dir.path(), faulty);
        const std::string before = open.State();
        faulty.FailAt(n, full_disk);
        bool done = false;
        try {
          done = change.run(open.calendar.service(), open.calendar.store());
        } catch (const FatalErrorRaised&) {
          done = false;  // reported, and the program would end here
        }
        const bool fired = faulty.fired();
        faulty.Disarm();
        if (!fired) {
          EXPECT_TRUE(done);
          EXPECT_EQ(open.Problems(), std::vector<std::string>());
          break;
        }
        // Either the change was refused, said so and left everything as it
        // was, or it was done whole (the failure hit only the id pool's list
        // of ids to reuse, which costs an id and nothing stored).
        if (done) {
          EXPECT_EQ(open.State(), after);
        } else {
          EXPECT_FALSE(open.host.messages().empty()) << "the failure was not reported";
          EXPECT_EQ(open.State(), before);
        }
        EXPECT_EQ(open.Problems(), std::vector<std::string>());
        ++points;
      }
    }
  }
  std::printf("calendar fault injection: %d failure points covered\n", points);
}

}  // namespace
}  // namespace tarvok
