// The folder and text operations with their messages, and what a failed
// store leaves behind.
#include "notes/notes_service.h"

#include <string>
#include <vector>

#include "common/coding.h"
#include "common/string_ids.h"
#include "testing/notes_testing.h"

namespace tarvok {
namespace {

using NotesServiceTest = NotesFixture;
using Ids = std::vector<int>;
using Names = std::vector<std::string>;

TEST_F(NotesServiceTest, FolderNamesAreCheckedAndTenIsTheMost) {
  EXPECT_EQ(service_.AddFolder(""), NoteOutcome::kRetry);
  EXPECT_EQ(service_.AddFolder("Daily"), NoteOutcome::kRetry);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrFolderNameEmpty, kStrFolderExists}));
  host_.ClearMessages();
  for (int i = 0; i < 7; ++i) {
    int folder = -1;
    ASSERT_EQ(service_.AddFolder("F" + std::to_string(i), &folder), NoteOutcome::kDone);
    EXPECT_EQ(folder, 3 + i);
  }
  EXPECT_EQ(service_.current_folder(), 0);  // a new folder does not become current
  EXPECT_EQ(service_.AddFolder("Eleventh"), NoteOutcome::kRefused);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrMaxFolders}));
  EXPECT_EQ(service_.folders().Find("Eleventh"), -1);

  // Renaming keeps folders apart: not empty, not another folder's name.
  EXPECT_EQ(service_.RenameFolder(1, "Daily"), NoteOutcome::kRetry);
  EXPECT_EQ(service_.RenameFolder(1, ""), NoteOutcome::kRetry);
  EXPECT_EQ(service_.RenameFolder(1, "Work"), NoteOutcome::kDone);
  NotesService reread(store_, workspace_.id_pool(), fs_, dir_.File("notes.tem"), host_);
  ASSERT_EQ(reread.LoadFolders(), 1);
  EXPECT_EQ(reread.folders().Find("Work"), 1);
  EXPECT_EQ(reread.folders().Find("F6"), 9);
}

TEST_F(NotesServiceTest, DeletingAFolderDeletesItsTextsAndReleasesTheirIds) {
  ASSERT_EQ(service_.AddText(0, "a", "one"), NoteOutcome::kDone);    // id 0
  ASSERT_EQ(service_.AddText(1, "b", "two"), NoteOutcome::kDone);    // id 1
  ASSERT_EQ(service_.AddText(0, "c", "three"), NoteOutcome::kDone);  // id 2

  host_.AnswerNext(false);
  EXPECT_EQ(service_.DeleteFolder(0), NoteOutcome::kRefused);
  EXPECT_EQ(Titles(0), (Names{"a", "c"}));

  host_.AnswerNext(true);
  ASSERT_EQ(service_.DeleteFolder(0), NoteOutcome::kDone);
  EXPECT_TRUE(Titles(0).empty());
  EXPECT_FALSE(service_.folders().entry(0).in_use);
  EXPECT_EQ(service_.current_folder(), 1);  // the first folder left
  EXPECT_EQ(Titles(1), (Names{"b"}));
  // Both ids came back for reuse; no fresh id is taken while they last.
  const int32_t first = workspace_.id_pool().NewId();
  const int32_t second = workspace_.id_pool().NewId();
  EXPECT_EQ((std::vector<int32_t>{std::min(first, second), std::max(first, second)}),
            (std::vector<int32_t>{0, 2}));
  EXPECT_TRUE(Check().empty());

  host_.set_default_answer(true);
  ASSERT_EQ(service_.DeleteFolder(1), NoteOutcome::kDone);
  host_.ClearMessages();
  EXPECT_EQ(service_.DeleteFolder(2), NoteOutcome::kRefused);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrDeleteFolder, kStrLastFolder}));
  EXPECT_TRUE(service_.folders().entry(2).in_use);
}

