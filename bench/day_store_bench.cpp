// The day store against SQLite on the same data: filling one day with an
// appointment in each of its 288 five-minute slots, walking that day, and
// opening a workspace-size organiz.fl.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "calendar/appointment_kind.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "platform/file.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

constexpr int kAppointmentsPerDay = 288;

// The fixed part of an appointment in slot `slot` of the day.
std::vector<uint8_t> Appointment(int slot) {
  std::vector<uint8_t> fixed(kAppointmentKind.fixed_size, 0);
  fixed[0] = static_cast<uint8_t>((slot % 144) / 12);
  fixed[1] = static_cast<uint8_t>(slot % 12 * 5);
  fixed[2] = slot < 144 ? 1 : 2;
  return fixed;
}

const std::string kText = "Meeting with the project group about the quarterly plan";

// The order in which the day's slots are filled: ascending (every insert
// walks the whole chain) or shuffled (as a user would enter them).
std::vector<int> FillOrder(bool shuffled) {
  std::vector<int> order(kAppointmentsPerDay);
  for (int i = 0; i < kAppointmentsPerDay; ++i) order[i] = i;
  if (shuffled) std::shuffle(order.begin(), order.end(), std::mt19937(7));
  return order;
}

// An empty organiz.fl in a temporary directory with the appointment list over
// it.
struct FreshDayStore {
  // False, with the benchmark skipped, when the file cannot be made.
  bool Open(benchmark::State& state) {
    if (directory.TryOpen(LocalFileSystem(), dir.File("organiz.fl")) != DayDirectory::Status::kOk) {
      state.SkipWithError("cannot open organiz.fl");
      return false;
    }
    list.Setup(*directory.file());
    return true;
  }

  TempDir dir;
  DayDirectory directory;
  ChainList list{kAppointmentKind};
};

void BM_DayStoreInsertDay(benchmark::State& state) {
  FreshDayStore store;
  if (!store.Open(state)) return;
  DayDirectory& directory = store.directory;
  ChainList& list = store.list;
  const std::vector<int> order = FillOrder(state.range(0) != 0);
  const int day = DayNumber(1996, 6, 3);
  for (auto _ : state) {
    state.PauseTiming();
    directory.file()->Truncate(kDirectorySize);
    state.ResumeTiming();
    DaySlot slot;
    Require(directory.ReadSlot(day, &slot) == 1, "read the slot");
    for (int s : order) {
      int32_t head = slot.appointment_head;
      Require(list.Insert(&head, Appointment(s).data(), kText, InsertMode::kRefuseEqual) == 1,
              "insert");
      if (head != slot.appointment_head) {
        slot.appointment_head = head;
        Require(directory.WriteSlot(day, slot) == 1, "write the slot");
      }
    }
    slot.appointment_head = -1;
    Require(directory.WriteSlot(day, slot) == 1, "write the slot");
  }
  state.SetItemsProcessed(state.iterations() * kAppointmentsPerDay);
}
BENCHMARK(BM_DayStoreInsertDay)->Arg(0)->Arg(1)->ArgName("shuffled")->Unit(benchmark::kMicrosecond);

// The same appointments in SQLite, one statement (and transaction) each, as
// the day store writes each record at once. No sync either way.
sqlite3* OpenSqlite(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;"
               "CREATE TABLE IF NOT EXISTS appointment(day INTEGER, slot INTEGER, fixed BLOB,"
               " text TEXT, PRIMARY KEY(day, slot)) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  return db;
}

