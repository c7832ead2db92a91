#include "daystore/cached_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "daystore/chain_batch.h"
#include "daystore/chain_check.h"
#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "daystore/day_record.h"
#include "platform/memory_file.h"
#include "testing/faulty_file_system.h"
#include "testing/file_bytes.h"
#include "testing/module_layouts.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// A file in memory whose next write or truncation can be made to fail; a
// failing write that grows the file puts half its bytes down first, as a
// disk that fills up does.
class FlakyFile final : public File {
 public:
  explicit FlakyFile(std::string* bytes) : file_(bytes), bytes_(*bytes) {}
  bool ReadAt(uint64_t offset, void* buffer, size_t n) override {
    return file_.ReadAt(offset, buffer, n);
  }
  int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override {
    return file_.ReadUpTo(offset, buffer, n);
  }
  bool WriteAt(uint64_t offset, const void* buffer, size_t n) override {
    if (!Fails()) return file_.WriteAt(offset, buffer, n);
    if (offset + n > bytes_.size()) (void)file_.WriteAt(offset, buffer, n / 2);
    return false;
  }
  int64_t Size() override { return file_.Size(); }
  bool Truncate(uint64_t size) override { return !Fails() && file_.Truncate(size); }
  bool Sync() override { return true; }
  bool IsAt(const std::string&) override { return false; }

  void FailNext() { fail_next_ = true; }

 private:
  bool Fails() {
    const bool fails = fail_next_;
    fail_next_ = false;
    return fails;
  }
  MemoryFile file_;
  std::string& bytes_;
  bool fail_next_ = false;
};

// Random writes (inside, across and past the end, some failing half way),
// truncations and reads through a cache of a few direct-mapped pages, against
// the bytes the file really holds: every read and the size agree after every
// step, so the cache never holds a byte the file does not.
TEST(CachedFileTest, ReadsAgreeWithTheFileThroughWritesTruncationsAndFailures) {
  constexpr uint64_t kBase = 1000;
  std::string bytes(kBase + 3 * kCachePageSize + 123, 'd');
  auto flaky = std::make_unique<FlakyFile>(&bytes);
  FlakyFile& raw = *flaky;
  CachedFile cached(std::move(flaky), kBase, 3);
  std::mt19937 rng(11);
  auto pick = [&rng](uint64_t lo, uint64_t hi) {
    return std::uniform_int_distribution<uint64_t>(lo, hi)(rng);
  };
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    const uint64_t size = bytes.size();
    const int op = static_cast<int>(pick(0, 99));
    if (pick(0, 9) == 0) raw.FailNext();
    if (op < 35) {
      const uint64_t offset = pick(kBase - 40, size + kCachePageSize);
      std::string data(pick(0, 2 * kCachePageSize + 100), '\0');
      for (char& c : data) c = static_cast<char>(pick(0, 255));
      (void)cached.WriteAt(offset, data.data(), data.size());
    } else if (op < 42) {
      (void)cached.Truncate(pick(kBase, size + kCachePageSize));
    } else {
      const uint64_t offset = pick(kBase - 40, size + 50);
      const size_t n = pick(0, kCachePageSize + 300);
      std::string got(n, '\0');
      std::string want(n, '\0');
      MemoryFile direct(&bytes);
      const int64_t read = cached.ReadUpTo(offset, got.data(), n);
      ASSERT_EQ(read, direct.ReadUpTo(offset, want.data(), n));
      ASSERT_EQ(got.substr(0, read), want.substr(0, read));
      ASSERT_EQ(cached.ReadAt(offset, got.data(), n), direct.ReadAt(offset, want.data(), n));
    }
    ASSERT_EQ(cached.Size(), static_cast<int64_t>(bytes.size()));
  }
  EXPECT_LE(cached.cached_pages(), 4u);  // 3 rounded up to a power of two
}

