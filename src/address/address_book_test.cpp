/*
 * Exercises the address book through a fixture that supplies the book, its open keyed file, a
 * workspace with the id pool, a host that records message ids, and a file system that can make
 * writes to a named file fail. Entries are added with the fixture's Add, which takes a type value
 * and the leading field texts. The tests check the 933-byte stored record, paging in sixes under
 * type filters, case-blind key lookup, and changes that are written in place or moved within an
 * index. They also check deletion with id reuse, the export lines, and that failed writes leave
 * both the files and the open-file check as they were.
 */
#include "address/address_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address/address_check.h"
#include "address/address_export.h"
#include "common/coding.h"
#include "common/string_ids.h"
#include "testing/address_testing.h"

namespace tarvok {
namespace {

class AddressBookTest : public AddressFixture {};

TEST_F(AddressBookTest, StoredEntryBytesSitAtTheirOffsets) {
  Add(1, {"Smith", "555-1234", "1 Main St", "likes tea"});
  AddressEntry shown = book_.page().at(0);
  shown.picture = "/pictures/smith.bmp";
  // UpdateInPlace stores the picture path without touching any key. The file's size then equals
  // one record's, so the entry's bytes start at offset 0.
  ASSERT_EQ(book_.UpdateInPlace(shown), kOk);

  std::string bytes = FileBytes("adress.fl");
  // Offsets are 0 record number, 4 id, 8 type byte, 9 link count and 13 the 120-byte picture path.
  // The 80-byte fields follow from 133, so the four given fields end at 133 + 4*80 = 453, and
  // fields 4..9 fill the zero bytes from 453 to 932.
  ASSERT_EQ(bytes.size(), 933u);
  const auto* raw = reinterpret_cast<const uint8_t*>(bytes.data());
  EXPECT_EQ(DecodeInt32(raw + 0), 1);  // its own RecordNumber
  EXPECT_EQ(DecodeInt32(raw + 4), shown.id);
  EXPECT_GE(shown.id, 0);
  EXPECT_EQ(raw[8], 1);                 // type "Friends"
  EXPECT_EQ(DecodeInt32(raw + 9), -1);  // no links
  EXPECT_EQ(DecodeText(raw + 13, 120), "/pictures/smith.bmp");
  EXPECT_EQ(DecodeText(raw + 133, 80), "Smith");
  EXPECT_EQ(DecodeText(raw + 213, 80), "555-1234");
  EXPECT_EQ(DecodeText(raw + 293, 80), "1 Main St");
  EXPECT_EQ(DecodeText(raw + 373, 80), "likes tea");
  for (size_t i = 453; i < 933; ++i) ASSERT_EQ(raw[i], 0) << i;  // unused fields
}

// The type-1 filter hides the type-2 entry "bb". Seven names inserted out of order sort into a
// page of a..f and a second page holding only g. NextPage and PrevPage return false at either end,
// and more_before and more_after report whether a page lies on each side.
TEST_F(AddressBookTest, PagesOfSixWithTheFlags) {
  // Seven Friends and one Business entry in between, inserted out of order.
  for (const char* name : {"g", "c", "a", "e", "b", "f", "d"}) Add(1, {name});
  Add(2, {"bb"});
  ASSERT_TRUE(book_.SetTypeFilter(1));
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_FALSE(book_.more_before());
  EXPECT_TRUE(book_.more_after());
  EXPECT_FALSE(book_.PrevPage());

  ASSERT_TRUE(book_.NextPage());
  EXPECT_EQ(PageNames(), std::vector<std::string>{"g"});
  EXPECT_TRUE(book_.more_before());
  EXPECT_FALSE(book_.more_after());
  EXPECT_FALSE(book_.NextPage());

  ASSERT_TRUE(book_.PrevPage());
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_FALSE(book_.more_before());
  EXPECT_TRUE(book_.more_after());

  // "All" sees the Business entry among them.
  ASSERT_TRUE(book_.SetTypeFilter(kTypeValueAll));
  // Under All the eight entries page as six and then two, with "bb" sorting right after "b".
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"a", "b", "bb", "c", "d", "e"}));
  ASSERT_TRUE(book_.NextPage());
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"f", "g"}));
}

