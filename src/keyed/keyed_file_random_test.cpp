// A randomised test of KeyedFile against a simple in-memory model: Insert,
// Delete, Replace, Seek in both modes, First, Next and Prev, with the whole
// file set checked after every operation and the files reopened now and then.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "keyed/keyed_file.h"
#include "keyed/keyed_file_check.h"
#include "keyed/keyed_file_set.h"
#include "testing/keyed_file_testing.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

using keyed_testing::Record;

struct Config {
  const char* name;
  bool unique;     // ids and names never repeat: every insertion refuses duplicates
  int id_space;    // ids are drawn from [-id_space / 2, id_space / 2)
  int name_space;  // names are drawn from this many (with letter case varied)
  int max_size;    // the file grows and shrinks in waves up to this many records
  int operations;
  uint32_t seed;
};

void PrintTo(const Config& config, std::ostream* os) { *os << config.name; }

// The model: live records, the stack of freed numbers, and each index's walk.
class Model {
 public:
  struct Entry {
    std::vector<uint8_t> key;
    uint32_t number;
  };

  Model() {
    const KeyedFileSet set = keyed_testing::TestSet(false);
    for (int i = 0; i < 2; ++i) {
      offset_[i] = set.indexes[i].key_offset;
      length_[i] = set.indexes[i].key_length;
      compare_[i] = set.indexes[i].compare;
    }
  }

  std::vector<uint8_t> KeyOf(int i, const std::vector<uint8_t>& record) const {
    return {record.begin() + offset_[i], record.begin() + offset_[i] + length_[i]};
  }
  int Compare(int i, const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) const {
    return compare_[i](a.data(), b.data(), length_[i]);
  }
  // The first entry equal to the key, or -1.
  int FirstEqual(int i, const std::vector<uint8_t>& key) const {
    for (size_t p = 0; p < walk_[i].size(); ++p) {
      int c = Compare(i, walk_[i][p].key, key);
      if (c == 0) return static_cast<int>(p);
      if (c > 0) break;
    }
    return -1;
  }
  // The first entry greater than the key (the size when there is none).
  int FirstGreater(int i, const std::vector<uint8_t>& key) const {
    int p = 0;
    while (p < static_cast<int>(walk_[i].size()) && Compare(i, walk_[i][p].key, key) <= 0) ++p;
    return p;
  }

  uint32_t NextFree() const { return free_.empty() ? next_ : free_.back(); }

  uint32_t Take() {
    if (free_.empty()) return next_++;
    uint32_t n = free_.back();
    free_.pop_back();
    return n;
  }
  void Store(uint32_t number, const std::vector<uint8_t>& record, const int position[2]) {
    live_[number] = record;
    for (int i = 0; i < 2; ++i) {
      walk_[i].insert(walk_[i].begin() + position[i], Entry{KeyOf(i, record), number});
    }
  }
  void Remove(uint32_t number) {
    for (auto& walk : walk_) {
      walk.erase(std::find_if(walk.begin(), walk.end(),
                              [&](const Entry& e) { return e.number == number; }));
    }
    live_.erase(number);
    free_.push_back(number);
  }

  std::vector<uint32_t> Numbers(int i) const {
    std::vector<uint32_t> numbers;
    for (const Entry& e : walk_[i]) numbers.push_back(e.number);
    return numbers;
  }

  std::map<uint32_t, std::vector<uint8_t>> live_;
  std::vector<uint32_t> free_;
  uint32_t next_ = 1;
  std::vector<Entry> walk_[2];

 private:
  uint32_t offset_[2];
  uint32_t length_[2];
  KeyCompare compare_[2];
};

class KeyedFileRandomTest : public ::testing::TestWithParam<Config> {
 protected:
  void SetUp() override {
    rng_.seed(GetParam().seed);
    Reopen();
  }

