// The calendar over the day store, against SQLite on the same data:
// expanding a daily series over the whole date range (one record and one id
// per day), and listing a year of days with five appointments each as the
// export's data lines.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "calendar/appointment_kind.h"
#include "calendar/appointment_store.h"
#include "calendar/calendar_export.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_service.h"
#include "calendar/series_expansion.h"
#include "dates/today.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "daystore/id_pool.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "testing/calendar_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// A fresh workspace with the Calendar module in a temporary directory.
struct Stores {
  // Members are built in declaration order, so host, clock and today already exist when workspace
  // receives them here; moving workspace above them would hand it objects not yet built.
  explicit Stores(const std::string& dir)
      : workspace(UserIn(dir), LocalFileSystem(), host, today),
        calendar(&AddModuleTo<CalendarModule>(workspace)) {
    // The answer and the chooser are set before Open, so both are in place for anything the
    // workspace does while opening.
    host.set_default_answer(true);
    calendar->set_chooser(&chooser);  // an empty script cancels every clash
    workspace.Open();
  }
  ScriptedHost host;
  // A fixed clock gives Today the same value on every run, whatever the real date.
  FixedClock clock{LocalDateTime{1994, 1, 1, 0, 0, 0}};
  Today today{clock};
  ScriptedChooser chooser;
  Workspace workspace;
  CalendarModule* calendar = nullptr;
  AppointmentStore& store() { return calendar->store(); }
  IdPool& ids() { return workspace.id_pool(); }
};

// Daily, weekends included, every day from kFirstDate to kLastDate, so the rule yields one
// occurrence for each date of the whole range.
RecurrenceRule DailyOverTheCalendar() {
  RecurrenceRule rule;
  rule.type = kRuleDaily;
  rule.weekends = kWeekendsIncluded;
  rule.interval = 1;
  rule.set_start(kFirstDate);
  rule.set_end(kLastDate);
  return rule;
}

const std::string kText = "Stand-up meeting of the project group";

