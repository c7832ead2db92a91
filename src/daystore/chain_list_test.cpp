/*
 * Tests ChainList against a real organiz.fl opened through DayDirectory in a temporary directory.
 * The fixture's helpers follow the slot protocol: read the DaySlot, work on a copy of the head,
 * and write the slot back only when the head changed. The main test runs random inserts, deletes
 * and finds on up to three chains per kind and mode, and checks each result against an in-memory
 * vector kept in chain order. Smaller tests pin single rules: refusal without a write,
 * newest-first order of equal keys, deleted space never reused, bounded text reads, and writes
 * that fail partway.
 */
#include "daystore/chain_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/coding.h"
#include "daystore/chain_check.h"
#include "daystore/day_directory.h"
#include "testing/module_layouts.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

using Bytes = std::vector<uint8_t>;

// A file whose writes can be made to fail, around the real organiz.fl.
class FailingFile final : public File {
 public:
  // Passes every call through to the wrapped file; only WriteAt can be made to fail.
  explicit FailingFile(File& file) : file_(file) {}
  bool ReadAt(uint64_t offset, void* buffer, size_t n) override {
    return file_.ReadAt(offset, buffer, n);
  }
  int64_t ReadUpTo(uint64_t offset, void* buffer, size_t n) override {
    return file_.ReadUpTo(offset, buffer, n);
  }
  bool WriteAt(uint64_t offset, const void* buffer, size_t n) override {
    // writes_left_ counts down the writes still allowed. With 0 every write fails; with 1, one
    // write passes and then the count reaches 0; with -1 it never changes, so nothing fails.
    if (writes_left_ == 0) return false;
    if (writes_left_ > 0) --writes_left_;
    return file_.WriteAt(offset, buffer, n);
  }
  int64_t Size() override { return file_.Size(); }
  bool Truncate(uint64_t size) override { return file_.Truncate(size); }
  bool Sync() override { return file_.Sync(); }
  bool IsAt(const std::string& path) override { return file_.IsAt(path); }

  void set_writes_left(int n) { writes_left_ = n; }

 private:
  File& file_;
  int writes_left_ = -1;  // -1: no limit
};

class ChainListTest : public ::testing::Test {
 protected:
  // An ASSERT in SetUp stops the test before any list touches a file that failed to open.
  void SetUp() override { ASSERT_EQ(directory_.Open(LocalFileSystem(), path_, host_), 1); }

  File& file() { return *directory_.file(); }
  int64_t FileSize() { return file().Size(); }

  // The slot protocol: read the slot, work on a copy of the head, write the
  // slot back when the head changed.
  int InsertInto(ChainList& list, int slot, SlotField field, const Bytes& fixed,
                 const std::string& text, InsertMode mode) {
    DaySlot day_slot;
    EXPECT_EQ(directory_.ReadSlot(slot, &day_slot), 1);
    int32_t head = day_slot.Head(field);
    int result = list.Insert(&head, fixed.data(), text, mode);
    // The slot is written only when Insert moved the head, for example when the new record sorts
    // first or the chain was empty (-1).
    if (head != day_slot.Head(field)) {
      day_slot.Head(field) = head;
      EXPECT_EQ(directory_.WriteSlot(slot, day_slot), 1);
    }
    return result;
  }

  int DeleteFrom(ChainList& list, int slot, SlotField field, const Bytes& key) {
    DaySlot day_slot;
    EXPECT_EQ(directory_.ReadSlot(slot, &day_slot), 1);
    int32_t head = day_slot.Head(field);
    int result = list.Delete(&head, key.data());
    if (head != day_slot.Head(field)) {
      day_slot.Head(field) = head;
      EXPECT_EQ(directory_.WriteSlot(slot, day_slot), 1);
    }
    return result;
  }

  int32_t HeadOf(int slot, SlotField field) {
    DaySlot day_slot;
    EXPECT_EQ(directory_.ReadSlot(slot, &day_slot), 1);
    return day_slot.Head(field);
  }

