// The keyed file engine against SQLite on the same workload, in one run.
//
// Address-like records of 933 bytes with the address book's four indexes (a
// unique identifier and three 80-byte texts compared without regard to case):
// insert 100,000 records, seek 10,000 text keys, walk a text index end to end,
// delete half the records, insert 50,000 again. SQLite holds the same records
// in a table with the same four indexes, with synchronous=OFF and WAL, one
// statement per operation. The engine runs twice: with its page cache and
// without it. Prints each operation's time per record and the ratio.
//
// Usage: keyed_file_bench [records [engine]]   (files go to $TMPDIR, else /tmp;
// "engine" runs only the engine with its cache, for profiling)
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "address/address_layout.h"
#include "bench_support.h"
#include "common/coding.h"
#include "keyed/keyed_file.h"
#include "keyed/keyed_file_set.h"
#include "platform/file.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// Bytes 0..3 take the record number and 4..7 the identifier; the three 80-byte texts start at 133,
// 213 and 293 and end at 373.
constexpr uint32_t kRecordSize = kAddressFileRecordSize;
constexpr uint32_t kIdOffset = 4;
constexpr uint32_t kTextOffsets[3] = {133, 213, 293};
constexpr uint32_t kTextLength = 80;

struct Workload {
  std::vector<std::vector<uint8_t>> records;  // first inserts
  std::vector<std::vector<uint8_t>> again;    // inserts after the deletes
  std::vector<int32_t> seek_rows;             // rows whose first text is sought
  std::vector<int32_t> delete_rows;           // rows deleted, by identifier
};