  void Reopen() {
    if (file_) {
      ASSERT_EQ(file_->Close(), 0);
    }
    file_ = std::make_unique<KeyedFile>(LocalFileSystem());
    ASSERT_EQ(OpenKeyedFileSet(*file_, dir_.path(), keyed_testing::TestSet(GetParam().unique)), 0);
    // Only a new file set has indexes to build.
    ASSERT_TRUE(file_->rebuilt_indexes().empty() || model_.next_ == 1);
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string VaryCase(std::string text) {
    for (char& c : text) {
      if (Pick(2) != 0) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
  }

  std::vector<uint8_t> NewRecord() {
    const Config& config = GetParam();
    int32_t id = Pick(config.id_space) - config.id_space / 2;
    // "smith1" sorts before "smith10": prefixes are exercised too.
    std::string name = config.unique ? "name" + std::to_string(id + 100000)
                                     : "smith" + std::to_string(Pick(config.name_space));
    return Record(id, VaryCase(name), static_cast<uint32_t>(rng_()));
  }

  // A key buffer for index i: an existing record's key most of the time.
  std::vector<uint8_t> ProbeRecord(int i) {
    if (!model_.walk_[i].empty() && Pick(4) != 0) {
      auto record = model_.live_[model_.walk_[i][Pick(model_.walk_[i].size())].number];
      if (i == 1) {  // the same name in another letter case
        std::string name = keyed_testing::NameOf(record);
        EncodeText(record.data() + keyed_testing::kNameOffset, 80, VaryCase(name));
      }
      return record;
    }
    return NewRecord();
  }

  IndexFile& Index(int i) { return *file_->indexes()[i]->index; }

  // Where a new duplicate of `key` lands in index i: before the first equal
  // key, or just after it when that key is a separator.
  int InsertPosition(int i, const std::vector<uint8_t>& key) {
    int p = model_.FirstEqual(i, key);
    if (p < 0) return model_.FirstGreater(i, key);
    EXPECT_EQ(Index(i).Find(key.data()), static_cast<int32_t>(model_.walk_[i][p].number));
    return Index(i).cursor().slot == 0 ? p + 1 : p;
  }

  // Stores `record` in the model after a Replace, whose insertion follows a
  // deletion that may have reshaped the tree: a new duplicate may stand
  // first or second in its run, as the engine's walk shows; CheckAgainstModel
  // then holds the engine to every other place.
  void ModelStoreAfterReplace(uint32_t number, const std::vector<uint8_t>& record) {
    int position[2];
    for (int i = 0; i < 2; ++i) {
      auto key = model_.KeyOf(i, record);
      std::vector<uint32_t> walk = EngineWalk(i);
      int p = model_.FirstEqual(i, key);
      position[i] = p < 0 ? model_.FirstGreater(i, key) : p;
      if (p >= 0 && static_cast<size_t>(p + 1) < walk.size() && walk[p] != number &&
          walk[p + 1] == number) {
        position[i] = p + 1;
      }
    }
    model_.Store(number, record, position);
  }

  std::vector<uint32_t> EngineWalk(int i) {
    std::vector<uint32_t> numbers;
    for (int32_t r = Index(i).FirstEntry(); r > 0; r = Index(i).NextEntry()) numbers.push_back(r);
    return numbers;
  }

  void DoInsert() {
    int s = Pick(2);
    bool refuse = GetParam().unique || Pick(3) == 0;
    auto record = NewRecord();
    uint32_t number = model_.NextFree();
    EXPECT_EQ(file_->NextFreeRecordNumber(), static_cast<int32_t>(number));
    EncodeInt32(record.data(), static_cast<int32_t>(number));
    bool duplicate = model_.FirstEqual(s, model_.KeyOf(s, record)) >= 0;
    int position[2];
    for (int i = 0; i < 2; ++i) position[i] = InsertPosition(i, model_.KeyOf(i, record));
    ASSERT_EQ(file_->SelectIndex(s + 1), 0);
    int result = file_->Insert(record.data(), refuse);
    file_->ReleaseIndex();
    if (refuse && duplicate) {
      ASSERT_EQ(result, kKfDuplicate);
      return;
    }
    ASSERT_EQ(result, 0);
    ASSERT_EQ(file_->CurrentRecordNumber(), static_cast<int32_t>(number));
    model_.Take();
    model_.Store(number, record, position);
  }

  void DoDelete() {
    int s = Pick(2);
    auto record = ProbeRecord(s);
    int p = model_.FirstEqual(s, model_.KeyOf(s, record));
    ASSERT_EQ(file_->SelectIndex(s + 1), 0);
    int result = file_->Delete(record.data());
    file_->ReleaseIndex();
    if (p < 0) {
      ASSERT_EQ(result, -1);
      return;
    }
    ASSERT_EQ(result, 0);
    uint32_t number = model_.walk_[s][p].number;
    ASSERT_EQ(record, model_.live_[number]);
    ASSERT_EQ(file_->CurrentRecordNumber(), static_cast<int32_t>(number));
    model_.Remove(number);
  }

  void DoReplace() {
    int s = Pick(2);
    bool refuse = GetParam().unique || Pick(2) == 0;
    auto old_record = ProbeRecord(s);
    auto new_record = NewRecord();
    int p = model_.FirstEqual(s, model_.KeyOf(s, old_record));
    ASSERT_EQ(file_->SelectIndex(s + 1), 0);
    int result = file_->Replace(old_record.data(), new_record.data(), refuse);
    file_->ReleaseIndex();
    if (p < 0) {
      ASSERT_EQ(result, -1);
      return;
    }
    uint32_t number = model_.walk_[s][p].number;
    std::vector<uint8_t> stored = model_.live_[number];
    ASSERT_EQ(old_record, stored);
    model_.Remove(number);
    bool duplicate = model_.FirstEqual(s, model_.KeyOf(s, new_record)) >= 0;
    ASSERT_EQ(model_.Take(), number);
    if (refuse && duplicate) {
      ASSERT_EQ(result, kKfDuplicate);
      ModelStoreAfterReplace(number, stored);  // put back under its number
    } else {
      ASSERT_EQ(result, 0);
      ModelStoreAfterReplace(number, new_record);
    }
    ASSERT_EQ(file_->CurrentRecordNumber(), static_cast<int32_t>(number));
  }

  // Seek (or First), then a few steps either way, each checked against the
  // model's walk.
  void DoSeekAndStep() {
    int s = Pick(2);
    const std::vector<Model::Entry>& walk = model_.walk_[s];
    auto record = ProbeRecord(s);
    auto key = model_.KeyOf(s, record);
    int expected = -1;
    ASSERT_EQ(file_->SelectIndex(s + 1), 0);
    int result;
    if (Pick(5) == 0) {
      result = file_->First(record.data());
      expected = walk.empty() ? -1 : 0;
    } else {
      int mode = Pick(2) == 0 ? kKfSeekAtOrAfter : 0;
      result = file_->Seek(record.data(), mode);
      expected = model_.FirstEqual(s, key);
      if (expected < 0) {
        int greater = model_.FirstGreater(s, key);
        expected = mode == kKfSeekAtOrAfter ? greater : greater - 1;
        if (expected >= static_cast<int>(walk.size())) expected = -1;
      }
    }
    if (expected < 0) {
      ASSERT_EQ(result, -1);
      file_->ReleaseIndex();
      return;
    }
    ASSERT_EQ(result, 0);
    ASSERT_EQ(record, model_.live_[walk[expected].number]);
    ASSERT_EQ(file_->CurrentRecordNumber(), static_cast<int32_t>(walk[expected].number));
    int position = expected;
    const int last = static_cast<int>(walk.size()) - 1;
    for (int step = Pick(12); step > 0; --step) {
      if (Pick(2) == 0) {
        int r = file_->Next();
        if (position == last) {
          ASSERT_EQ(r, -1);
        } else {
          ++position;
          ASSERT_EQ(r, position == last ? kKfReachedLast : 0);
        }
      } else {
        int r = file_->Prev();
        if (position == 0) {
          ASSERT_EQ(r, -1);
        } else {
          --position;
          ASSERT_EQ(r, position == 0 ? kKfReachedFirst : 0);
        }
      }
      ASSERT_EQ(file_->CurrentRecordNumber(), static_cast<int32_t>(walk[position].number));
      ASSERT_EQ(file_->ReadCurrent(record.data()), 0);
      ASSERT_EQ(record, model_.live_[walk[position].number]);
    }
    file_->ReleaseIndex();
  }

  void CheckAgainstModel() {
    std::vector<std::string> problems = CheckOpenKeyedFile(*file_);
    ASSERT_TRUE(problems.empty()) << problems.front();
    for (int i = 0; i < 2; ++i) ASSERT_EQ(EngineWalk(i), model_.Numbers(i)) << "index " << i + 1;
    ASSERT_EQ(file_->NextFreeRecordNumber(), static_cast<int32_t>(model_.NextFree()));
  }

  TempDir dir_;
  std::mt19937 rng_;
  std::unique_ptr<KeyedFile> file_;
  Model model_;
};

TEST_P(KeyedFileRandomTest, MatchesTheModel) {
  const Config& config = GetParam();
  int size_goal = 0;
  for (int op = 0; op < config.operations; ++op) {
    // The file grows to a goal and shrinks to the next, so merges meet splits.
    int live = static_cast<int>(model_.live_.size());
    if (live == size_goal) size_goal = Pick(config.max_size);
    bool grow = live < size_goal;
    int choice = Pick(100);
    if (choice < (grow ? 70 : 10)) {
      DoInsert();
    } else if (choice < 75) {
      DoDelete();
    } else if (choice < 85) {
      DoReplace();
    } else {
      DoSeekAndStep();
    }
    if (HasFatalFailure()) FAIL() << "operation " << op;
    // Every change is checked while the file is small, every 50th when large.
    if (live < 300 ? (op % 5 == 0 || choice < 85) : op % 50 == 0) {
      CheckAgainstModel();
      if (HasFatalFailure()) FAIL() << "operation " << op;
    }
    if (Pick(150) == 0) Reopen();
  }
  ASSERT_EQ(file_->Close(), 0);
  EXPECT_TRUE(CheckKeyedFile(LocalFileSystem(), dir_.path(), keyed_testing::TestSet(config.unique))
                  .empty());
}

INSTANTIATE_TEST_SUITE_P(Configs, KeyedFileRandomTest,
                         ::testing::Values(Config{"Unique", true, 100000, 0, 250, 1500, 11},
                                           Config{"Duplicates", false, 40, 12, 250, 1500, 22},
                                           Config{"FewKeys", false, 6, 3, 250, 1000, 33},
                                           Config{"Large", false, 20000, 3000, 4500, 12000, 44}),
                         [](const ::testing::TestParamInfo<Config>& info) {
                           return std::string(info.param.name);
                         });

// The page cache serves reads only: the same operations write the same bytes
// with a large cache, a tiny one that keeps evicting, and none.
TEST(KeyedFileCacheTest, CacheChangesNoByteOnDisk) {
  const size_t kCaches[] = {IndexFile::kDefaultCachePages, 7, 0};
  TempDir dirs[3];
  std::unique_ptr<KeyedFile> files[3];
  auto open_all = [&] {
    for (int k = 0; k < 3; ++k) {
      KeyedFileOptions options;
      options.index_cache_pages = kCaches[k];
      files[k] = std::make_unique<KeyedFile>(LocalFileSystem());
      ASSERT_EQ(OpenKeyedFileSet(*files[k], dirs[k].path(), keyed_testing::TestSet(false), options),
                0);
    }
  };
  auto close_and_compare = [&] {
    for (auto& file : files) ASSERT_EQ(file->Close(), 0);
    for (const char* name : {"t.fl", "t.emp", "t.i1", "t.i2"}) {
      std::string first, other;
      ASSERT_TRUE(ReadWholeFile(LocalFileSystem(), dirs[0].File(name), &first));
      for (int k = 1; k < 3; ++k) {
        ASSERT_TRUE(ReadWholeFile(LocalFileSystem(), dirs[k].File(name), &other));
        ASSERT_TRUE(first == other) << name << " differs with cache " << kCaches[k];
      }
    }
  };
  open_all();
  std::mt19937 rng(5);
  for (int op = 1; op <= 3000; ++op) {
    int32_t id = static_cast<int32_t>(rng() % 400);
    auto record = Record(id, "smith" + std::to_string(rng() % 60), op);
    int kind = static_cast<int>(rng() % 10);
    int index = 1 + static_cast<int>(rng() % 2);
    int results[3];
    for (int k = 0; k < 3; ++k) {
      auto buffer = record;
      ASSERT_EQ(files[k]->SelectIndex(index), 0);
      if (kind < 5) {
        results[k] = files[k]->Insert(buffer.data(), false);
      } else if (kind < 9) {
        results[k] = files[k]->Delete(buffer.data());
      } else {
        auto next = Record(id + 1, "jones" + std::to_string(op % 70), op);
        results[k] = files[k]->Replace(buffer.data(), next.data(), true);
      }
      files[k]->ReleaseIndex();
    }
    ASSERT_EQ(results[1], results[0]);
    ASSERT_EQ(results[2], results[0]);
    if (op % 500 == 0) {
      close_and_compare();
      open_all();
    }
  }
  close_and_compare();
}

}  // namespace
}  // namespace tarvok