TEST_F(AddressBookTest, GoToKeyIgnoresCaseAndFailsPastTheLast) {
  for (const char* name : {"Adams", "SMITH", "Smithers", "Brown", "Young"}) Add(1, {name});
  // "smi" matches SMITH regardless of case, and the page starts there, so only three entries
  // remain on it. PrevPage then shows all five from the start.
  ASSERT_TRUE(book_.GoToKey("smi"));
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"SMITH", "Smithers", "Young"}));
  EXPECT_TRUE(book_.more_before());
  EXPECT_FALSE(book_.more_after());
  ASSERT_TRUE(book_.PrevPage());
  EXPECT_EQ(PageNames(),
            (std::vector<std::string>{"Adams", "Brown", "SMITH", "Smithers", "Young"}));

  // A key after every stored name fails and leaves the current page in place.
  EXPECT_FALSE(book_.GoToKey("zzz"));
  EXPECT_EQ(PageNames().size(), 5u);  // the page stays

  // Sorting by the second field.
  ASSERT_TRUE(book_.SetSortIndex(kSortSecondField));
  EXPECT_EQ(book_.page().size(), 5u);
}

TEST_F(AddressBookTest, ChangeWritesInPlaceOrMovesTheEntry) {
  Add(1, {"Baker", "1", "x"});
  Add(1, {"Cole", "2", "y"});
  Add(1, {"Dunn", "3", "z"});
  AddressEntry cole = book_.page().at(1);

  // Fields 3..9 only: written in place, every index unchanged.
  std::string indexes_before =
      FileBytes("adress.i2") + FileBytes("adress.i3") + FileBytes("adress.i4");
  // Only field 3 changes, and no index keys it, so the three text index files must stay
  // byte-for-byte the same.
  AddressEntry changed = cole;
  changed.fields[3] = "new note";
  ASSERT_EQ(book_.ChangeEntry(cole, changed), kOk);
  EXPECT_EQ(FileBytes("adress.i2") + FileBytes("adress.i3") + FileBytes("adress.i4"),
            indexes_before);
  EXPECT_EQ(book_.page().at(1).fields[3], "new note");

  // Field 0: the entry moves in index 2, keeping its id and RecordNumber.
  changed.fields[0] = "Avery";
  // Changing field 0 moves the entry to the front of the first-field order. Its id, its record
  // number and the earlier note all survive, and the host shows no message.
  ASSERT_EQ(book_.ChangeEntry(book_.page().at(1), changed), kOk);
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Avery", "Baker", "Dunn"}));
  EXPECT_EQ(book_.page().at(0).id, cole.id);
  EXPECT_EQ(book_.page().at(0).record_number, cole.record_number);
  EXPECT_EQ(book_.page().at(0).fields[3], "new note");
  EXPECT_TRUE(host_.message_ids().empty());
}

TEST_F(AddressBookTest, DeleteGivesTheIdBackAndTheCheckStaysClean) {
  AddressEntry a = Add(1, {"Ames"});
  Add(1, {"Bell"});
  // After Ames is deleted, the next insert takes back both its id and its record number, and the
  // check of the open file stays empty.
  ASSERT_EQ(book_.DeleteEntry(book_.page().at(0)), kOk);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Bell"});
  AddressEntry c = Add(1, {"Cole"});
  EXPECT_EQ(c.id, a.id);  // the released id is taken again
  EXPECT_EQ(c.record_number, a.record_number);

  std::vector<std::string> problems;
  address_.CheckOpen(&problems);
  // The streamed problems.front() is evaluated only when the expectation fails, and the vector is
  // then non-empty.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AddressBookTest, CheckFindsAMissingTypeAndAReleasedId) {
  AddressEntry a = Add(1, {"Ames"});
  // Damage by hand: the entry claims type 5 (a free slot) and its id is
  // released to the pool as well.
  AddressEntry damaged = book_.page().at(0);
  damaged.type = 5;
  AddressRecordBytes bytes = Encode(damaged);
  // The record is rewritten straight through the keyed file, bypassing the book, and its id is
  // also pushed onto the pool.
  ASSERT_EQ(address_.file().WriteRecord(bytes.data(), damaged.record_number), 0);
  ASSERT_EQ(workspace_.id_pool().ReleaseId(a.id), 1);
  std::vector<std::string> problems;
  address_.CheckOpen(&problems);
  // The check reports exactly two lines, in this order: the type problem first, then the released
  // id.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("type 5"), std::string::npos);
  EXPECT_NE(problems[1].find("released"), std::string::npos);
}

TEST_F(AddressBookTest, InsertIsRefusedUnderAllAndAFailedWriteKeepsTheOld) {
  ASSERT_TRUE(book_.SetTypeFilter(kTypeValueAll));
  AddressEntry entry;
  entry.fields[0] = "x";
  // Under All no new entry is accepted, so InsertEntry fails before anything is written.
  EXPECT_EQ(book_.InsertEntry(&entry), kFail);

  Add(1, {"Ames", "1"});
  AddressEntry old = book_.page().at(0);
  // A change whose keys move, to an entry that is not the stored one (its id
  // differs), is refused with 1004 and nothing changes.
  AddressEntry stranger = old;
  stranger.id = old.id + 100;
  AddressEntry changed = old;
  changed.fields[0] = "Zed";
  // A change that moves the keys, given an old entry whose id does not match the stored one, fails
  // with the replace message and leaves the page unchanged.
  EXPECT_EQ(book_.ChangeEntry(stranger, changed), kFail);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrAddressReplaceFailed});
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Ames"});
}

