/*
 * Builds a store with three appointments, then damages it. Cutting the last byte leaves the final
 * record's text past the end of the file. Open must then give a read-only store with message 8004
 * that still reads the sound chains and accepts no writes. FindCutTail is also checked on its own,
 * on the sound store and with a head set past the end.
 */
#include "daystore/day_store_damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "daystore/record_kind.h"
#include "testing/file_bytes.h"
#include "testing/module_layouts.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

// Two appointments on day 100, one on day 200: the last record written is
// the one a cut tail damages.
class DayStoreDamageTest : public ::testing::Test {
 protected:
  // Each insert changes only the local copy of the head, so the slot is written back after it; the
  // hour in the first fixed byte keys the record.
  void SetUp() override {
    DayDirectory directory;
    ASSERT_EQ(directory.Open(LocalFileSystem(), path_, host_, AllRecordKinds()), 1);
    ChainList list(kAppointmentKind);
    list.Setup(*directory.file());
    for (auto [slot, hour, text] :
         {std::tuple{100, 9, "first"}, {100, 10, "second"}, {200, 8, "last"}}) {
      DaySlot day_slot;
      ASSERT_EQ(directory.ReadSlot(slot, &day_slot), 1);
      std::vector<uint8_t> fixed(kAppointmentKind.fixed_size, 0);
      fixed[0] = static_cast<uint8_t>(hour);
      ASSERT_EQ(
          list.Insert(&day_slot.appointment_head, fixed.data(), text, InsertMode::kRefuseEqual), 1);
      ASSERT_EQ(directory.WriteSlot(slot, day_slot), 1);
    }
  }

  TempDir dir_;
  std::string path_ = dir_.File("organiz.fl");
  ScriptedHost host_;
};

TEST_F(DayStoreDamageTest, ACutTailOpensReadOnlyAndNothingIsAppendedOverIt) {
  std::string whole = FileBytes(path_);
  // Dropping one byte cuts the text of "last", the record appended last, on day 200.
  WriteFileBytes(path_, whole.substr(0, whole.size() - 1));
  const std::string cut = FileBytes(path_);

  // A fresh host, so message_ids holds only what this open reported.
  ScriptedHost host;
  DayDirectory directory;
  ASSERT_EQ(directory.Open(LocalFileSystem(), path_, host, AllRecordKinds()), 1);
  EXPECT_TRUE(directory.read_only());
  EXPECT_NE(directory.damage().find("runs past the end"), std::string::npos) << directory.damage();
  EXPECT_EQ(host.message_ids(), std::vector<int>{8004});

  // The sound day reads whole; the damaged one says its walk hit damage.
  ChainList list(kAppointmentKind);
  list.Setup(*directory.file());
  DaySlot slot;
  ASSERT_EQ(directory.ReadSlot(100, &slot), 1);
  std::string text;
  ASSERT_EQ(list.ReadFirst(slot.appointment_head, nullptr, &text), 1);
  ASSERT_EQ(list.ReadNext(nullptr, &text), 1);
  // -1 at the end of the chain; walk_hit_damage staying false tells this plain end apart from
  // damage.
  EXPECT_EQ(list.ReadNext(nullptr, &text), -1);
  EXPECT_FALSE(list.walk_hit_damage());
  ASSERT_EQ(directory.ReadSlot(200, &slot), 1);
  EXPECT_EQ(list.ReadFirst(slot.appointment_head, nullptr, &text), -1);
  EXPECT_TRUE(list.walk_hit_damage());

  // Another day takes nothing: the file stays as the cut left it.
  ASSERT_EQ(directory.ReadSlot(300, &slot), 1);
  std::vector<uint8_t> fixed(kAppointmentKind.fixed_size, 0);
  // The store is read-only, so neither the insert nor the slot write takes effect and the file
  // keeps its cut bytes.
  EXPECT_EQ(list.Insert(&slot.appointment_head, fixed.data(), "new", InsertMode::kRefuseEqual), -1);
  EXPECT_EQ(directory.WriteSlot(300, slot), -1);
  directory.Close();
  EXPECT_EQ(FileBytes(path_), cut);
}

TEST_F(DayStoreDamageTest, ASoundStoreAndAHeadPastTheEndAreTold) {
  DayDirectory directory;
  // TryOpen skips the damage check, so the store stays writable and FindCutTail is called by hand.
  ASSERT_EQ(directory.TryOpen(LocalFileSystem(), path_), DayDirectory::Status::kOk);
  EXPECT_EQ(FindCutTail(directory, AllRecordKinds()), std::nullopt);
  DaySlot slot;
  ASSERT_EQ(directory.ReadSlot(5, &slot), 1);
  // A head equal to the file's size leaves no room for a record header, so the walk must report
  // it.
  slot.todo_day_head = static_cast<int32_t>(directory.file()->Size());
  ASSERT_EQ(directory.WriteSlot(5, slot), 1);
  std::optional<std::string> damage = FindCutTail(directory, AllRecordKinds());
  ASSERT_TRUE(damage.has_value());
  EXPECT_NE(damage->find("outside the file"), std::string::npos) << *damage;
}

}  // namespace
}  // namespace tarvok