// The walk alone: the dates of the series.
void BM_OccurrenceDatesDaily(benchmark::State& state) {
  const RecurrenceRule rule = DailyOverTheCalendar();
  // n keeps the count of the last pass; every pass walks the same rule, so that count holds for
  // all of them.
  size_t n = 0;
  for (auto _ : state) {
    std::vector<Date> dates = OccurrenceDates(rule);
    n = dates.size();
    benchmark::DoNotOptimize(dates);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_OccurrenceDatesDaily)->Unit(benchmark::kMillisecond);

// The whole expansion into a fresh store: an id from unique.fl and a record
// per day.
void BM_ExpandDailySeries(benchmark::State& state) {
  int stored = 0;
  for (auto _ : state) {
    // Building the workspace and the record is kept out of the timing; only ExpandSeries is
    // measured.
    state.PauseTiming();
    TempDir dir;
    auto stores = std::make_unique<Stores>(dir.path());
    CalendarService& service = stores->calendar->service();
    AppointmentRecord record;
    record.start = record.end = From24Hour(9, 0);
    record.rule = DailyOverTheCalendar();
    state.ResumeTiming();
    stored = service.ExpandSeries(record, kText);
    state.PauseTiming();
    // Resetting while paused keeps the close of the workspace out of the timing, and closes it
    // before dir is removed at the end of the body.
    stores.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * stored);
  state.counters["occurrences"] = stored;
}
// A fixed three iterations, since each one builds and fills a whole store.
BENCHMARK(BM_ExpandDailySeries)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opens or creates the database at path with one table keyed by (day, slot) and stored without a
// rowid.
sqlite3* OpenSqlite(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;"
               "CREATE TABLE IF NOT EXISTS appointment(day INTEGER, slot INTEGER, id INTEGER,"
               " fixed BLOB, text TEXT, PRIMARY KEY(day, slot)) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  return db;
}

// The same series in SQLite, in one transaction (the day store writes each
// record at once, so this favours SQLite).
void BM_SqliteExpandDailySeries(benchmark::State& state) {
  // The dates are computed once, before the loop, so only the inserts are timed.
  const std::vector<Date> dates = OccurrenceDates(DailyOverTheCalendar());
  // An all-zero fixed part gives every row a blob of the record's encoded size.
  uint8_t fixed[AppointmentRecord::kEncodedSize] = {};
  for (auto _ : state) {
    state.PauseTiming();
    TempDir dir;
    sqlite3* db = OpenSqlite(dir.path() + "/bench.db");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO appointment VALUES(?, ?, ?, ?, ?)", -1, &insert, nullptr);
    state.ResumeTiming();
    // BEGIN and COMMIT around the loop make the whole series one transaction.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    int id = 0;
    for (const Date& d : dates) {
      sqlite3_bind_int(insert, 1, DayNumber(d));
      // Every row uses the same slot; each date occurs once in dates, so the key (day, 108) never
      // repeats.
      sqlite3_bind_int(insert, 2, 108);
      sqlite3_bind_int(insert, 3, id++);
      // SQLITE_STATIC: fixed and kText outlive each step, so SQLite need not copy them.
      sqlite3_bind_blob(insert, 4, fixed, sizeof fixed, SQLITE_STATIC);
      sqlite3_bind_text(insert, 5, kText.c_str(), static_cast<int>(kText.size()), SQLITE_STATIC);
      sqlite3_step(insert);
      // Resetting lets the same statement be bound and stepped again for the next date.
      sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    state.PauseTiming();
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * dates.size());
}
BENCHMARK(BM_SqliteExpandDailySeries)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kPerDay = 5;
constexpr int kListYear = 1996;

// A year of days with five appointments each, listed day by day as data
// lines (what `tarvok-cli calendar list` and the export do).
void BM_ListYear(benchmark::State& state) {
  TempDir dir;
  Stores stores(dir.path());
  // Fills each day of 1996 with five appointments at 8:00, 10:00, 12:00, 14:00 and 16:00 (8 + 2 *
  // i); the loop ends when NextDay moves into the next year or returns a negative result.
  for (Date d{kListYear, 1, 1}; d.year == kListYear;) {
    for (int i = 0; i < kPerDay; ++i) {
      AppointmentRecord record;
      record.start = record.end = From24Hour(8 + 2 * i, 0);
      record.date = d;
      record.item_id = stores.ids().NewId();
      Require(stores.store().Insert(record, kText) == 1, "insert");
    }
    if (NextDay(&d) < 0) break;
  }
  // The field names and national settings are made once, outside the timed loop.
  const std::vector<std::string> fields = CalendarFieldNames();
  const NationalSettings national;
  size_t lines = 0;
  for (auto _ : state) {
    // Reset on each pass, so after the loop lines holds the count of one pass.
    lines = 0;
    std::string line;
    for (Date d{kListYear, 1, 1}; d.year == kListYear;) {
      for (const StoredAppointment& a : stores.store().ReadDay(d)) {
        Require(CalendarDataLine(a.record, a.text, fields, ',', '"', national, &line), "a line");
        benchmark::DoNotOptimize(line);
        ++lines;
      }
      if (NextDay(&d) < 0) break;
    }
  }
  // 1996 is a leap year, so a full list is 366 * 5 = 1830 lines; any other count marks the run as
  // failed.
  if (lines != 366u * kPerDay) state.SkipWithError("short list");
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_ListYear)->Unit(benchmark::kMillisecond);

// The same year in SQLite, read with one query per day.
void BM_SqliteListYear(benchmark::State& state) {
  TempDir dir;
  sqlite3* db = OpenSqlite(dir.path() + "/bench.db");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO appointment VALUES(?, ?, ?, ?, ?)", -1, &insert, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  int id = 0;
  // The same 1830 rows as the day store, with ids counted from 0, in one transaction.
  for (Date d{kListYear, 1, 1}; d.year == kListYear;) {
    for (int i = 0; i < kPerDay; ++i) {
      AppointmentRecord record;
      record.start = record.end = From24Hour(8 + 2 * i, 0);
      record.date = d;
      record.item_id = id++;
      uint8_t fixed[AppointmentRecord::kEncodedSize];
      record.EncodeTo(fixed);
      sqlite3_bind_int(insert, 1, DayNumber(d));
      sqlite3_bind_int(insert, 2, TimeSlot(record.start));
      sqlite3_bind_int(insert, 3, record.item_id);
      // SQLITE_TRANSIENT has SQLite copy the blob, as fixed is a local array rebuilt for each
      // record.
      sqlite3_bind_blob(insert, 4, fixed, sizeof fixed, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 5, kText.c_str(), static_cast<int>(kText.size()), SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    if (NextDay(&d) < 0) break;
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(insert);
  sqlite3_stmt* select = nullptr;
  // ORDER BY slot returns each day's rows in slot order.
  sqlite3_prepare_v2(db, "SELECT fixed, text FROM appointment WHERE day = ? ORDER BY slot", -1,
                     &select, nullptr);
  const std::vector<std::string> fields = CalendarFieldNames();
  const NationalSettings national;
  size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    std::string line;
    for (Date d{kListYear, 1, 1}; d.year == kListYear;) {
      sqlite3_bind_int(select, 1, DayNumber(d));
      while (sqlite3_step(select) == SQLITE_ROW) {
        // The blob is decoded back into a record so the same CalendarDataLine call builds each
        // line.
        AppointmentRecord record = AppointmentRecord::DecodeFrom(
            static_cast<const uint8_t*>(sqlite3_column_blob(select, 0)));
        std::string text(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                         sqlite3_column_bytes(select, 1));
        Require(CalendarDataLine(record, text, fields, ',', '"', national, &line), "a line");
        benchmark::DoNotOptimize(line);
        ++lines;
      }
      // Resetting returns the query to its start before it is bound to the next day.
      sqlite3_reset(select);
      if (NextDay(&d) < 0) break;
    }
  }
  if (lines != 366u * kPerDay) state.SkipWithError("short list");
  state.SetItemsProcessed(state.iterations() * lines);
  sqlite3_finalize(select);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteListYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvok

BENCHMARK_MAIN();
