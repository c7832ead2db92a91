/*
 * Tests AnniversaryService on the fixture workspace: refused drafts, category-only and moving
 * changes, confirmed and unconfirmed deletes with an observer, the month limit, and injected write
 * failures. Each test drives the service, then inspects month lists, Host messages and sounds, and
 * several also run the anniversary and day-store checks.
 */
#include "anniversary/anniversary_service.h"

#include <gtest/gtest.h>

#include "anniversary/anniversary_check.h"
#include "common/program_sounds.h"
#include "common/string_ids.h"
#include "daystore/chain_check.h"
#include "testing/anniversary_testing.h"

namespace tarvok {
namespace {

class AnniversaryServiceTest : public AnniversaryFixture {
 protected:
  // Asserts that both the anniversary check and the day-store check find no problems in the
  // fixture's day directory.
  void ExpectSoundStores() {
    EXPECT_TRUE(CheckAnniversaries(workspace_.day_directory()).empty());
    EXPECT_TRUE(CheckDayStore(workspace_.day_directory(), workspace_.RecordKinds()).empty());
  }
};

// Collects every anniversary handed to the removal observer so tests can count and compare them.
class Removed : public AnniversaryRemovalObserver {
 public:
  void OnAnniversaryRemoved(const StoredAnniversary& anniversary) override {
    removed.push_back(anniversary);
  }
  std::vector<StoredAnniversary> removed;
};

TEST_F(AnniversaryServiceTest, RefusedDraftsStoreNothing) {
  struct Case {
    AnniversaryDraft draft;
    int id;  // 0: our own text
    const char* text;
  } cases[] = {
      {{0, 0, 1001, "no date"}, kStrDateNotSet, "You have not set the date !"},
      {{2, 30, 1001, "x"}, 0, "30/2 is not a day of the year."},
      {{13, 1, 1001, "x"}, 0, "1/13 is not a day of the year."},
      {{1, 1, 1000, "x"}, 0, "The category must be one of 1001 to 1007."},
      {{1, 1, 1001, std::string(kMaxAnniversaryText + 1, 'x')},
       0,
       "The text is longer than 1024 characters."},
  };
  // Each refused draft must produce exactly one Host message with the expected id and text.
  for (const Case& c : cases) {
    host_.ClearMessages();
    AnniversaryOutcome outcome = service_.StoreNew(c.draft);
    EXPECT_FALSE(outcome.done);
    ASSERT_EQ(host_.messages().size(), 1u);
    EXPECT_EQ(host_.messages()[0].id, c.id);
    EXPECT_EQ(host_.messages()[0].text, c.text);
  }
  // No month gained a record from any of the refused drafts.
  for (int month = 1; month <= 12; ++month) EXPECT_TRUE(Month(month).empty());
}

TEST_F(AnniversaryServiceTest, CategoryOnlyChangeKeepsTheRecordAndItsPlace) {
  Store(9, 10, "first");
  const StoredAnniversary middle = Store(9, 10, "middle", 1003);
  Store(9, 10, "last");
  AnniversaryDraft draft = AnniversaryDraft::Of(middle);
  draft.category = 1007;
  // The middle one of three same-day records is recategorised; its offset, its name and its second
  // place in the chain must stay.
  AnniversaryOutcome outcome = service_.Change(middle, draft);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(outcome.stored->offset, middle.offset);
  EXPECT_EQ(outcome.stored->record.self_offset, middle.record.self_offset);
  const std::vector<StoredAnniversary> month = store_.ReadMonth(9);
  ASSERT_EQ(month.size(), 3u);
  EXPECT_EQ(month[1].offset, middle.offset);
  EXPECT_EQ(month[1].record.category, 1007);
  EXPECT_EQ(month[1].text, "middle");
}

TEST_F(AnniversaryServiceTest, ChangedTextOrDateIsStoredAnewAndTheOldRemoved) {
  const StoredAnniversary a = Store(9, 10, "a");
  Store(9, 10, "b");
  AnniversaryDraft draft = AnniversaryDraft::Of(a);
  draft.text = "a2";
  // A text change gets a new self_offset, and the new record goes after b, the remaining record of
  // that day.
  AnniversaryOutcome changed = service_.Change(a, draft);
  ASSERT_TRUE(changed.done);
  EXPECT_NE(changed.stored->record.self_offset, a.record.self_offset);
  // A new record follows the others of its day.
  EXPECT_EQ(Month(9), (std::vector<std::string>{"10 b", "10 a2"}));

  // The draft is rebuilt from the changed record, and the change moves it to 29 February, leaving
  // September with b alone.
  draft = AnniversaryDraft::Of(*changed.stored);
  draft.month = 2;
  draft.day = 29;
  ASSERT_TRUE(service_.Change(*changed.stored, draft).done);
  EXPECT_EQ(Month(9), (std::vector<std::string>{"10 b"}));
  EXPECT_EQ(Month(2), (std::vector<std::string>{"29 a2"}));
  ExpectSoundStores();
}

TEST_F(AnniversaryServiceTest, DeleteAsksUnlessToldAndHandsTheItemOn) {
  Removed removed;
  service_.set_observer(&removed);
  service_.set_sound_on(true);
  const StoredAnniversary a = Store(1, 1, "New Year");
  host_.AnswerNext(false);
  // Declining the question leaves the record in place, and the question is the only message shown.
  EXPECT_FALSE(service_.Delete(a, /*confirm=*/true).done);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrDeleteAnniversary}));
  EXPECT_EQ(Month(1).size(), 1u);

  host_.AnswerNext(true);
  EXPECT_TRUE(service_.Delete(a, /*confirm=*/true).done);
  EXPECT_TRUE(Month(1).empty());
  ASSERT_EQ(removed.removed.size(), 1u);
  EXPECT_EQ(removed.removed[0], a);
  // One stored sound for a, one deleted sound; the declined delete played nothing.
  EXPECT_EQ(host_.sounds(), (std::vector<int>{kSoundStored, kSoundDeleted}));

  const StoredAnniversary b = Store(1, 2, "quiet");
  host_.ClearMessages();
  EXPECT_TRUE(service_.Delete(b, /*confirm=*/false).done);
  EXPECT_TRUE(host_.messages().empty());
  // Gone already: refused, nothing more handed on.
  EXPECT_FALSE(service_.Delete(b, /*confirm=*/false).done);
  // The failed second delete of b did not reach the observer, which holds only a and b.
  EXPECT_EQ(removed.removed.size(), 2u);
}

