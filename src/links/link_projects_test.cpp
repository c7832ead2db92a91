/*
 * Tests LinkProjects through the links fixture. It covers the default projects and when they
 * return, the 100-id limit, reuse of a freed id, and renaming in place versus storing new notes in
 * a new record. It also checks that a write failing at any point during Add leaves neither a
 * record nor a marker behind. Several tests end by checking the day store with CheckDayStore.
 */
#include "links/link_projects.h"

#include <gtest/gtest.h>

#include "common/string_ids.h"
#include "daystore/chain_check.h"
#include "testing/links_testing.h"

namespace tarvok {
namespace {

class LinkProjectsTest : public LinksFixture {
 protected:
  // Goes through List, so the first call on a fresh store creates the defaults; each line reads
  // "id name".
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const LinkProject& p : projects_.List()) {
      out.push_back(std::to_string(p.id) + " " + p.name);
    }
    return out;
  }
  LinkProjects& projects_ = links_.projects();
};

TEST_F(LinkProjectsTest, DefaultsOnlyWhenEveryMarkerIsFree) {
  EXPECT_EQ(Names(), (std::vector<std::string>{"0 Daily Project", "1 Business Project"}));
  EXPECT_EQ(projects_.Notes(*projects_.Find(1)),
            "Links created in this project are concerned with business activities.");
  // Every project but the first deleted: no new defaults.
  ASSERT_EQ(projects_.Remove(*projects_.Find(1)), kOk);
  // Project 0's marker is still taken, so List does not make the defaults again.
  EXPECT_EQ(Names(), (std::vector<std::string>{"0 Daily Project"}));
  // All deleted: the defaults come back at the next list.
  ASSERT_EQ(projects_.Remove(*projects_.Find(0)), kOk);
  EXPECT_EQ(Names(), (std::vector<std::string>{"0 Daily Project", "1 Business Project"}));
  EXPECT_TRUE(CheckDayStore(workspace_.day_directory(), workspace_.RecordKinds()).empty());
}

TEST_F(LinkProjectsTest, HundredProjectsThenRefusalAndTheFreedIdReused) {
  ASSERT_EQ(projects_.List().size(), 2u);
  for (int n = 2; n < 100; ++n) {
    ASSERT_EQ(projects_.Add("P" + std::to_string(n), "notes"), kOk) << n;
  }
  // Ids 0 to 99 are all taken, so the add fails and the host is informed exactly once.
  EXPECT_EQ(projects_.Add("One too many", "notes"), kFail);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrMaxLinkProjects}));
  EXPECT_EQ(projects_.List().size(), 100u);
  ASSERT_EQ(projects_.Remove(*projects_.Find(57)), kOk);
  LinkProject added;
  // 57 is now the smallest free id, so Add reuses it.
  ASSERT_EQ(projects_.Add("Back", "again", &added), kOk);
  EXPECT_EQ(added.id, 57);
  EXPECT_EQ(projects_.Find(57)->name, "Back");
}

TEST_F(LinkProjectsTest, ChangeNameInPlaceOrNotesByANewRecord) {
  ASSERT_EQ(projects_.List().size(), 2u);
  LinkProject trip;
  ASSERT_EQ(projects_.Add("Trip", "Rome in May", &trip), kOk);
  ASSERT_EQ(projects_.Change(trip, "Journey", std::nullopt), kOk);
  // A name-only change keeps the record where it lay, so the old offset still finds it.
  EXPECT_EQ(projects_.Find(trip.id)->offset, trip.offset);  // written where it lay
  EXPECT_EQ(projects_.Find(trip.id)->name, "Journey");
  EXPECT_EQ(projects_.Notes(trip), "Rome in May");
  // Changing notes stores a new record, so the project is looked up again instead of reusing
  // trip's offset, and the list still holds three projects.
  ASSERT_EQ(projects_.Change(*projects_.Find(trip.id), "Journey", std::string("Paris")), kOk);
  EXPECT_EQ(projects_.Notes(*projects_.Find(trip.id)), "Paris");
  EXPECT_EQ(projects_.List().size(), 3u);
  EXPECT_TRUE(CheckDayStore(workspace_.day_directory(), workspace_.RecordKinds()).empty());
}

TEST_F(LinkProjectsTest, AFailedAddKeepsItsIdFree) {
  ASSERT_EQ(projects_.List().size(), 2u);
  // Each pass arms a failure at a later file operation. Once an add completes without reaching the
  // armed point, every earlier failure point has been tried.
  for (int n = 1;; ++n) {
    fs_.FailAt(n);
    const int result = projects_.Add("Trip", "notes");
    fs_.Disarm();
    if (!fs_.fired()) {
      ASSERT_EQ(result, kOk);
      break;
    }
    if (result == kOk) continue;  // a write the add could do without
    // After a failed add, id 2 has neither a record nor a taken marker.
    EXPECT_FALSE(projects_.Find(2).has_value()) << n;
    EXPECT_FALSE(projects_.MarkerTaken(2)) << n;
    ASSERT_TRUE(CheckDayStore(workspace_.day_directory(), workspace_.RecordKinds()).empty()) << n;
  }
  EXPECT_EQ(projects_.Find(2)->name, "Trip");
}

}  // namespace
}  // namespace tarvok