  // The chain's records in order, each as fixed part + text.
  std::vector<std::pair<Bytes, std::string>> Walk(ChainList& list, int32_t head) {
    std::vector<std::pair<Bytes, std::string>> records;
    Bytes fixed(list.fixed_size());
    std::string text;
    // The loop stops at the first result other than 1, so the end of the chain and a damaged
    // record both end the list the same way.
    for (int r = list.ReadFirst(head, fixed.data(), &text); r == 1;
         r = list.ReadNext(fixed.data(), &text)) {
      records.emplace_back(fixed, text);
    }
    return records;
  }

  TempDir dir_;
  std::string path_ = dir_.File("organiz.fl");
  ScriptedHost host_;
  DayDirectory directory_;
};

Bytes AppointmentAt(int hour, int minute, int half, uint8_t filler = 0) {
  Bytes fixed(kAppointmentKind.fixed_size, filler);
  // Only bytes 0 to 2 are set; `filler` fills the rest, so records with equal keys can still be
  // told apart by their other bytes.
  fixed[0] = hour, fixed[1] = minute, fixed[2] = half;
  return fixed;
}

// A random fixed part for `kind` whose key falls in a small domain, so that
// equal keys are frequent where the kind's key allows them. Item ids are
// unique: no two records of one item share a chain.
Bytes RandomFixed(const RecordKind& kind, std::mt19937& rng, uint32_t* next_id) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Bytes fixed(kind.fixed_size);
  for (uint8_t& b : fixed) b = static_cast<uint8_t>(pick(0, 255));
  // 7919 and 100003 share no factor, so ids differ for the first 100003 calls. For example, call
  // 13 gives 13 * 7919 % 100003 = 2944.
  const uint32_t id = (*next_id)++ * 7919 % 100003;  // unique, in no order
  if (kind.compare == &CompareAppointment) {
    // Each kind's key fields are drawn from a few values, so equal keys come up often within 400
    // steps.
    fixed[0] = pick(0, 3), fixed[1] = pick(0, 55), fixed[2] = pick(1, 2);
  } else if (kind.compare == &CompareTodo) {
    EncodeFixed32(&fixed[0], id);
    fixed[4] = pick(1, 4);
    EncodeInt32(&fixed[5], pick(1996, 1997));
    EncodeInt32(&fixed[9], pick(1, 2));
    EncodeInt32(&fixed[13], pick(1, 3));
  } else if (kind.compare == &ComparePlanner) {
    EncodeFixed32(&fixed[0], id);
  } else if (kind.compare == &CompareAnniversary) {
    EncodeFixed32(&fixed[0], id);
    EncodeInt32(&fixed[4], pick(1, 3));
    EncodeInt32(&fixed[8], pick(1, 5));
  } else if (kind.compare == &CompareNoteText) {
    std::string title;
    for (int n = pick(1, 2); n > 0; --n) title += "aAbBc"[pick(0, 4)];
    EncodeText(&fixed[0], 21, title);
  } else if (kind.compare == &CompareLinkProject) {
    EncodeInt32(&fixed[0], pick(0, 40));
  }
  return fixed;
}

std::string RandomText(std::mt19937& rng) {
  // Texts of 0 to 300 arbitrary bytes, NULs included, so text must be stored by length and not
  // read up to a terminator.
  std::string text(std::uniform_int_distribution<int>(0, 300)(rng), '\0');
  for (char& c : text) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
  return text;
}