TEST_F(AnniversaryServiceTest, AFullMonthRefusesWith1025) {
  service_.set_max_month_rows(2);
  Store(6, 1, "a");
  const StoredAnniversary b = Store(6, 2, "b");
  host_.ClearMessages();
  EXPECT_FALSE(service_.StoreNew({6, 3, 1001, "c"}).done);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrMonthListFull}));
  // A change inside the month still goes; a move into it does not.
  AnniversaryDraft draft = AnniversaryDraft::Of(b);
  draft.text = "b2";
  // Allowed although June is full, because a same-month change skips the room check.
  EXPECT_TRUE(service_.Change(b, draft).done);
  const StoredAnniversary july = Store(7, 1, "j");
  draft = AnniversaryDraft::Of(july);
  draft.month = 6;
  // Moving July's record into full June is refused, and both months keep their records.
  EXPECT_FALSE(service_.Change(july, draft).done);
  EXPECT_EQ(Month(6), (std::vector<std::string>{"1 a", "2 b2"}));
  EXPECT_EQ(Month(7), (std::vector<std::string>{"1 j"}));
}

// Every write of a store, change or delete fails in turn: the refused edit
// leaves the month lists as they were, and the stores stay sound.
TEST_F(AnniversaryServiceTest, AFailedWriteLeavesEveryStoreAsItWas) {
  const StoredAnniversary kept = Store(3, 1, "kept");
  // Each round arms a failure on organiz.fl with a different skip count, so across rounds it lands
  // on different writes of each edit; FailWrite("nothing") moves it off organiz.fl again.
  for (int skip = 0; skip < 8; ++skip) {
    SCOPED_TRACE(skip);
    const std::vector<std::string> march = Month(3), april = Month(4);
    const std::vector<StoredAnniversary> stored = store_.ReadMonth(3);
    // The target is read before this round's store, so it is the record that was last in March
    // before "added".
    const StoredAnniversary target = stored.back();

    fs_.FailWrite("organiz.fl", skip);
    AnniversaryOutcome added = service_.StoreNew({3, 1, 1002, "added"});
    fs_.FailWrite("nothing");
    // Only a refused store is compared; a successful one adds a record to March.
    if (!added.done) {
      EXPECT_EQ(Month(3), march);
    }
    ExpectSoundStores();

    const std::vector<std::string> before = Month(3);
    AnniversaryDraft draft = AnniversaryDraft::Of(target);
    draft.month = 4;
    draft.text += "+";
    fs_.FailWrite("organiz.fl", skip);
    AnniversaryOutcome moved = service_.Change(target, draft);
    fs_.FailWrite("nothing");
    // A failed move must leave no copy in April and the original still in March.
    if (!moved.done) {
      EXPECT_EQ(Month(3), before);
      EXPECT_EQ(Month(4), april);
    }
    ExpectSoundStores();

    draft = AnniversaryDraft::Of(kept);
    // Cycles the category through 1004 to 1006 across rounds.
    draft.category = 1004 + skip % 3;
    fs_.FailWrite("organiz.fl", skip);
    AnniversaryOutcome recategorised =
        service_.Change(*store_.Find(3, kept.record.self_offset), draft);
    fs_.FailWrite("nothing");
    if (!recategorised.done) {
      // Whether or not the rewrite failed, the record is still found with its text.
      EXPECT_EQ(store_.Find(3, kept.record.self_offset)->text, "kept");
    }
    ExpectSoundStores();
  }
  // Some edits failed, and were refused with our own message.
  bool refused = false;
  // At least one injected failure must have been refused with the service's own store message.
  for (const auto& m : host_.messages())
    refused |= m.text == "The anniversary could not be stored.";
  EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace tarvok
