/*
 * Tests TypeTable against real files in a temporary directory. It checks the default image a
 * missing file is created with, both byte by byte at the stored offsets and through decoded
 * records. It also sends one changed slot through the file into a second table, checks the slot
 * bounds, and checks the failures for a short file and for a path whose directory does not exist.
 */
#include "address/type_table.h"

#include <gtest/gtest.h>

#include <string>

#include "common/coding.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "testing/file_bytes.h"
#include "testing/scripted_host.h"
#include "testing/temp_dir.h"

namespace tarvok {
namespace {

TEST(TypeTableTest, NewTableHoldsFriendsBusinessAndFourFreeSlots) {
  TempDir dir;
  ScriptedHost host;
  // Passing a host lets the end of the test confirm that no message was shown on success.
  TypeTable table(LocalFileSystem(), &host);
  ASSERT_EQ(table.Load(dir.File("adress.op")), kOk);
  std::string bytes = FileBytes(dir.File("adress.op"));
  // Six records of 245 bytes each: a fresh file holds exactly the table.
  ASSERT_EQ(bytes.size(), 1470u);
  const auto* raw = reinterpret_cast<const uint8_t*>(bytes.data());

  // Slot 0 by its stored offsets.
  EXPECT_EQ(DecodeInt32(raw + 0), 0);
  // Offset 4 is the type mark: 1 for Friends.
  EXPECT_EQ(raw[4], 1);
  EXPECT_EQ(DecodeText(raw + 5, 20), "Friends");
  EXPECT_EQ(raw[25], 1);                         // field 0 mark
  EXPECT_EQ(DecodeText(raw + 26, 20), "Name:");  // field 0 name
  EXPECT_EQ(raw[46], 25);                        // field 0 size
  // Field 1 starts at 25 + 22 = 47, so its name begins at 48 and its size byte is at 47 + 21 = 68.
  EXPECT_EQ(DecodeText(raw + 25 + 22 + 1, 20), "Telephone no.:");
  EXPECT_EQ(raw[25 + 22 + 21], 20);
  // Field 4 lies past Friends' four fields, so it holds the filler values: mark 255 and size 80.
  EXPECT_EQ(raw[25 + 4 * 22], 255);  // field 4: unused
  EXPECT_EQ(raw[25 + 4 * 22 + 21], 80);

  struct Expected {
    int32_t state;
    uint8_t mark;
    const char* name;
    std::vector<std::string> fields;
  } expected[] = {
      {0, 1, "Friends", {"Name:", "Telephone no.:", "Address:", "Note:"}},
      {1,
       2,
       "Business",
       {"Name:", "Telephone no.:", "Address:", "Co-operation:", "Company:", "Pager:", "Note:"}},
      {-1, 0, "", {}},
      {-1, 0, "", {}},
      {-1, 0, "", {}},
      {-1, 0, "", {}},
  };
  for (int slot = 0; slot < kTypeSlots; ++slot) {
    TypeRecord type;
    ASSERT_EQ(table.GetType(slot, &type), kOk);
    EXPECT_EQ(type.slot_state, expected[slot].state) << slot;
    EXPECT_EQ(type.type_mark, expected[slot].mark) << slot;
    EXPECT_EQ(type.name, expected[slot].name) << slot;
    ASSERT_EQ(type.FieldCount(), static_cast<int>(expected[slot].fields.size())) << slot;
    for (int i = 0; i < type.FieldCount(); ++i) {
      EXPECT_EQ(type.fields[i].name, expected[slot].fields[i]);
      EXPECT_EQ(type.fields[i].mark, 1);
    }
    if (slot >= 2) {  // never used: every field slot marked 1 with size 0
      EXPECT_EQ(type.fields[9].mark, 1);
      EXPECT_EQ(type.fields[9].size, 0);
    }
  }
  EXPECT_TRUE(host.message_ids().empty());
}

TEST(TypeTableTest, PutTypeRewritesTheWholeFile) {
  TempDir dir;
  std::string path = dir.File("adress.op");
  TypeTable table(LocalFileSystem(), nullptr);
  ASSERT_EQ(table.Load(path), kOk);
  TypeRecord type;
  ASSERT_EQ(table.GetType(2, &type), kOk);
  // Claiming a free slot means storing the slot's own index as its state.
  type.slot_state = 2;
  type.type_mark = kTypeMarkUser;
  // 33 bytes, longer than the 20-byte name area, to check how the name is cut.
  type.name = "A name longer than nineteen bytes";
  ASSERT_EQ(table.PutType(2, type), kOk);

  TypeTable again(LocalFileSystem(), nullptr);
  ASSERT_EQ(again.Load(path), kOk);
  // The reloaded image must equal the in-memory one byte for byte, which shows that the file holds
  // the whole table.
  EXPECT_EQ(again.bytes(), table.bytes());
  ASSERT_EQ(again.GetType(2, &type), kOk);
  EXPECT_EQ(type.slot_state, 2);
  EXPECT_EQ(type.name, "A name longer than ");  // 19 bytes and the terminator

  uint8_t buffer[kTypeRecordSize];
  // Slots 6 and -1 lie outside 0..5.
  EXPECT_EQ(table.GetType(6, buffer), kFail);
  EXPECT_EQ(table.GetType(-1, buffer), kFail);
  EXPECT_EQ(table.PutType(6, buffer), kFail);
}

TEST(TypeTableTest, DamagedOrUncreatableFilesFailAndStayAsTheyWere) {
  TempDir dir;
  std::string path = dir.File("adress.op");
  {
    // Five bytes, far short of the 1470 that a load reads.
    OpenResult f =
        LocalFileSystem().Open(path, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
    ASSERT_TRUE(f.file->WriteAt(0, "short", 5));
  }
  TypeTable table(LocalFileSystem(), nullptr);
  EXPECT_EQ(table.Load(path), kFail);
  // The failed load must leave the file unchanged and must not repair it.
  EXPECT_EQ(FileBytes(path), "short");
  EXPECT_EQ(table.bytes(), TypeTable::DefaultBytes());

  ScriptedHost host;
  TypeTable nowhere(LocalFileSystem(), &host);
  // The file cannot be created because its directory does not exist, so Load fails and reports the
  // one message.
  EXPECT_EQ(nowhere.Load(dir.File("missing/adress.op")), kFail);
  EXPECT_EQ(host.message_ids(), std::vector<int>{kStrCreateDatabaseFailed});
}

}  // namespace
}  // namespace tarvok
