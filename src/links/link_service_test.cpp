#include "links/link_service.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/string_ids.h"
#include "testing/links_testing.h"

namespace tarvok {
namespace {

class LinkServiceTest : public LinksFixture {
 protected:
  LinkServiceTest()
      : a_(items_->Add(kItemAppointment, 10, 3000, "Dentist")),
        b_(items_->Add(kItemAddress, 11, 1, "Dr. Brown")),
        c_(items_->Add(kItemNote, 12, 5000, "Questions")) {}

  // The partners of `item` in `project` as their ids.
  std::vector<int32_t> PartnerIds(const ItemRef& item, int32_t project) {
    std::vector<int32_t> out;
    std::optional<std::vector<LinkRecord>> partners = service_.Partners(item.id, project);
    for (const LinkRecord& r : partners.value()) out.push_back(r.second.id);
    return out;
  }

  LinkService& service_ = links_.service();
  ItemRef a_, b_, c_;
};

TEST_F(LinkServiceTest, CountsFollowTheLinksBothWays) {
  EXPECT_EQ(service_.Create(a_, b_, 0), LinkOutcome::kLinked);
  EXPECT_EQ(RecordCount(), 2u);
  EXPECT_EQ(PartnerIds(a_, 0), std::vector<int32_t>{11});
  EXPECT_EQ(PartnerIds(b_, 0), std::vector<int32_t>{10});
  EXPECT_EQ(items_->Count(a_), 0);
  EXPECT_EQ(service_.Create(a_, c_, 0), LinkOutcome::kLinked);
  EXPECT_EQ(items_->Count(a_), 1);
  EXPECT_EQ(items_->Count(c_), 0);
  EXPECT_TRUE(Check().empty());

  EXPECT_EQ(service_.DeleteLink(a_.id, c_.id, 0, kStrDeleteOneLink), kOk);
  EXPECT_EQ(items_->Count(a_), 0);
  EXPECT_EQ(items_->Count(c_), -1);
  EXPECT_EQ(service_.DeleteLink(b_.id, a_.id, 0, 0), kOk);
  EXPECT_EQ(items_->Count(a_), -1);
  EXPECT_EQ(items_->Count(b_), -1);
  EXPECT_EQ(RecordCount(), 0u);
  EXPECT_TRUE(Check().empty());
}

TEST_F(LinkServiceTest, RefusalsOfSelfAndOfTheSamePairTwice) {
  EXPECT_EQ(service_.Create(a_, a_, 0), LinkOutcome::kSelf);
  EXPECT_EQ(service_.Create(a_, b_, 0), LinkOutcome::kLinked);
  EXPECT_EQ(service_.Create(a_, b_, 0), LinkOutcome::kExists);
  EXPECT_EQ(service_.Create(b_, a_, 0), LinkOutcome::kExists);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrLinkToItself, kStrLinkExists,
                                                   kStrLinkExists}));
  // The same pair in another project is a link of its own.
  EXPECT_EQ(service_.Create(a_, b_, 1), LinkOutcome::kLinked);
  EXPECT_EQ(items_->Count(a_), 1);
  EXPECT_EQ(items_->Count(b_), 1);
  EXPECT_EQ(RecordCount(), 4u);
  // Not confirmed: nothing goes.
  host_.AnswerNext(false);
  EXPECT_EQ(service_.DeleteLink(a_.id, b_.id, 1, kStrDeleteOneLink), 0);
  EXPECT_EQ(RecordCount(), 4u);
  EXPECT_TRUE(Check().empty());
}

TEST_F(LinkServiceTest, DeletingAnItemOrAProjectTakesExactlyItsLinks) {
  ASSERT_EQ(service_.Create(a_, b_, 0), LinkOutcome::kLinked);
  ASSERT_EQ(service_.Create(a_, b_, 1), LinkOutcome::kLinked);
  ASSERT_EQ(service_.Create(a_, c_, 1), LinkOutcome::kLinked);
  ASSERT_EQ(service_.Create(b_, c_, 0), LinkOutcome::kLinked);

  ASSERT_EQ(service_.DeleteProjectLinks(1), kOk);
  EXPECT_EQ(RecordCount(), 4u);
  EXPECT_EQ(items_->Count(a_), 0);
  EXPECT_EQ(items_->Count(b_), 1);
  EXPECT_EQ(items_->Count(c_), 0);
  EXPECT_TRUE(Check().empty());

  // B leaves its store; its links go from every project.
  ASSERT_EQ(service_.Create(b_, c_, 2), LinkOutcome::kLinked);
  items_->Erase(b_);
  ASSERT_EQ(service_.DeleteItemLinks(b_), kOk);
  EXPECT_EQ(RecordCount(), 0u);
  EXPECT_EQ(items_->Count(a_), -1);
  EXPECT_EQ(items_->Count(c_), -1);
  EXPECT_TRUE(Check().empty());
}