// Randomised operations on three chains of one kind against an in-memory
// model of each, in both insert modes.
TEST_F(ChainListTest, ModelOfEveryKindInBothModes) {
  for (const RecordKind* base : AllRecordKinds()) {
    for (InsertMode mode : {InsertMode::kRefuseEqual, InsertMode::kKeepEqual}) {
      SCOPED_TRACE(std::string(base->name) +
                   (mode == InsertMode::kKeepEqual ? " keep" : " refuse"));
      RecordKind kind = *base;
      kind.mode = mode;
      ChainList list(kind);
      list.Setup(file());
      // The seed depends only on the kind and the mode, so a failing run repeats exactly.
      std::mt19937 rng(static_cast<unsigned>(kind.fixed_size * 31 + static_cast<int>(mode)));
      std::vector<int> slots = SlotsOf(kind);
      // At most three chains per kind keep each chain long enough for orders and duplicates to
      // matter.
      slots.resize(std::min<size_t>(slots.size(), 3));
      std::vector<std::vector<std::pair<Bytes, std::string>>> models(slots.size());
      uint32_t next_id = 1;
      // The fixed part is handed over as the key, since compare reads its key from the front of a
      // fixed part.
      auto key_of = [&](const Bytes& fixed) { return fixed.data(); };

      for (int step = 0; step < 400; ++step) {
        const size_t chain = std::uniform_int_distribution<size_t>(0, slots.size() - 1)(rng);
        auto& model = models[chain];
        const int slot = slots[chain];
        const int op = std::uniform_int_distribution<int>(0, 99)(rng);
        // A key taken from a stored record most of the time, else a new one.
        auto some_key = [&]() {
          // About four keys in five come from a stored record when the chain is not empty, so most
          // deletes and finds hit a record.
          if (!model.empty() && op % 5 != 0) {
            return model[std::uniform_int_distribution<size_t>(0, model.size() - 1)(rng)].first;
          }
          return RandomFixed(kind, rng, &next_id);
        };
        // About 60% of steps insert, 25% delete and 15% find.
        if (op < 60) {
          Bytes fixed = RandomFixed(kind, rng, &next_id);
          std::string text = RandomText(rng);
          size_t at = 0;
          int expected = 1;
          // Applies Insert's rule to the model: stop at the first stored record that is equal to
          // the new one or sorts after it. An equal key means -2 under kRefuseEqual; under
          // kKeepEqual the new record goes in front of it.
          for (; at < model.size(); ++at) {
            int order = kind.compare(key_of(model[at].first), fixed.data());
            if (order == kSameItem && mode == InsertMode::kRefuseEqual) expected = -2;
            if (order == kSameItem || order == kSortsBefore) break;
          }
          const int64_t size_before = FileSize();
          // Taken before the insert, so the test can check that the new record lands exactly where
          // NextRecordOffset said.
          const int32_t future = list.NextRecordOffset(static_cast<uint32_t>(text.size()));
          ASSERT_EQ(InsertInto(list, slot, kind.field, fixed, text, mode), expected);
          Bytes current(kind.fixed_size);
          // Current can be read back after either outcome: the new record after 1, the blocking
          // record after -2.
          ASSERT_EQ(list.ReadFixedAtCurrent(current.data()), 1);
          if (expected == 1) {
            EXPECT_EQ(list.Current(), future);
            EXPECT_EQ(current, fixed);
            // Each record adds its header (a 4-byte next and a 4-byte text length), its fixed part
            // and its text.
            EXPECT_EQ(FileSize(), size_before + 8 + kind.fixed_size + text.size());
            model.insert(model.begin() + at, {fixed, text});
          } else {
            EXPECT_EQ(current, model[at].first);  // current is the record in the way
            EXPECT_EQ(FileSize(), size_before);
          }
        } else if (op < 85) {
          Bytes key = some_key();
          size_t at = 0;
          while (at < model.size() &&
                 kind.compare(key_of(model[at].first), key.data()) != kSameItem) {
            ++at;
          }
          // Delete removes the first kSameItem match, and the model erases the same index.
          ASSERT_EQ(DeleteFrom(list, slot, kind.field, key), at < model.size() ? 1 : -1);
          if (at < model.size()) model.erase(model.begin() + at);
        } else {
          Bytes key = some_key();
          size_t at = 0;
          while (at < model.size() &&
                 kind.compare(key_of(model[at].first), key.data()) != kSameItem) {
            ++at;
          }
          Bytes fixed(kind.fixed_size);
          std::string text;
          // The head is read from the directory, so a slot that was not written back would show up
          // here.
          int found = list.Find(HeadOf(slot, kind.field), key.data(), fixed.data(), &text);
          ASSERT_EQ(found, at < model.size() ? 1 : -1);
          if (found == 1) {
            EXPECT_EQ(fixed, model[at].first);
            EXPECT_EQ(text, model[at].second);
            // The next ReadNext returns the found record again.
            Bytes again(kind.fixed_size);
            // Find leaves next_ on the found record, so ReadNext returns that record again.
            ASSERT_EQ(list.ReadNext(again.data(), nullptr), 1);
            EXPECT_EQ(again, fixed);
          }
        }
        // Every 20 steps the whole touched chain is compared with its model, so a fault shows up
        // close to the step that caused it.
        if (step % 20 == 19) {
          ASSERT_EQ(Walk(list, HeadOf(slot, kind.field)), model);
        }
      }
      for (size_t chain = 0; chain < slots.size(); ++chain) {
        EXPECT_EQ(Walk(list, HeadOf(slots[chain], kind.field)), models[chain]);
        if (models[chain].empty()) {
          EXPECT_EQ(HeadOf(slots[chain], kind.field), -1);
        }
      }
      // CheckChains lists the problems it finds in this kind's chains; the expected result is an
      // empty list.
      EXPECT_EQ(CheckChains(directory_, kind), std::vector<std::string>());
      // Leave the slots empty for the next kind sharing the field.
      for (int slot : slots) {
        DaySlot day_slot;
        ASSERT_EQ(directory_.ReadSlot(slot, &day_slot), 1);
        day_slot.Head(kind.field) = -1;
        ASSERT_EQ(directory_.WriteSlot(slot, day_slot), 1);
      }
    }
  }
}

