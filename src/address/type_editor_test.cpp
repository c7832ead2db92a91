/*
 * Tests TypeEditor on the fresh workspace of AddressFixture, which starts with the types Friends
 * and Business and 25 pool names. host_ records every message id and answers each question with
 * the value queued by AnswerNext. The tests cover the six-type limit with exact name comparison,
 * the ten-field limit with its fixed first three fields, deletion of one type's entries only, and
 * pool edits. A failed write is shown to leave both the file and the table in memory unchanged.
 */
#include "address/type_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/string_ids.h"
#include "testing/address_testing.h"

namespace tarvok {
namespace {

using Names = std::vector<std::string>;

class TypeEditorTest : public AddressFixture {};

TEST_F(TypeEditorTest, FreshWorkspaceHasTwoTypesAndTwentyFivePoolNames) {
  EXPECT_EQ(editor_.TypeNames(), (Names{"Friends", "Business"}));
  Names pool = editor_.PoolNames();
  ASSERT_EQ(pool.size(), 25u);
  EXPECT_EQ(pool.front(), "Company:");
  EXPECT_EQ(pool.back(), "Note:");
  // Business starts with seven fields.
  EXPECT_EQ(editor_.FieldNames("Business").size(), 7u);
}

TEST_F(TypeEditorTest, SixTypesAtMostAndNamesComparedExactly) {
  // "Friends" is taken, but "friends" differs in case and is accepted. Four additions fill all six
  // slots, so "Seventh" is refused. The message list shows exactly these two refusals, in this
  // order.
  EXPECT_EQ(editor_.AddType("Friends"), TypeEdit::kRefused);
  EXPECT_EQ(editor_.AddType("friends"), TypeEdit::kDone);  // case makes it another type
  EXPECT_EQ(editor_.AddType("Club"), TypeEdit::kDone);
  EXPECT_EQ(editor_.AddType("Family"), TypeEdit::kDone);
  EXPECT_EQ(editor_.AddType("Suppliers with a long name"), TypeEdit::kDone);
  EXPECT_EQ(editor_.AddType("Seventh"), TypeEdit::kRefused);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrTypeExists, kStrNoMoreTypes}));
  EXPECT_EQ(editor_.TypeNames(),
            (Names{"Friends", "Business", "friends", "Club", "Family", "Suppliers with a lo"}));
  EXPECT_EQ(editor_.FieldNames("Club"), (Names{"Name:", "Telephone no.:", "Address:"}));

  // Deleting a type frees its slot for the next one.
  host_.AnswerNext(true);
  // Club sat in slot 3, so Team takes slot 3 and appears fourth in slot order.
  EXPECT_EQ(editor_.DeleteType("Club"), TypeEdit::kDone);
  EXPECT_EQ(editor_.AddType("Team"), TypeEdit::kDone);
  EXPECT_EQ(editor_.TypeNames()[3], "Team");
}

TEST_F(TypeEditorTest, TenFieldsTheFirstThreeFixed) {
  // Club starts with its three fixed fields; adding seven more fills all ten.
  ASSERT_EQ(editor_.AddType("Club"), TypeEdit::kDone);
  for (const char* field : {"Company:", "Position:", "Department:", "Business tel:",
                            "Registration:", "Pager:", "Town:"}) {
    ASSERT_EQ(editor_.AddField("Club", field), TypeEdit::kDone) << field;
  }
  EXPECT_EQ(editor_.FieldNames("Club").size(), 10u);
  EXPECT_EQ(editor_.AddField("Club", "Country:"), TypeEdit::kRefused);
  // A name outside the pool returns kUnknown without a message, which is why the message list
  // below holds only four ids.
  EXPECT_EQ(editor_.AddField("Club", "Nonsense:"), TypeEdit::kUnknown);
  for (const char* fixed : {"Name:", "Telephone no.:", "Address:"}) {
    EXPECT_EQ(editor_.RemoveField("Club", fixed), TypeEdit::kRefused);
  }
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrNoMoreFields, kStrFirstThreeFields,
                                                   kStrFirstThreeFields, kStrFirstThreeFields}));
  // Removing position 3 moves the later fields up.
  ASSERT_EQ(editor_.RemoveField("Club", "Company:"), TypeEdit::kDone);
  EXPECT_EQ(editor_.FieldNames("Club"),
            (Names{"Name:", "Telephone no.:", "Address:", "Position:", "Department:",
                   "Business tel:", "Registration:", "Pager:", "Town:"}));
  EXPECT_EQ(editor_.AddField("Club", "Town:"), TypeEdit::kRefused);
  EXPECT_EQ(host_.message_ids().back(), kStrFieldExists);

  // While the type has entries its fields stay as they are.
  book_.SetTypeFilter(book_.FindType("Club") + 1);
  // The filter is set to Club's type value, its slot plus one, before the insert, so that Club
  // then has an entry.
  AddressEntry entry;
  entry.fields[0] = "Member";
  ASSERT_EQ(book_.InsertEntry(&entry), kOk);
  EXPECT_FALSE(editor_.FieldsEditable("Club"));
  EXPECT_EQ(editor_.AddField("Club", "Country:"), TypeEdit::kHasEntries);
  EXPECT_EQ(editor_.RemoveField("Club", "Town:"), TypeEdit::kHasEntries);
}