TEST_F(NotesServiceTest, TitlesAreUniqueWithinAFolderWithoutRegardToCase) {
  ASSERT_EQ(service_.AddText(0, "Recipes", "x"), NoteOutcome::kDone);
  EXPECT_EQ(service_.CheckNewTitle(0, "RECIPES"), NoteOutcome::kRetry);
  EXPECT_EQ(service_.AddText(0, "recipes", "y"), NoteOutcome::kRetry);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrTitleExists, kStrNoteNameExists}));
  EXPECT_EQ(service_.CheckNewTitle(1, "Recipes"), NoteOutcome::kDone);
  EXPECT_EQ(service_.AddText(1, "Recipes", "z"), NoteOutcome::kDone);
  ASSERT_EQ(service_.AddText(0, "apples", "x"), NoteOutcome::kDone);
  ASSERT_EQ(service_.AddText(0, "Bananas", "x"), NoteOutcome::kDone);
  EXPECT_EQ(Titles(0), (Names{"apples", "Bananas", "Recipes"}));

  host_.ClearMessages();
  EXPECT_EQ(service_.ChangeTitle(0, "apples", "BANANAS"), NoteOutcome::kRetry);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrTitleExists}));
  // Only the case of its own title: allowed.
  EXPECT_EQ(service_.ChangeTitle(0, "apples", "Apples"), NoteOutcome::kDone);
  EXPECT_EQ(service_.ChangeTitle(0, "Apples", "Zucchini"), NoteOutcome::kDone);
  EXPECT_EQ(Titles(0), (Names{"Bananas", "Recipes", "Zucchini"}));
  EXPECT_EQ(Text(0, "zucchini"), "x");
  EXPECT_EQ(service_.folders().entry(0).count, 3u);
  EXPECT_TRUE(Check().empty());
}

TEST_F(NotesServiceTest, TextLimitsAndChangesKeepTheId) {
  const std::string longest(30000, 'w');
  ASSERT_EQ(service_.AddText(0, "Long", longest), NoteOutcome::kDone);
  EXPECT_EQ(Text(0, "Long"), longest);
  EXPECT_EQ(service_.AddText(0, "Longer", longest + "w"), NoteOutcome::kRetry);
  EXPECT_EQ(service_.AddText(0, "Empty", ""), NoteOutcome::kRetry);
  EXPECT_EQ(host_.message_ids(), (Ids{kStrNoteFileTooBig, kStrNoteTextEmpty}));

  const int32_t id = store_.Find(0, "Long")->record.item_id;
  int32_t offset = -1;
  ASSERT_EQ(service_.ChangeText(0, "Long", "short now", &offset), NoteOutcome::kDone);
  auto changed = store_.Find(0, "Long");
  EXPECT_EQ(changed->text, "short now");
  EXPECT_EQ(changed->record.item_id, id);
  EXPECT_EQ(changed->offset, offset);
  EXPECT_EQ(service_.folders().entry(0).count, 1u);
  EXPECT_TRUE(Check().empty());
}

TEST_F(NotesServiceTest, WhileLinkingStoredTextsAndFoldersStayAsTheyAre) {
  ASSERT_EQ(service_.AddText(0, "Keep", "as it is"), NoteOutcome::kDone);
  const int32_t offset = store_.Find(0, "Keep")->offset;
  host_.set_default_answer(true);
  service_.set_linking(true);
  // Refused before any question is asked; the Mini Editor keeps its text.
  EXPECT_EQ(service_.ChangeTitle(0, "Keep", "Other"), NoteOutcome::kRefused);
  EXPECT_EQ(service_.ChangeText(0, "Keep", "changed"), NoteOutcome::kRetry);
  EXPECT_EQ(service_.DeleteText(0, "Keep"), NoteOutcome::kRefused);
  EXPECT_EQ(service_.DeleteFolder(0), NoteOutcome::kRefused);
  EXPECT_EQ(host_.message_ids(), (Ids(4, kStrLinkingInProgress)));
  EXPECT_EQ(Titles(0), (Names{"Keep"}));
  EXPECT_EQ(Text(0, "Keep"), "as it is");
  EXPECT_EQ(store_.Find(0, "Keep")->offset, offset);  // not moved: a link may be given it
  EXPECT_TRUE(service_.folders().entry(0).in_use);

  // New texts and folders touch no item that a link could name.
  EXPECT_EQ(service_.AddText(0, "Fresh", "new"), NoteOutcome::kDone);
  EXPECT_EQ(service_.AddFolder("Later"), NoteOutcome::kDone);

  service_.set_linking(false);
  EXPECT_EQ(service_.ChangeTitle(0, "Keep", "Other"), NoteOutcome::kDone);
  EXPECT_EQ(service_.DeleteText(0, "Other"), NoteOutcome::kDone);
}