TEST_F(ChainListTest, DuplicateTimeIsRefusedWithoutAWrite) {
  ChainList list(kAppointmentKind);
  list.Setup(file());
  int32_t head = -1;
  ASSERT_EQ(list.Insert(&head, AppointmentAt(9, 0, 1).data(), "first", InsertMode::kRefuseEqual),
            1);
  // In a fresh file nothing follows the directory, so the first append starts at kDirectorySize.
  EXPECT_EQ(head, kDirectorySize);  // the first record follows the directory
  ASSERT_EQ(list.Insert(&head, AppointmentAt(10, 0, 1).data(), "second", InsertMode::kRefuseEqual),
            1);
  const int32_t second = list.Current();
  std::string before;
  // The whole file is compared byte for byte, which shows the refused insert wrote nothing at all.
  ASSERT_TRUE(ReadWholeFile(LocalFileSystem(), path_, &before));

  const int32_t old_head = head;
  EXPECT_EQ(
      list.Insert(&head, AppointmentAt(10, 4, 1, 0x55).data(), "clash", InsertMode::kRefuseEqual),
      -2);
  EXPECT_EQ(list.Current(), second);
  EXPECT_EQ(head, old_head);
  std::string after;
  ASSERT_TRUE(ReadWholeFile(LocalFileSystem(), path_, &after));
  EXPECT_EQ(after, before);
}

// With kKeepEqual each new record goes in front of the equal ones, so fillers 1, 2, 3 read back as
// 3, 2, 1. The 8:00 record sorts before all of them, giving 9, 3, 2, 1.
TEST_F(ChainListTest, EqualKeysKeptInReverseOrderOfInsertion) {
  ChainList list(kAppointmentKind);
  list.Setup(file());
  int32_t head = -1;
  for (uint8_t n = 1; n <= 3; ++n) {
    ASSERT_EQ(list.Insert(&head, AppointmentAt(9, 0, 1, n).data(), "", InsertMode::kKeepEqual), 1);
  }
  ASSERT_EQ(list.Insert(&head, AppointmentAt(8, 0, 1, 9).data(), "", InsertMode::kKeepEqual), 1);
  std::vector<int> order;
  for (const auto& record : Walk(list, head)) order.push_back(record.first[3]);
  EXPECT_EQ(order, (std::vector<int>{9, 3, 2, 1}));
}

TEST_F(ChainListTest, DeletedSpaceIsNotReused) {
  ChainList list(kAppointmentKind);
  list.Setup(file());
  int32_t head = -1;
  const Bytes only = AppointmentAt(9, 0, 1);
  ASSERT_EQ(list.Insert(&head, only.data(), "abc", InsertMode::kRefuseEqual), 1);
  EXPECT_EQ(list.Delete(&head, only.data()), 1);
  EXPECT_EQ(head, -1);  // the only record gone: the head is empty again
  EXPECT_EQ(list.Delete(&head, only.data()), -1);
  const int64_t size = FileSize();
  ASSERT_EQ(list.Insert(&head, only.data(), "xyz", InsertMode::kRefuseEqual), 1);
  // 8 header bytes, 49 fixed bytes for the appointment kind, and 3 bytes of "xyz". Current equals
  // the old size, so the record was appended at the end rather than written into the deleted
  // record's bytes.
  EXPECT_EQ(FileSize(), size + 8 + 49 + 3);
  EXPECT_EQ(list.Current(), size);
}