// The same random day-store work on two organiz.fl files, one read and
// written straight, one through the cache (with few pages, so they are
// evicted often), with the same writes failing now and then: every result
// and read agrees, and the files are the same byte for byte.
TEST(CachedFileTest, DayStoreWorkLeavesTheSameBytesWithAndWithoutTheCache) {
  struct Store {
    explicit Store(size_t cache_pages) : directory(cache_pages) {}
    TempDir dir;
    FaultyFileSystem fs;
    DayDirectory directory;
    std::vector<ChainList> lists;
  };
  Store plain(0);
  Store cached(2);
  ScriptedHost host;
  for (Store* store : {&plain, &cached}) {
    ASSERT_EQ(store->directory.Open(store->fs, store->dir.File("organiz.fl"), host), 1);
    for (const RecordKind* kind : AllRecordKinds()) {
      store->lists.emplace_back(*kind);
      store->lists.back().Setup(*store->directory.file());
    }
  }

  std::mt19937 rng(5);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const std::vector<const RecordKind*>& kinds = AllRecordKinds();
  for (int step = 0; step < 1500; ++step) {
    SCOPED_TRACE(step);
    const size_t k = static_cast<size_t>(pick(0, static_cast<int>(kinds.size()) - 1));
    const RecordKind& kind = *kinds[k];
    const std::vector<int> slots = SlotsOf(kind);
    const int day = slots[static_cast<size_t>(pick(0, std::min<int>(5, slots.size()) - 1))];
    std::vector<uint8_t> fixed(kind.fixed_size);
    for (uint8_t& b : fixed) b = static_cast<uint8_t>(pick(0, 255));
    fixed[0] = static_cast<uint8_t>(pick(0, 4));  // equal keys now and then
    std::string text(static_cast<size_t>(pick(0, 200)), static_cast<char>(pick(32, 126)));
    const int op = pick(0, 99);
    const int fail_at = pick(0, 6) == 0 ? pick(1, 3) : 0;

    std::vector<std::string> results[2];
    for (int s = 0; s < 2; ++s) {
      Store& store = s == 0 ? plain : cached;
      store.fs.FailAt(fail_at);
      ChainList& list = store.lists[k];
      std::vector<std::string>& out = results[s];
      DaySlot slot;
      ASSERT_EQ(store.directory.ReadSlot(day, &slot), 1);
      int32_t head = slot.Head(kind.field);
      int result = 0;
      if (op < 40) {
        result = list.Insert(&head, fixed.data(), text, kind.mode);
      } else if (op < 55) {
        result = list.Delete(&head, fixed.data());
      } else if (op < 65) {
        result = list.Replace(&head, fixed.data(), fixed.data(), text);
      } else if (op < 75) {
        // One record on each of a few days, as a recurring item stores them.
        std::vector<DayInsert> inserts;
        for (int d = 0; d < std::min<int>(4, slots.size()); ++d) {
          inserts.push_back(DayInsert{slots[static_cast<size_t>(d)], fixed.data(), text});
        }
        std::vector<int32_t> offsets;
        result = InsertOnDays(store.directory, list, kind.field, kind.mode, inserts, &offsets);
        for (int32_t at : offsets) out.push_back(std::to_string(at));
      } else if (op < 80 && list.Current() >= 0) {
        // A fixed part changed in place past its key, as link counts are.
        std::vector<uint8_t> changed(kind.fixed_size);
        File& file = *store.directory.file();
        result = ReadFixedAt(file, list.Current(), kind.fixed_size, changed.data());
        if (result == 1) {
          std::copy(fixed.begin() + kind.key_size, fixed.end(), changed.begin() + kind.key_size);
          result = WriteFixedAt(file, list.Current(), kind.fixed_size, changed.data());
        }
      } else {
        std::vector<uint8_t> read(kind.fixed_size);
        std::string read_text;
        for (int r = list.ReadFirst(head, read.data(), &read_text); r == 1;
             r = list.ReadNext(read.data(), &read_text)) {
          out.push_back(std::string(read.begin(), read.end()) + read_text);
        }
        result = list.Find(head, fixed.data(), read.data(), &read_text);
        if (result == 1) out.push_back(std::string(read.begin(), read.end()) + read_text);
      }
      if (head != slot.Head(kind.field)) {
        slot.Head(kind.field) = head;
        out.push_back("slot " + std::to_string(store.directory.WriteSlot(day, slot)));
      }
      out.push_back(std::to_string(result) + " at " + std::to_string(list.Current()) + " size " +
                    std::to_string(store.directory.file()->Size()));
      store.fs.Disarm();
    }
    ASSERT_EQ(results[0], results[1]);
    if (step % 250 == 249) {
      ASSERT_EQ(FileBytes(plain.dir.File("organiz.fl")), FileBytes(cached.dir.File("organiz.fl")));
    }
  }
  EXPECT_EQ(FileBytes(plain.dir.File("organiz.fl")), FileBytes(cached.dir.File("organiz.fl")));
  for (const RecordKind* kind : kinds) {
    EXPECT_EQ(CheckChains(cached.directory, *kind), std::vector<std::string>()) << kind->name;
  }
}

}  // namespace
}  // namespace tarvok