TEST_F(TypeEditorTest, DeletingATypeRemovesItsEntriesOnly) {
  // Type value 1 is Friends, in slot 0.
  Add(1, {"Friend A"});
  Add(1, {"Friend B"});
  Add(2, {"Firm"});
  // Answering No leaves all three entries.
  host_.AnswerNext(false);
  EXPECT_EQ(editor_.DeleteType("Friends"), TypeEdit::kRefused);
  EXPECT_EQ(book_.Entries(kTypeValueAll, kSortFirstField).size(), 3u);

  host_.AnswerNext(true);
  ASSERT_EQ(editor_.DeleteType("Friends"), TypeEdit::kDone);
  EXPECT_EQ(editor_.TypeNames(), Names{"Business"});
  std::vector<AddressEntry> left = book_.Entries(kTypeValueAll, kSortFirstField);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].fields[0], "Firm");
  TypeRecord freed;
  ASSERT_EQ(address_.types().GetType(0, &freed), kOk);
  // Slot 0, once freed, holds state -1, the deleted mark, and fields of the "other" mark sized 80.
  // The open check then finds nothing wrong with the book.
  EXPECT_EQ(freed.slot_state, -1);
  EXPECT_EQ(freed.type_mark, kTypeMarkDeleted);
  EXPECT_EQ(freed.fields[0].mark, kFieldMarkOther);
  EXPECT_EQ(freed.fields[0].size, 80);
  std::vector<std::string> problems;
  address_.CheckOpen(&problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TypeEditorTest, PoolNamesComeAndGoAndAFailedTypeWriteChangesNothing) {
  EXPECT_EQ(editor_.AddPoolName("Hobby: and a long tail"), TypeEdit::kDone);
  EXPECT_EQ(editor_.PoolNames().back(), "Hobby: and a lon");  // 16 characters
  EXPECT_EQ(editor_.AddPoolName(""), TypeEdit::kRefused);
  host_.AnswerNext(true);
  EXPECT_EQ(editor_.RemovePoolName("Company:"), TypeEdit::kDone);
  // After one name was added and one removed, the pool holds 25 names again.
  EXPECT_EQ(editor_.PoolNames().size(), 25u);
  EXPECT_EQ(editor_.PoolNames().front(), "Position:");
  // The freed slot is the next one used.
  EXPECT_EQ(editor_.AddPoolName("Web:"), TypeEdit::kDone);
  EXPECT_EQ(editor_.PoolNames().front(), "Web:");

  std::string before = FileBytes("adress.op");
  // The failed write must leave both the file's bytes and the table in memory as they were before
  // AddType.
  fs_.FailWrite("adress.op");
  EXPECT_EQ(editor_.AddType("Club"), TypeEdit::kWriteFailed);
  EXPECT_EQ(FileBytes("adress.op"), before);
  EXPECT_EQ(editor_.TypeNames(), (Names{"Friends", "Business"}));
}

}  // namespace
}  // namespace tarvok