TEST_F(NotesServiceTest, AFolderOf1999TextsTakesNoMore) {
  // A folder file that says folder 1 is full.
  std::string tem = FileBytes(dir_.File("notes.tem"));
  EncodeFixed32(reinterpret_cast<uint8_t*>(tem.data()) + 27 + 22, 1999);
  WriteFileBytes(dir_.File("notes.tem"), tem);
  ASSERT_EQ(service_.LoadFolders(), 1);
  EXPECT_FALSE(service_.MayAddText(1));
  EXPECT_EQ(service_.AddText(1, "One more", "x"), NoteOutcome::kRefused);
  ASSERT_EQ(host_.messages().size(), 2u);
  EXPECT_EQ(host_.messages()[0].text, "Maximum number of Text Titles is 1999.");
  EXPECT_TRUE(Titles(1).empty());
  // ...and the check sees that the count is not the records'.
  EXPECT_EQ(Check().size(), 1u);
}

// A store that fails part-way leaves the notes as they were.
TEST_F(NotesServiceTest, FailedStoresLeaveEverythingAsItWas) {
  ASSERT_EQ(service_.AddText(0, "Diary", "old words"), NoteOutcome::kDone);
  ASSERT_EQ(service_.AddText(0, "Memo", "memo"), NoteOutcome::kDone);

  // The changed text cannot be written: the old one is put back.
  // (The removal writes the slot; the second write is the new record.)
  fs_.FailWrite("organiz.fl", 1);
  EXPECT_EQ(service_.ChangeText(0, "Diary", "new words"), NoteOutcome::kRetry);
  EXPECT_EQ(Text(0, "Diary"), "old words");
  // The same for a new title.
  fs_.FailWrite("organiz.fl", 1);
  EXPECT_EQ(service_.ChangeTitle(0, "Diary", "Journal"), NoteOutcome::kRefused);
  EXPECT_EQ(Titles(0), (Names{"Diary", "Memo"}));
  EXPECT_EQ(Text(0, "Diary"), "old words");

  // notes.tem cannot be replaced: a new text is taken out again, a deleted
  // one put back, and a new folder not made.
  fs_.FailWrite("notes.tem.new");
  EXPECT_EQ(service_.AddText(0, "Extra", "x"), NoteOutcome::kRetry);
  fs_.FailWrite("notes.tem.new");
  host_.AnswerNext(true);
  EXPECT_EQ(service_.DeleteText(0, "Memo"), NoteOutcome::kRefused);
  fs_.FailWrite("notes.tem.new");
  EXPECT_EQ(service_.AddFolder("Later"), NoteOutcome::kRefused);
  EXPECT_EQ(Titles(0), (Names{"Diary", "Memo"}));
  EXPECT_EQ(Text(0, "Memo"), "memo");
  EXPECT_EQ(service_.folders().Find("Later"), -1);
  EXPECT_EQ(service_.folders().entry(0).count, 2u);
  EXPECT_FALSE(fs_.Exists(dir_.File("notes.tem.new")));
  EXPECT_TRUE(Check().empty()) << ::testing::PrintToString(Check());
}

TEST_F(NotesServiceTest, TitleSearchFindsFragmentsInAnyCaseInEveryFolder) {
  ASSERT_EQ(service_.AddText(0, "Holiday plans", "x"), NoteOutcome::kDone);
  ASSERT_EQ(service_.AddText(2, "PLANS for May", "x"), NoteOutcome::kDone);
  ASSERT_EQ(service_.AddText(1, "Budget", "x"), NoteOutcome::kDone);
  std::vector<NoteHit> hits = service_.SearchTitles("Plan");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].folder, 0);
  EXPECT_EQ(hits[1].folder, 2);
  EXPECT_EQ(hits[0].line.substr(0, 28), "[ Private ]...Holiday plans ");
  EXPECT_EQ(hits[1].line.substr(85), std::to_string(hits[1].offset));
  EXPECT_EQ(store_.ReadAt(hits[1].offset)->record.title, "PLANS for May");
}

TEST_F(NotesServiceTest, DeletingATextAsksAndReleasesItsId) {
  ASSERT_EQ(service_.AddText(0, "Gone", "x"), NoteOutcome::kDone);
  EXPECT_EQ(service_.DeleteText(0, "Gone"), NoteOutcome::kRefused);  // answered No
  EXPECT_EQ(Titles(0), (Names{"Gone"}));
  EXPECT_EQ(service_.DeleteText(0, "Gone", /*ask=*/false), NoteOutcome::kDone);
  EXPECT_TRUE(Titles(0).empty());
  EXPECT_EQ(service_.folders().entry(0).count, 0u);
  EXPECT_EQ(workspace_.id_pool().NewId(), 0);
}

}  // namespace
}  // namespace tarvok
