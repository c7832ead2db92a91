/*
 * Tests HighestIdInChains on an empty store, then on records chained into two slots, then with one
 * chain head aimed where no record can be.
 */
#include "daystore/highest_id.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/coding.h"
#include "daystore/chain_list.h"
#include "testing/module_layouts.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

TEST(HighestIdInChainsTest, TheHighestIdOfEveryChainAndNoneAtDamage) {
  TempDir dir;
  ScriptedHost host;
  DayDirectory directory;
  ASSERT_EQ(directory.Open(LocalFileSystem(), dir.File("organiz.fl"), host), 1);
  // A new store holds no records, so the result is -1 rather than nullopt.
  EXPECT_EQ(HighestIdInChains(directory, kTodoDayKind, 0), -1);
  ChainList list(kTodoDayKind);
  list.Setup(*directory.file());
  // Ids 5 and 12 share slot 10's chain and 9 sits in slot 900, so the expected 12 has to be found
  // across chains.
  for (auto [slot, id] : {std::pair{10, 5}, {10, 12}, {900, 9}}) {
    DaySlot day_slot;
    ASSERT_EQ(directory.ReadSlot(slot, &day_slot), 1);
    std::vector<uint8_t> fixed(kTodoDayKind.fixed_size, 0);
    EncodeInt32(fixed.data(), id);
    ASSERT_EQ(list.Insert(&day_slot.todo_day_head, fixed.data(), "", InsertMode::kKeepEqual), 1);
    ASSERT_EQ(directory.WriteSlot(slot, day_slot), 1);
  }
  EXPECT_EQ(HighestIdInChains(directory, kTodoDayKind, 0), 12);

  // A chain that ends at damage leaves the highest unknown.
  DaySlot day_slot;
  ASSERT_EQ(directory.ReadSlot(900, &day_slot), 1);
  // The head now names the file's end, where no record can be read, so slot 900's walk ends at
  // damage.
  day_slot.todo_day_head = static_cast<int32_t>(directory.file()->Size());
  ASSERT_EQ(directory.WriteSlot(900, day_slot), 1);
  EXPECT_EQ(HighestIdInChains(directory, kTodoDayKind, 0), std::nullopt);
}

}  // namespace
}  // namespace tarvok
