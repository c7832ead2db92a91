// tarvok-heavy: makes a heavy installation, as years of daily use leave one,
// through the core: a default user "Heavy" without a password whose calendar
// holds 50 appointments a week for 20 years up to the end of this year (seven
// a day, one more on Mondays; about 52,000).
//
// Usage: tarvok-heavy ROOT [years]
//   ROOT must not hold an installation yet. Prints what it made.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "calendar/appointment_record.h"
#include "calendar/appointment_store.h"
#include "calendar/calendar_module.h"
#include "dates/date.h"
#include "dates/today.h"
#include "daystore/id_pool.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "shell/module_list.h"
#include "testing/scripted_host.h"
#include "users/login_flow.h"
#include "users/new_user_form.h"
#include "users/user_registry.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

constexpr char kUserName[] = "Heavy";

const char* const kSubjects[] = {
    "Project group stand-up",      "Call with the supplier about the spring order",
    "Dentist",                     "Lunch with Maria",
    "Budget review",               "Pick up the children from school",
    "Team planning for the quarter", "Gym",
    "Interview a candidate for the support desk", "Car to the garage",
    "Read the design notes",       "Weekly report",
};

// The appointments of one day: seven (eight on Mondays) between 8:00 and
// 17:00, with texts of different lengths.
std::vector<AppointmentRecord> DayOf(const Date& date, int serial) {
  std::vector<AppointmentRecord> day;
  // Days for which Weekday gives 1 get eight records, all others seven.
  const bool monday = Weekday(date.year, date.month, date.day) == 1;
  const int count = monday ? 8 : 7;
  for (int i = 0; i < count; ++i) {
    AppointmentRecord record;
    record.date = date;
    // Each record starts at 8 + i hours with minutes (serial + i) % 4 * 15, so 0, 15, 30 or 45,
    // and ends on the next full hour; e.g. serial 5, i = 0 gives 8:15 to 9:00.
    record.start = From24Hour(8 + i, (serial + i) % 4 * 15);
    record.end = From24Hour(9 + i, 0);
    day.push_back(record);
  }
  return day;
}

int Run(const std::string& root, int years) {
  FileSystem& fs = LocalFileSystem();
  // An existing directory is used as it is; otherwise it is made, and if that fails the tool
  // returns 1.
  if (!fs.IsDirectory(root) && !fs.MakeDirectory(root)) {
    std::fprintf(stderr, "cannot make %s\n", root.c_str());
    return 1;
  }
  ScriptedHost host;
  host.set_default_answer(true);
  const std::string program_directory = PrepareRegistry(root, fs, host);
  NewUserForm form(program_directory, fs, host);
  // Submit reports failure through done, for example when the user already exists; the tool then
  // stops with 1.
  if (!form.Submit(kUserName, "", "").done) {
    std::fprintf(stderr, "cannot make the user %s in %s (is it there already?)\n", kUserName,
                 root.c_str());
    return 1;
  }
  Require(UserRegistry(program_directory, fs).SetDefaultUser(1, kUserName), "the default user");

  SystemClock clock;
  Today today(clock);
  Workspace workspace(form.user(), fs, host, today);
  AddModules(workspace);
  workspace.Open();
  CalendarModule& calendar = *workspace.Find<CalendarModule>();

  const auto started = std::chrono::steady_clock::now();
  const std::time_t now = std::time(nullptr);
  // The last year is the current local year; with years = 20 the first day is 1 January of the
  // year 19 years earlier.
  const int last_year = std::localtime(&now)->tm_year + 1900;
  Date date{last_year - years + 1, 1, 1};
  int stored = 0;
  int serial = 0;
  while (date.year <= last_year) {
    // serial is advanced here, so the subject index below uses the next value.
    std::vector<AppointmentRecord> records = DayOf(date, serial++);
    std::vector<int32_t> ids;
    // One batch of ids per day, one id for each record.
    Require(workspace.id_pool().NewIds(records.size(), &ids) == 1, "ids");
    for (size_t i = 0; i < records.size(); ++i) {
      records[i].item_id = ids[i];
      // The texts cycle through the twelve subjects by (serial * 7 + i) % 12.
      const std::string text = kSubjects[(serial * 7 + i) % std::size(kSubjects)];
      Require(calendar.store().Insert(records[i], text) == 1, "an appointment");
      ++stored;
    }
    if (NextDay(&date) < 0) break;
  }
  workspace.Close();
  // The time covers the inserts and the close of the workspace, not the user setup.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s: user %s, %d appointments from %d to %d, organiz.fl %.1f MB, %.2f s\n",
              root.c_str(), kUserName, stored, last_year - years + 1, last_year,
              static_cast<double>(fs.FileSize(form.user().directory + "/organiz.fl")) / 1e6,
              seconds);
  return 0;
}

}  // namespace
}  // namespace tarvok

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: tarvok-heavy ROOT [years]\n");
    return 2;
  }
  // atoi gives 0 for a non-number, which the range check rejects.
  const int years = argc == 3 ? std::atoi(argv[2]) : 20;
  if (years < 1 || years > 90) {
    std::fprintf(stderr, "years: 1 to 90\n");
    return 2;
  }
  return tarvok::Run(argv[1], years);
}
