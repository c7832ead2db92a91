// The day store against SQLite on the same work, in one run, printed as a
// table of times and ratios (day store time / SQLite time: at or below 1.0
// the day store is at least as fast):
//
//   fill one day with an appointment in each of its 288 five-minute slots,
//     in order (every insert walks the whole chain) and shuffled (as a user
//     enters them); SQLite: one statement, and so one transaction, each
//   walk that day, reading every fixed part and text
//   store a daily series over the whole date range through the calendar
//     (an id and a record per day); SQLite: the rows in one transaction
//   list a year of days with five appointments each as the export's lines
//
// SQLite runs in WAL mode without sync, in a table keyed by (day, slot). Each
// figure is the median of the repetitions.
//
// Usage: day_store_bench [repetitions]   (files go to $TMPDIR, else /tmp)
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "calendar/appointment_kind.h"
#include "calendar/appointment_store.h"
#include "calendar/calendar_export.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_service.h"
#include "calendar/series_expansion.h"
#include "dates/today.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "testing/calendar_testing.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"
#include "testing/workspace_testing.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

using Clock = std::chrono::steady_clock;

// The median time of `work` in seconds over `repetitions` runs, each after an
// untimed `prepare`.
double Median(int repetitions, const std::function<void()>& prepare,
              const std::function<void()>& work) {
  // Each run calls prepare untimed, then times work alone on the steady clock.
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    prepare();
    const auto start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  // Sorting and taking index size / 2 gives the middle time: with 7 runs the fourth, with an even
  // count the upper of the two middle ones; repetitions must be at least 1, or times stays empty.
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The table has four columns keyed by (day, slot); a failure to open or create it ends the run
// through Require.
sqlite3* OpenSqlite(const std::string& path) {
  sqlite3* db = nullptr;
  Require(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "open SQLite");
  Require(sqlite3_exec(db,
                       "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;"
                       "CREATE TABLE IF NOT EXISTS appointment(day INTEGER, slot INTEGER,"
                       " fixed BLOB, text TEXT, PRIMARY KEY(day, slot)) WITHOUT ROWID;",
                       nullptr, nullptr, nullptr) == SQLITE_OK,
          "make the SQLite table");
  return db;
}

void Exec(sqlite3* db, const char* sql) {
  // The SQL text itself serves as the failure message.
  Require(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql);
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Require(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK, sql);
  return statement;
}

// One row into SQLite.
void SqliteInsert(sqlite3_stmt* insert, int day, int slot, const uint8_t* fixed, size_t size,
                  const std::string& text) {
  // SQLITE_STATIC holds because fixed and text are only read during the step below.
  sqlite3_bind_int(insert, 1, day);
  sqlite3_bind_int(insert, 2, slot);
  sqlite3_bind_blob(insert, 3, fixed, static_cast<int>(size), SQLITE_STATIC);
  sqlite3_bind_text(insert, 4, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
  // Anything but SQLITE_DONE, such as a repeated (day, slot) key, ends the run.
  Require(sqlite3_step(insert) == SQLITE_DONE, "insert into SQLite");
  sqlite3_reset(insert);
}

// One printed line: both times in unit; Main prints store / sqlite as the ratio.
struct Row {
  const char* work;
  double store;
  double sqlite;
  const char* unit;  // "ms" or "us"
};

// --- One day of 288 appointments ------------------------------------------

constexpr int kAppointmentsPerDay = 288;
const std::string kText = "Meeting with the project group about the quarterly plan";

// The fixed part of an appointment in slot `slot` of the day.
std::vector<uint8_t> Appointment(int slot) {
  // Worked: slot 150 gives byte 0 = (150 % 144) / 12 = 0, byte 1 = 150 % 12 * 5 = 30 and byte 2 =
  // 2, since 150 is past 143; bytes 0 and 1 range over 0..11 and 0..55, so each of the 288 slots
  // gets its own three bytes, and the rest stay zero.
  std::vector<uint8_t> fixed(kAppointmentKind.fixed_size, 0);
  fixed[0] = static_cast<uint8_t>((slot % 144) / 12);
  fixed[1] = static_cast<uint8_t>(slot % 12 * 5);
  fixed[2] = slot < 144 ? 1 : 2;
  return fixed;
}

// The fixed seed 7 gives the same shuffle on every run, so the day store and SQLite see one order.
std::vector<int> FillOrder(bool shuffled) {
  std::vector<int> order(kAppointmentsPerDay);
  for (int i = 0; i < kAppointmentsPerDay; ++i) order[i] = i;
  if (shuffled) std::shuffle(order.begin(), order.end(), std::mt19937(7));
  return order;
}

// An empty organiz.fl with the appointment list over it.
struct DayStore {
  // Members are built before this body, in declaration order: dir exists before its File path is
  // taken, and list exists before Setup ties it to the opened file.
  DayStore() {
    Require(directory.TryOpen(LocalFileSystem(), dir.File("organiz.fl")) ==
                DayDirectory::Status::kOk,
            "open organiz.fl");
    list.Setup(*directory.file());
  }
  // Inserts through the slot protocol, as the calendar does.
  void Insert(int day, int s) {
    DaySlot slot;
    Require(directory.ReadSlot(day, &slot) == 1, "read the slot");
    // The head is copied so list.Insert can move it, for example when the day was empty or the new
    // entry goes first.
    int32_t head = slot.appointment_head;
    Require(list.Insert(&head, Appointment(s).data(), kText, InsertMode::kRefuseEqual) == 1,
            "insert");
    // The slot is written back only when the head changed, saving a write on every other insert.
    if (head != slot.appointment_head) {
      slot.appointment_head = head;
      Require(directory.WriteSlot(day, slot) == 1, "write the slot");
    }
  }
  void Empty(int day) {
    // Truncating to kDirectorySize drops all chain data after the directory; writing a freshly
    // built DaySlot then replaces the day's old head.
    Require(directory.file()->Truncate(kDirectorySize), "empty the file");
    DaySlot slot;
    Require(directory.WriteSlot(day, slot) == 1, "write the slot");
  }
  TempDir dir;
  DayDirectory directory;
  ChainList list{kAppointmentKind};
};

constexpr int kDay = 882;

Row FillDay(int repetitions, bool shuffled) {
  const std::vector<int> order = FillOrder(shuffled);
  // One store serves every repetition; prepare empties kDay before each fill, so each run starts
  // from an empty day.
  DayStore store;
  const double ours =
      Median(repetitions, [&] { store.Empty(kDay); },
             [&] {
               for (int s : order) store.Insert(kDay, s);
             });
  TempDir dir;
  sqlite3* db = OpenSqlite(dir.File("bench.db"));
  sqlite3_stmt* insert = Prepare(db, "INSERT INTO appointment VALUES(?, ?, ?, ?)");
  const double theirs = Median(
      repetitions, [&] { Exec(db, "DELETE FROM appointment"); },
      [&] {
        for (int s : order) {
          const std::vector<uint8_t> fixed = Appointment(s);
          SqliteInsert(insert, kDay, s, fixed.data(), fixed.size(), kText);
        }
      });
  sqlite3_finalize(insert);
  sqlite3_close(db);
  // Median returns seconds; * 1e3 gives milliseconds.
  return {shuffled ? "fill one day with 288 appointments, shuffled"
                   : "fill one day with 288 appointments, in order",
          ours * 1e3, theirs * 1e3, "ms"};
}

Row WalkDay(int repetitions) {
  constexpr int kWalks = 200;  // per timed run, for the clock's sake
  DayStore store;
  // The day is filled once, in shuffled order, outside any timing.
  for (int s : FillOrder(true)) store.Insert(kDay, s);
  // The head is read once; the walks do not change the day, so it stays valid for all of them.
  DaySlot slot;
  Require(store.directory.ReadSlot(kDay, &slot) == 1, "read the slot");
  std::vector<uint8_t> fixed(kAppointmentKind.fixed_size);
  std::string text;
  const double ours = Median(
      repetitions, [] {},
      [&] {
        for (int w = 0; w < kWalks; ++w) {
          int n = 0;
          // ReadFirst and ReadNext return 1 while they deliver an entry; any other value ends the
          // walk.
          for (int r = store.list.ReadFirst(slot.appointment_head, fixed.data(), &text); r == 1;
               r = store.list.ReadNext(fixed.data(), &text)) {
            ++n;
          }
          // A walk that sees any count other than 288 ends the run.
          Require(n == kAppointmentsPerDay, "a whole walk");
        }
      });

  TempDir dir;
  sqlite3* db = OpenSqlite(dir.File("bench.db"));
  sqlite3_stmt* insert = Prepare(db, "INSERT INTO appointment VALUES(?, ?, ?, ?)");
  for (int s : FillOrder(true)) {
    const std::vector<uint8_t> a = Appointment(s);
    SqliteInsert(insert, kDay, s, a.data(), a.size(), kText);
  }
  sqlite3_finalize(insert);
  sqlite3_stmt* select =
      Prepare(db, "SELECT fixed, text FROM appointment WHERE day = ? ORDER BY slot");
  const double theirs = Median(
      repetitions, [] {},
      [&] {
        for (int w = 0; w < kWalks; ++w) {
          sqlite3_bind_int(select, 1, kDay);
          int n = 0;
          while (sqlite3_step(select) == SQLITE_ROW) {
            // fixed has the size the Appointment blobs were made with, so the copy takes the whole
            // blob.
            std::memcpy(fixed.data(), sqlite3_column_blob(select, 0), fixed.size());
            text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                        sqlite3_column_bytes(select, 1));
            ++n;
          }
          // Resetting returns the query to its start for the next walk.
          sqlite3_reset(select);
          Require(n == kAppointmentsPerDay, "a whole walk");
        }
      });
  sqlite3_finalize(select);
  sqlite3_close(db);
  // Each median covers kWalks walks, so / kWalks * 1e6 gives microseconds per walk; e.g. 0.02 s /
  // 200 * 1e6 = 100 us.
  return {"walk a day (288 appointments)", ours / kWalks * 1e6, theirs / kWalks * 1e6, "us"};
}

// --- The calendar over the day store ----------------------------------------

// A fresh workspace with the Calendar module in a temporary directory.
struct Stores {
  explicit Stores(const std::string& dir)
      : workspace(UserIn(dir), LocalFileSystem(), host, today),
        calendar(&AddModuleTo<CalendarModule>(workspace)) {
    host.set_default_answer(true);
    calendar->set_chooser(&chooser);  // an empty script cancels every clash
    workspace.Open();
  }
  ScriptedHost host;
  FixedClock clock{LocalDateTime{1994, 1, 1, 0, 0, 0}};
  Today today{clock};
  ScriptedChooser chooser;
  Workspace workspace;
  CalendarModule* calendar = nullptr;
};

RecurrenceRule DailyOverTheCalendar() {
  RecurrenceRule rule;
  rule.type = kRuleDaily;
  rule.weekends = kWeekendsIncluded;
  rule.interval = 1;
  rule.set_start(kFirstDate);
  rule.set_end(kLastDate);
  return rule;
}

Row DailySeries(int repetitions) {
  const std::string text = "Stand-up meeting of the project group";
  std::unique_ptr<TempDir> dir;
  std::unique_ptr<Stores> stores;
  AppointmentRecord record;
  record.start = record.end = From24Hour(9, 0);
  record.rule = DailyOverTheCalendar();
  int stored = 0;
  const double ours = Median(
      repetitions,
      [&] {
        // stores goes first, since its workspace lives in the old directory, which the next line
        // removes by replacing dir.
        stores.reset();
        dir = std::make_unique<TempDir>();
        stores = std::make_unique<Stores>(dir->path());
      },
      [&] { stored = stores->calendar->service().ExpandSeries(record, text); });
  stores.reset();
  const std::vector<Date> dates = OccurrenceDates(record.rule);
  // The series must store one record for each date of the rule, or the run ends.
  Require(stored == static_cast<int>(dates.size()), "the whole series");

  uint8_t fixed[AppointmentRecord::kEncodedSize] = {};
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  // Nulling the handles lets close run before each prepare and once at the end without finalizing
  // anything twice.
  auto close = [&] {
    if (insert != nullptr) sqlite3_finalize(insert);
    if (db != nullptr) sqlite3_close(db);
    insert = nullptr;
    db = nullptr;
  };
  const double theirs = Median(
      repetitions,
      [&] {
        // Each run gets a fresh database in a fresh directory.
        close();
        dir = std::make_unique<TempDir>();
        db = OpenSqlite(dir->File("bench.db"));
        insert = Prepare(db, "INSERT INTO appointment VALUES(?, ?, ?, ?)");
      },
      [&] {
        Exec(db, "BEGIN");
        for (const Date& d : dates) {
          // The same slot on every row; dates holds each date once, so the key (day, 108) stays
          // unique.
          SqliteInsert(insert, DayNumber(d), 108, fixed, sizeof fixed, text);
        }
        Exec(db, "COMMIT");
      });
  close();
  // Row keeps only a pointer, so the text goes in static storage that outlives this call; snprintf
  // cuts it at 95 characters.
  static char work[96];
  std::snprintf(work, sizeof work, "store a daily series over the whole range (%zu)",
                dates.size());
  return {work, ours * 1e3, theirs * 1e3, "ms"};
}

constexpr int kPerDay = 5;
constexpr int kListYear = 1996;

Row ListYear(int repetitions) {
  TempDir dir;
  Stores stores(dir.path());
  AppointmentStore& store = stores.calendar->store();
  TempDir sqlite_dir;
  sqlite3* db = OpenSqlite(sqlite_dir.File("bench.db"));
  sqlite3_stmt* insert = Prepare(db, "INSERT INTO appointment VALUES(?, ?, ?, ?)");
  // Both stores are filled in one loop with the same records; SQLite takes its slot from
  // TimeSlot(record.start) and the encoded record as its blob, all in one transaction.
  Exec(db, "BEGIN");
  for (Date d{kListYear, 1, 1}; d.year == kListYear;) {
    for (int i = 0; i < kPerDay; ++i) {
      AppointmentRecord record;
      // Five a day at 8:00, 10:00, 12:00, 14:00 and 16:00; a negative NextDay ends the loop early.
      record.start = record.end = From24Hour(8 + 2 * i, 0);
      record.date = d;
      record.item_id = stores.workspace.id_pool().NewId();
      Require(store.Insert(record, kText) == 1, "insert");
      uint8_t fixed[AppointmentRecord::kEncodedSize];
      record.EncodeTo(fixed);
      SqliteInsert(insert, DayNumber(d), TimeSlot(record.start), fixed, sizeof fixed, kText);
    }
    if (NextDay(&d) < 0) break;
  }
  Exec(db, "COMMIT");
  sqlite3_finalize(insert);

  const std::vector<std::string> fields = CalendarFieldNames();
  const NationalSettings national;
  std::string line;
  size_t lines = 0;
  const double ours = Median(
      repetitions, [&] { lines = 0; },
      [&] {
        for (Date d{kListYear, 1, 1}; d.year == kListYear;) {
          for (const StoredAppointment& a : store.ReadDay(d)) {
            Require(CalendarDataLine(a.record, a.text, fields, ',', '"', national, &line),
                    "a line");
            ++lines;
          }
          if (NextDay(&d) < 0) break;
        }
      });
  // 1996 has 366 days, so a whole year is 366 * 5 = 1830 lines.
  Require(lines == 366u * kPerDay, "the whole year");

  sqlite3_stmt* select =
      Prepare(db, "SELECT fixed, text FROM appointment WHERE day = ? ORDER BY slot");
  const double theirs = Median(
      repetitions, [&] { lines = 0; },
      [&] {
        for (Date d{kListYear, 1, 1}; d.year == kListYear;) {
          sqlite3_bind_int(select, 1, DayNumber(d));
          while (sqlite3_step(select) == SQLITE_ROW) {
            AppointmentRecord record = AppointmentRecord::DecodeFrom(
                static_cast<const uint8_t*>(sqlite3_column_blob(select, 0)));
            std::string text(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                             sqlite3_column_bytes(select, 1));
            Require(CalendarDataLine(record, text, fields, ',', '"', national, &line), "a line");
            ++lines;
          }
          sqlite3_reset(select);
          if (NextDay(&d) < 0) break;
        }
      });
  Require(lines == 366u * kPerDay, "the whole year");
  sqlite3_finalize(select);
  sqlite3_close(db);
  return {"list a year of days with five appointments each", ours * 1e3, theirs * 1e3, "ms"};
}

int Main(int argc, char** argv) {
  // Seven by default; atoi gives 0 for a non-number, and std::max lifts that and any lower value
  // to 1.
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const Row rows[] = {
      FillDay(repetitions, false),
      FillDay(repetitions, true),
      WalkDay(repetitions),
      DailySeries(std::max(1, repetitions / 2)),
      ListYear(repetitions),
  };
  std::printf("%-56s %12s %12s %8s\n", "work (median)", "day store", "SQLite", "ratio");
  for (const Row& row : rows) {
    // Both times share the row's unit, so the ratio is unitless; at or below 1.0 the day store was
    // at least as fast.
    std::printf("%-56s %9.2f %s %9.2f %s %8.2f\n", row.work, row.store, row.unit, row.sqlite,
                row.unit, row.store / row.sqlite);
  }
  return 0;
}

}  // namespace
}  // namespace tarvok

int main(int argc, char** argv) { return tarvok::Main(argc, argv); }