TEST_F(LinkServiceTest, RelocationRewritesBothDirections) {
  ASSERT_EQ(service_.Create(a_, b_, 0), LinkOutcome::kLinked);
  ASSERT_EQ(service_.Create(c_, a_, 0), LinkOutcome::kLinked);
  items_->Move(a_, 9000);
  EXPECT_EQ(Check().size(), 4u);  // every record naming A points at nothing
  ASSERT_EQ(service_.RelocateItemLinks(a_, 9000), kOk);
  EXPECT_TRUE(Check().empty());
  std::optional<std::vector<LinkRecord>> all = links_.store().All();
  ASSERT_EQ(all.value().size(), 4u);
  for (const LinkRecord& r : *all) {
    const ItemRef& own = r.first.id == a_.id ? r.first : r.second;
    const ItemRef& other = r.first.id == a_.id ? r.second : r.first;
    EXPECT_EQ(own.location, 9000) << r.record_number;
    EXPECT_EQ(other.location, other.id == b_.id ? b_.location : c_.location) << r.record_number;
  }
}

TEST_F(LinkServiceTest, TheCheckFindsHalfLinksWrongCountsAndLostItems) {
  ASSERT_EQ(service_.Create(a_, b_, 0), LinkOutcome::kLinked);
  ASSERT_EQ(links_.store().Insert({0, a_, c_, 0}), kOk);  // one direction only
  ASSERT_EQ(items_->WriteLinkCount(b_, 3), kOk);
  items_->Erase(c_);
  std::vector<std::string> problems = Check();
  ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("1 record(s) one way and 0 the other"), std::string::npos);
  EXPECT_NE(problems[1].find("item 130/12 at 5000 is not there"), std::string::npos);
  EXPECT_NE(problems[2].find("LinkCount 0, but 2 link record(s)"), std::string::npos);
  EXPECT_NE(problems[3].find("LinkCount 3, but 1 link record(s)"), std::string::npos);
}

// Every write of a new link failing in turn: the link is made whole or not
// at all, and the counts always match the records.
TEST_F(LinkServiceTest, AFailedCreationLeavesNoHalfLink) {
  for (int n = 1;; ++n) {
    fs_.FailAt(n);
    const LinkOutcome outcome = service_.Create(a_, b_, 0);
    fs_.Disarm();
    // An index that lost a write is rebuilt by the next opening.
    workspace_.Close();
    workspace_.Open();
    ASSERT_TRUE(Check().empty()) << n << ": " << ::testing::PrintToString(Check());
    if (!fs_.fired()) {
      ASSERT_EQ(outcome, LinkOutcome::kLinked);
      break;
    }
    if (outcome == LinkOutcome::kLinked) break;
    EXPECT_EQ(items_->Count(a_), -1) << n;
    EXPECT_EQ(host_.message_ids().back(), kStrLinkInsertFailed) << n;
  }
  EXPECT_EQ(RecordCount(), 2u);
  // A count that cannot be written takes the records back.
  items_->FailWrites(true);
  EXPECT_EQ(service_.Create(a_, c_, 0), LinkOutcome::kFailed);
  items_->FailWrites(false);
  EXPECT_EQ(RecordCount(), 2u);
  EXPECT_TRUE(Check().empty());
}

}  // namespace
}  // namespace tarvok

namespace tarvok {
namespace {

// Each way of removing links, with every write failing in turn: after the
// reopening (which takes away a half link) the records and the counts agree.
TEST_F(LinkServiceTest, FailedRemovalsLeaveRecordsAndCountsAgreeing) {
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"delete one", [&] { (void)service_.DeleteLink(10, 11, 0, 0); }},
      {"delete project", [&] { (void)service_.DeleteProjectLinks(0); }},
      {"delete item", [&] { (void)service_.DeleteItemLinks(a_); }},
  };
  for (const Case& c : cases) {
    for (int n = 1;; ++n) {
      // The links as they were, and A back in its store.
      items_->Add(kItemAppointment, 10, 3000, "Dentist");
      items_->FailWrites(false);
      (void)service_.DeleteItemLinks(a_);
      (void)items_->WriteLinkCount(a_, kNoLink);
      ASSERT_EQ(service_.Create(a_, b_, 0), LinkOutcome::kLinked) << c.name << " " << n;
      ASSERT_EQ(service_.Create(a_, c_, 0), LinkOutcome::kLinked) << c.name << " " << n;
      if (std::string(c.name) == "delete item") items_->Erase(a_);
      fs_.FailAt(n);
      c.run();
      fs_.Disarm();
      workspace_.Close();
      workspace_.Open();
      ASSERT_TRUE(Check().empty()) << c.name << " " << n << ": "
                                   << ::testing::PrintToString(Check());
      if (!fs_.fired()) break;
    }
  }
}

}  // namespace
}  // namespace tarvok