TEST_F(ChainListTest, TextLengthsAndDirectAccess) {
  ChainList list(kAppointmentKind);
  list.Setup(file());
  int32_t head = -1;
  const std::string text(1000, 'x');
  ASSERT_EQ(
      list.Insert(&head, AppointmentAt(9, 0, 1).data(), text + "yz", InsertMode::kRefuseEqual), 1);
  ASSERT_EQ(list.Insert(&head, AppointmentAt(10, 0, 1).data(), "next", InsertMode::kRefuseEqual),
            1);
  const int32_t second = list.Current();

  Bytes fixed(49);
  std::string read;
  // A limit of 1 reads one byte of the 1002-byte text. A limit of 100 on the next record reads
  // only its 4 bytes.
  ASSERT_EQ(list.ReadFirst(head, fixed.data(), &read, 1), 1);
  EXPECT_EQ(read, "x");
  ASSERT_EQ(list.ReadNext(fixed.data(), &read, 100), 1);
  EXPECT_EQ(read, "next");  // never more than the record's own text
  EXPECT_EQ(list.ReadNext(fixed.data(), &read), -1);

  EXPECT_EQ(ReadTextLength(file(), head), 1002);
  ASSERT_EQ(ReadText(file(), head, 49, &read), 1);
  EXPECT_EQ(read, text + "yz");
  ASSERT_EQ(ReadText(file(), head, 49, &read, 3), 1);
  EXPECT_EQ(read, "xxx");
  // Offset 5 lies inside the directory, so it is rejected before anything is read.
  EXPECT_EQ(ReadTextLength(file(), 5), -1);  // inside the directory

  // A fixed part rewritten in place, as the planner and the link counts do.
  Bytes changed = AppointmentAt(10, 0, 1, 0x77);
  ASSERT_EQ(WriteFixedAt(file(), second, 49, changed.data()), 1);
  ASSERT_EQ(ReadFixedAt(file(), second, 49, fixed.data()), 1);
  EXPECT_EQ(fixed, changed);
  // The 49 bytes would run 39 past the end of the file, so the write is refused.
  EXPECT_EQ(WriteFixedAt(file(), static_cast<int32_t>(FileSize()) - 10, 49, changed.data()), -1);
}

TEST_F(ChainListTest, FailedWritesLeaveTheChainAsItWas) {
  FailingFile failing(file());
  ChainList list(kAppointmentKind);
  list.Setup(failing);
  int32_t head = -1;
  ASSERT_EQ(list.Insert(&head, AppointmentAt(9, 0, 1).data(), "a", InsertMode::kRefuseEqual), 1);
  const int64_t size = FileSize();
  const int32_t old_head = head;
  // The new record's own write fails. The head stays unchanged and the file keeps its size.
  failing.set_writes_left(0);
  EXPECT_EQ(list.Insert(&head, AppointmentAt(8, 0, 1).data(), "b", InsertMode::kRefuseEqual), -1);
  EXPECT_EQ(head, old_head);
  EXPECT_EQ(FileSize(), size);
  failing.set_writes_left(-1);
  EXPECT_EQ(Walk(list, head).size(), 1u);
  // The chain's next pointer cannot be written after the record was: the new
  // record stays unreachable, the chain as it was.
  failing.set_writes_left(1);
  EXPECT_EQ(list.Insert(&head, AppointmentAt(10, 0, 1).data(), "c", InsertMode::kRefuseEqual), -1);
  failing.set_writes_left(-1);
  EXPECT_EQ(Walk(list, head).size(), 1u);

  // A list that was never given a file by Setup fails every operation with -1.
  ChainList closed(kAppointmentKind);
  EXPECT_EQ(closed.Insert(&head, AppointmentAt(11, 0, 1).data(), "d", InsertMode::kRefuseEqual),
            -1);
  EXPECT_EQ(closed.ReadFirst(head, nullptr, nullptr), -1);
}

}  // namespace
}  // namespace tarvok