void SqliteInsertDay(sqlite3* db, sqlite3_stmt* insert, int day, const std::vector<int>& order) {
  for (int s : order) {
    std::vector<uint8_t> fixed = Appointment(s);
    sqlite3_bind_int(insert, 1, day);
    sqlite3_bind_int(insert, 2, s);
    sqlite3_bind_blob(insert, 3, fixed.data(), static_cast<int>(fixed.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 4, kText.c_str(), static_cast<int>(kText.size()), SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  (void)db;
}

void BM_SqliteInsertDay(benchmark::State& state) {
  TempDir dir;
  sqlite3* db = OpenSqlite(dir.path() + "/bench.db");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO appointment VALUES(?, ?, ?, ?)", -1, &insert, nullptr);
  const std::vector<int> order = FillOrder(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3_exec(db, "DELETE FROM appointment", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    SqliteInsertDay(db, insert, 882, order);
  }
  state.SetItemsProcessed(state.iterations() * kAppointmentsPerDay);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteInsertDay)->Arg(0)->Arg(1)->ArgName("shuffled")->Unit(benchmark::kMicrosecond);

void BM_DayStoreWalkDay(benchmark::State& state) {
  FreshDayStore store;
  if (!store.Open(state)) return;
  DayDirectory& directory = store.directory;
  ChainList& list = store.list;
  int32_t head = -1;
  for (int s : FillOrder(true)) {
    Require(list.Insert(&head, Appointment(s).data(), kText, InsertMode::kRefuseEqual) == 1,
            "insert");
  }
  std::vector<uint8_t> fixed(kAppointmentKind.fixed_size);
  std::string text;
  for (auto _ : state) {
    int n = 0;
    for (int r = list.ReadFirst(head, fixed.data(), &text); r == 1;
         r = list.ReadNext(fixed.data(), &text)) {
      ++n;
    }
    if (n != kAppointmentsPerDay) state.SkipWithError("short walk");
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * kAppointmentsPerDay);
}
BENCHMARK(BM_DayStoreWalkDay)->Unit(benchmark::kMicrosecond);

void BM_SqliteWalkDay(benchmark::State& state) {
  TempDir dir;
  sqlite3* db = OpenSqlite(dir.path() + "/bench.db");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO appointment VALUES(?, ?, ?, ?)", -1, &insert, nullptr);
  SqliteInsertDay(db, insert, 882, FillOrder(true));
  sqlite3_finalize(insert);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT fixed, text FROM appointment WHERE day = ? ORDER BY slot", -1,
                     &select, nullptr);
  std::vector<uint8_t> fixed(kAppointmentKind.fixed_size);
  std::string text;
  for (auto _ : state) {
    sqlite3_bind_int(select, 1, 882);
    int n = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
      const void* blob = sqlite3_column_blob(select, 0);
      std::memcpy(fixed.data(), blob, fixed.size());
      text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                  sqlite3_column_bytes(select, 1));
      ++n;
    }
    sqlite3_reset(select);
    if (n != kAppointmentsPerDay) state.SkipWithError("short walk");
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * kAppointmentsPerDay);
  sqlite3_finalize(select);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteWalkDay)->Unit(benchmark::kMicrosecond);

// A workspace of several years' use: 60000 appointments on the days of ten
// years, then the start-up open of its day store.
void BM_DayStoreOpenWorkspace(benchmark::State& state) {
  TempDir dir;
  const std::string path = dir.path() + "/organiz.fl";
  {
    DayDirectory directory;
    if (directory.TryOpen(LocalFileSystem(), path) != DayDirectory::Status::kOk) {
      state.SkipWithError("cannot open organiz.fl");
      return;
    }
    ChainList list(kAppointmentKind);
    list.Setup(*directory.file());
    std::mt19937 rng(3);
    const int days = 10 * 366;
    for (int i = 0; i < 60000; ++i) {
      int day = std::uniform_int_distribution<int>(0, days - 1)(rng);
      DaySlot slot;
      Require(directory.ReadSlot(day, &slot) == 1, "read a slot");
      int32_t head = slot.appointment_head;
      // A time drawn twice on one day is refused (-2), as the calendar would.
      const int result =
          list.Insert(&head, Appointment(std::uniform_int_distribution<int>(0, 287)(rng)).data(),
                      kText, InsertMode::kRefuseEqual);
      Require(result == 1 || result == -2, "insert");
      if (head != slot.appointment_head) {
        slot.appointment_head = head;
        Require(directory.WriteSlot(day, slot) == 1, "write a slot");
      }
    }
    state.counters["file_MB"] = static_cast<double>(directory.file()->Size()) / 1e6;
  }
  for (auto _ : state) {
    DayDirectory directory;
    if (directory.TryOpen(LocalFileSystem(), path) != DayDirectory::Status::kOk) {
      state.SkipWithError("cannot open organiz.fl");
      break;
    }
    directory.Close();
  }
}
BENCHMARK(BM_DayStoreOpenWorkspace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvok

BENCHMARK_MAIN();