TEST_F(AddressBookTest, DataLinesFollowTheTypesFields) {
  // The type-2 entry is read with the Business type, whose slot is 1, so all seven of its field
  // names apply.
  Add(2, {"Acme", "555", "Road 1", "", "Acme Ltd", "", "call \"early\""});
  TypeRecord business;
  ASSERT_EQ(address_.types().GetType(1, &business), kOk);
  std::vector<std::string> all = AddressFieldNames(business);
  ASSERT_EQ(all.size(), 7u);
  // With every field chosen, each text is wrapped in quotes, and the quotes inside "call early"
  // stay as they are.
  EXPECT_EQ(AddressDataLine(business, book_.page().at(0), all, ',', '"'),
            "\"Acme\",\"555\",\"Road 1\",\"\",\"Acme Ltd\",\"\",\"call \"early\"\"\r\n");
  // With quote N and the chosen order Note:, Name:, the output still follows the type's order: the
  // Name text, then the Note text, joined by ';'.
  EXPECT_EQ(AddressDataLine(business, book_.page().at(0), {"Note:", "Name:"}, ';', 'N'),
            "Acme;call \"early\"\r\n");
  EXPECT_EQ(AddressDataLine(business, book_.page().at(0), {}, ',', '"'), "");
  // The header likewise follows the type's order, and choosing nothing gives an empty string
  // rather than a bare CR LF.
  EXPECT_EQ(AddressHeaderLine(business, {"Telephone no.:", "Name:"}, ',', '"'),
            "\"Name:\",\"Telephone no.:\"\r\n");
}

TEST_F(AddressBookTest, FailedWritesLeaveTheStoredEntriesAsTheyWere) {
  Add(1, {"Ames", "1", "a", "note"});
  AddressEntry old = book_.page().at(0);
  std::string before = FileBytes("adress.fl");
  host_.ClearMessages();

  // A change in place whose write is cut short.
  AddressEntry changed = old;
  changed.fields[3] = "other note";
  // Before each of the four operations FailWrite makes writes to adress.fl fail. After each one
  // the file must keep the bytes it had before.
  fs_.FailWrite("adress.fl");
  EXPECT_EQ(book_.ChangeEntry(old, changed), kFail);
  EXPECT_EQ(FileBytes("adress.fl"), before);

  // A change that moves the keys, whose new record cannot be written.
  changed.fields[0] = "Zed";
  fs_.FailWrite("adress.fl");
  EXPECT_EQ(book_.ChangeEntry(old, changed), kFail);
  EXPECT_EQ(FileBytes("adress.fl"), before);

  // A picture path that cannot be written.
  AddressEntry pictured = old;
  pictured.picture = "/p.bmp";
  fs_.FailWrite("adress.fl");
  EXPECT_EQ(book_.UpdateInPlace(pictured), kFail);
  EXPECT_EQ(FileBytes("adress.fl"), before);

  // A new entry that cannot be stored: nothing stored, its id back in the pool.
  fs_.FailWrite("adress.fl");
  AddressEntry added;
  added.fields[0] = "Bell";
  EXPECT_EQ(book_.InsertEntry(&added), kFail);
  // Only three messages appear: two for the failed changes and one for the failed insert. The
  // failed picture update raises none.
  EXPECT_EQ(host_.message_ids(),
            (std::vector<int>{kStrAddressReplaceFailed, kStrAddressReplaceFailed,
                              kStrAddressInsertFailed}));
  book_.FirstPage();
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Ames"});
  EXPECT_EQ(book_.page().at(0).fields[3], "note");
  AddressEntry next = Add(1, {"Cole"});
  // The failed insert's id went back to the pool, so Cole gets the id right after Ames's.
  EXPECT_EQ(next.id, old.id + 1);
  std::vector<std::string> problems;
  address_.CheckOpen(&problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(AddressBookTest, AFailedDeleteRepairsTheIndexesAndDeletes) {
  Add(1, {"Ames"});
  Add(1, {"Bell"});
  // The index of the first field fails its write mid-delete.
  fs_.FailWrite("adress.i2");
  // Even with the first-field index failing mid-delete, DeleteEntry returns kOk. The entry is
  // gone, the host's wait depth is back to zero and the check finds nothing.
  ASSERT_EQ(book_.DeleteEntry(book_.page().at(0)), kOk);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Bell"});
  EXPECT_EQ(host_.wait_depth(), 0);
  std::vector<std::string> problems;
  address_.CheckOpen(&problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
}  // namespace tarvok