// Two to four of the 24 syllables, the first letter upper-cased; e.g. "ber" + "is" gives "Beris".
std::string Word(std::mt19937& rng) {
  static const char* kSyllables[] = {"an",  "ber", "cor", "dal", "en", "fro", "gus", "hal",
                                     "is",  "jor", "ka",  "lin", "mo", "nel", "or",  "pet",
                                     "qui", "ros", "sa",  "tor", "ul", "van", "wen", "zek"};
  std::string word;
  int n = 2 + static_cast<int>(rng() % 3);
  for (int i = 0; i < n; ++i) word += kSyllables[rng() % 24];
  // Every syllable starts with a lower-case letter, so this shift always gives an upper-case one.
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// The record number at offset 0 stays zero here; RunEngine fills it before each insert.
std::vector<uint8_t> MakeRecord(std::mt19937& rng, int32_t id) {
  std::vector<uint8_t> record(kRecordSize, 0);
  EncodeInt32(record.data() + kIdOffset, id);
  EncodeText(record.data() + kTextOffsets[0], kTextLength, Word(rng) + " " + Word(rng));
  EncodeText(record.data() + kTextOffsets[1], kTextLength,
             "+1 555 " + std::to_string(rng() % 10000000));
  EncodeText(record.data() + kTextOffsets[2], kTextLength,
             std::to_string(rng() % 999) + " " + Word(rng) + " Street, " + Word(rng));
  // Bytes from 373, past the third text, get random letters, so each record fills its full size.
  for (uint32_t i = 373; i < kRecordSize; ++i) record[i] = static_cast<uint8_t>('a' + rng() % 26);
  return record;
}

Workload MakeWorkload(int count) {
  // A fixed seed gives the same workload on every run, and the same records to both engines.
  std::mt19937 rng(7);
  Workload w;
  std::vector<int32_t> ids(count);
  // Identifiers 1..count, shuffled so inserts do not come in key order; the second batch takes
  // count + 1 onward, so no identifier repeats.
  for (int i = 0; i < count; ++i) ids[i] = i + 1;
  std::shuffle(ids.begin(), ids.end(), rng);
  for (int i = 0; i < count; ++i) w.records.push_back(MakeRecord(rng, ids[i]));
  for (int i = 0; i < count / 2; ++i) w.again.push_back(MakeRecord(rng, count + 1 + i));
  // count / 10 random rows, which may repeat; e.g. 100,000 records give 10,000 seeks.
  for (int i = 0; i < count / 10; ++i) w.seek_rows.push_back(static_cast<int32_t>(rng() % count));
  std::vector<int32_t> rows(count);
  for (int i = 0; i < count; ++i) rows[i] = i;
  // The first half of a shuffle of all rows: count / 2 distinct rows, so no record is deleted
  // twice.
  std::shuffle(rows.begin(), rows.end(), rng);
  rows.resize(count / 2);
  w.delete_rows = rows;
  return w;
}

double Seconds(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per operation for insert, seek, walk, delete, insert again.
struct Times {
  double insert, seek, walk, erase, insert_again;
  int walked;
};

// cache_pages sizes the index page cache; 0 runs the engine without it.
Times RunEngine(const Workload& w, const std::string& dir, size_t cache_pages) {
  KeyedFileOptions options;
  options.index_cache_pages = cache_pages;
  KeyedFile file(LocalFileSystem());
  Require(OpenAddressKeyedFile(file, dir, options) == 0, "open the keyed file");
  Times t{};
  std::vector<uint8_t> buffer(kRecordSize);
  t.insert = Seconds([&] {
    // Each phase selects an index, does its work and releases it: index 1 for inserts and deletes,
    // index 2 for the text seek and walk.
    Require(file.SelectIndex(1) == 0, "select index 1");
    for (const auto& record : w.records) {
      std::memcpy(buffer.data(), record.data(), kRecordSize);
      // The first four bytes get the engine's next free record number before each insert.
      EncodeInt32(buffer.data(), file.NextFreeRecordNumber());
      Require(file.Insert(buffer.data(), true) == 0, "insert");
    }
    file.ReleaseIndex();
  });
  t.seek = Seconds([&] {
    Require(file.SelectIndex(2) == 0, "select index 2");
    for (int32_t row : w.seek_rows) {
      // The key comes from the record as first inserted; seeks run before the deletes, so every
      // sought record is still there.
      std::memcpy(buffer.data(), w.records[row].data(), kRecordSize);
      Require(file.Seek(buffer.data(), 0) == 0, "seek");
    }
    file.ReleaseIndex();
  });
  t.walk = Seconds([&] {
    Require(file.SelectIndex(2) == 0, "select index 2");
    int n = 0;
    // First gives the first record; Next is followed while it returns 0 or more, and each record
    // it reaches is read with ReadCurrent.
    if (file.First(buffer.data()) == 0) {
      ++n;
      while (file.Next() >= 0) {
        Require(file.ReadCurrent(buffer.data()) == 0, "read");
        ++n;
      }
    }
    file.ReleaseIndex();
    // Main compares walked with SQLite's count.
    t.walked = n;
  });
  t.erase = Seconds([&] {
    Require(file.SelectIndex(1) == 0, "select index 1");
    for (int32_t row : w.delete_rows) {
      std::memcpy(buffer.data(), w.records[row].data(), kRecordSize);
      Require(file.Delete(buffer.data()) == 0, "delete");
    }
    file.ReleaseIndex();
  });
  t.insert_again = Seconds([&] {
    Require(file.SelectIndex(1) == 0, "select index 1");
    for (const auto& record : w.again) {
      std::memcpy(buffer.data(), record.data(), kRecordSize);
      EncodeInt32(buffer.data(), file.NextFreeRecordNumber());
      Require(file.Insert(buffer.data(), true) == 0, "insert again");
    }
    file.ReleaseIndex();
  });
  Require(file.Close() == 0, "close");
  return t;
}

// The same four keys as the engine: a unique id and three texts compared with NOCASE, matching its
// case-blind comparison.
class Db {
 public:
  explicit Db(const std::string& path) {
    Require(sqlite3_open(path.c_str(), &db_) == SQLITE_OK, "sqlite open");
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=OFF");
    Exec(
        "CREATE TABLE adress (id INTEGER NOT NULL, k2 TEXT COLLATE NOCASE, "
        "k3 TEXT COLLATE NOCASE, k4 TEXT COLLATE NOCASE, rec BLOB)");
    Exec("CREATE UNIQUE INDEX adress_i1 ON adress(id)");
    Exec("CREATE INDEX adress_i2 ON adress(k2)");
    Exec("CREATE INDEX adress_i3 ON adress(k3)");
    Exec("CREATE INDEX adress_i4 ON adress(k4)");
  }
  ~Db() { sqlite3_close(db_); }

  void Exec(const char* sql) {
    Require(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sql);
  }
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    Require(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK, sql);
    return stmt;
  }

 private:
  sqlite3* db_ = nullptr;
};

void BindText(sqlite3_stmt* stmt, int column, const uint8_t* field) {
  // strnlen stops at 80, so a text filling its field without a terminator is read only within the
  // field; SQLITE_STATIC holds because the record outlives the step.
  sqlite3_bind_text(stmt, column, reinterpret_cast<const char*>(field),
                    static_cast<int>(strnlen(reinterpret_cast<const char*>(field), kTextLength)),
                    SQLITE_STATIC);
}

Times RunSqlite(const Workload& w, const std::string& path) {
  Db db(path);
  Times t{};
  sqlite3_stmt* insert = db.Prepare("INSERT INTO adress (id, k2, k3, k4, rec) VALUES (?,?,?,?,?)");
  // Shared by the first inserts and the inserts again; the whole record goes in as the blob, as
  // the engine stores it.
  auto insert_all = [&](const std::vector<std::vector<uint8_t>>& records) {
    for (const auto& record : records) {
      sqlite3_bind_int(insert, 1, DecodeInt32(record.data() + kIdOffset));
      for (int i = 0; i < 3; ++i) BindText(insert, 2 + i, record.data() + kTextOffsets[i]);
      sqlite3_bind_blob(insert, 5, record.data(), kRecordSize, SQLITE_STATIC);
      Require(sqlite3_step(insert) == SQLITE_DONE, "sqlite insert");
      sqlite3_reset(insert);
    }
  };
  t.insert = Seconds([&] { insert_all(w.records); });
  // LIMIT 1 takes the first match by k2, like one Seek on the engine's index 2; each sought text
  // must find a row of full record size.
  sqlite3_stmt* seek = db.Prepare("SELECT rec FROM adress WHERE k2 = ? ORDER BY k2 LIMIT 1");
  t.seek = Seconds([&] {
    for (int32_t row : w.seek_rows) {
      BindText(seek, 1, w.records[row].data() + kTextOffsets[0]);
      Require(sqlite3_step(seek) == SQLITE_ROW, "sqlite seek");
      Require(sqlite3_column_bytes(seek, 0) == static_cast<int>(kRecordSize), "sqlite row");
      sqlite3_reset(seek);
    }
  });
  // Ordering by k2 walks the rows as the engine walks its index 2.
  sqlite3_stmt* walk = db.Prepare("SELECT rec FROM adress ORDER BY k2");
  t.walk = Seconds([&] {
    int n = 0;
    uint8_t buffer[kRecordSize];
    while (sqlite3_step(walk) == SQLITE_ROW) {
      std::memcpy(buffer, sqlite3_column_blob(walk, 0), kRecordSize);
      ++n;
    }
    sqlite3_reset(walk);
    t.walked = n;
  });
  sqlite3_stmt* erase = db.Prepare("DELETE FROM adress WHERE id = ?");
  t.erase = Seconds([&] {
    for (int32_t row : w.delete_rows) {
      // Deletes go by identifier, the key the engine deletes through on index 1.
      sqlite3_bind_int(erase, 1, DecodeInt32(w.records[row].data() + kIdOffset));
      Require(sqlite3_step(erase) == SQLITE_DONE, "sqlite delete");
      sqlite3_reset(erase);
    }
  });
  t.insert_again = Seconds([&] { insert_all(w.again); });
  for (sqlite3_stmt* stmt : {insert, seek, walk, erase}) sqlite3_finalize(stmt);
  return t;
}

int Main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : 100000;
  // At least 10 records, so count / 10 gives one seek or more and count / 2 five deletes or more.
  if (count < 10) count = 10;
  TempDir dir;
  const std::string& root = dir.path();
  // Separate directories keep the cached and uncached engine runs from sharing files.
  std::string cached = root + "/cached", uncached = root + "/uncached";
  std::filesystem::create_directory(cached);
  std::filesystem::create_directory(uncached);

  Workload w = MakeWorkload(count);
  Times engine = RunEngine(w, cached, IndexFile::kDefaultCachePages);
  // "engine" stops after the cached run, leaving only its work to profile.
  if (argc > 2 && std::string(argv[2]) == "engine") return 0;
  Times bare = RunEngine(w, uncached, 0);
  Times sqlite = RunSqlite(w, root + "/adress.db");
  // The walk counts must match, or the two stores would be compared over different data.
  Require(engine.walked == sqlite.walked, "both walks see the same records");

  // Each line names a phase, the records it covers and, through a member pointer, the time to read
  // from each Times.
  struct Line {
    const char* name;
    double records;
    double Times::*field;
  } lines[] = {
      {"insert", static_cast<double>(w.records.size()), &Times::insert},
      {"seek text key", static_cast<double>(w.seek_rows.size()), &Times::seek},
      {"walk text index", static_cast<double>(engine.walked), &Times::walk},
      {"delete half", static_cast<double>(w.delete_rows.size()), &Times::erase},
      {"insert again", static_cast<double>(w.again.size()), &Times::insert_again},
  };
  std::printf("%-16s %8s %14s %14s %14s %10s\n", "operation", "records", "engine us/rec",
              "no cache", "sqlite us/rec", "sqlite/eng");
  for (const Line& line : lines) {
    // Seconds per record times 1e6 gives microseconds; e.g. 2.0 s over 100,000 inserts is 20 us
    // per record.
    double e = engine.*line.field / line.records * 1e6;
    double b = bare.*line.field / line.records * 1e6;
    double s = sqlite.*line.field / line.records * 1e6;
    // A ratio above 1 means SQLite took longer than the engine with its cache.
    std::printf("%-16s %8.0f %14.2f %14.2f %14.2f %10.2f\n", line.name, line.records, e, b, s,
                s / e);
  }
  return 0;
}

}  // namespace
}  // namespace tarvok

int main(int argc, char** argv) { return tarvok::Main(argc, argv); }
