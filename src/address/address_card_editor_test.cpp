/*
 * Drives an AddressCardEditor over the shared address fixture. The tests check that the button
 * states follow the type filter, the shown entry and the mode, and that New, Change and Delete are
 * refused with the linking message while links are being made.
 */
#include "address/address_card_editor.h"

#include <gtest/gtest.h>

#include "common/string_ids.h"
#include "testing/address_testing.h"

namespace tarvok {
namespace {

class AddressCardEditorTest : public AddressFixture {
 protected:
  AddressCardEditor editor_{book_, host_};
};

// This test runs one cycle on type 1: New, then Ok to store and select the entry, then Change,
// which disables Delete, then a second Ok that rewrites field 1. Back under All, Ok is disabled
// and Delete is refused with the All message.
TEST_F(AddressCardEditorTest, ButtonStatesFollowTheTabAndTheShownEntry) {
  ASSERT_TRUE(book_.SetTypeFilter(kTypeValueAll));
  EXPECT_FALSE(editor_.NewEnabled());
  EXPECT_FALSE(editor_.New());

  ASSERT_TRUE(book_.SetTypeFilter(1));
  ASSERT_TRUE(editor_.New());
  EXPECT_TRUE(editor_.OkEnabled());
  EXPECT_FALSE(editor_.NewEnabled());
  AddressEntry saved;
  ASSERT_EQ(editor_.Ok({"Smith", "555"}, &saved), kOk);
  EXPECT_EQ(editor_.mode(), AddressCardEditor::Mode::kNone);
  ASSERT_NE(book_.selected_entry(), nullptr);
  EXPECT_EQ(book_.selected_entry()->id, saved.id);
  EXPECT_TRUE(editor_.OffersChange());
  EXPECT_TRUE(editor_.DeleteEnabled());

  ASSERT_TRUE(editor_.Change());
  EXPECT_FALSE(editor_.DeleteEnabled());
  ASSERT_EQ(editor_.Ok({"Smith", "556"}, &saved), kOk);
  EXPECT_EQ(book_.page().at(0).fields[1], "556");

  // Under "All" the shown entry can be neither changed nor deleted.
  ASSERT_TRUE(book_.SetTypeFilter(kTypeValueAll));
  ASSERT_TRUE(book_.Select(0));
  EXPECT_FALSE(editor_.OkEnabled());
  EXPECT_EQ(editor_.Delete(/*ask=*/false), kFail);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrDeleteUnderAll});
}

TEST_F(AddressCardEditorTest, NothingChangesWhileLinking) {
  ASSERT_TRUE(book_.SetTypeFilter(1));
  ASSERT_TRUE(editor_.New());
  AddressEntry saved;
  ASSERT_EQ(editor_.Ok({"Smith"}, &saved), kOk);
  // Each of the three refused actions informs the user once, and the stored entry count stays at
  // one.
  editor_.set_linking(true);
  EXPECT_FALSE(editor_.New());
  EXPECT_FALSE(editor_.Change());
  EXPECT_EQ(editor_.Delete(/*ask=*/false), kFail);
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrLinkingInProgress, kStrLinkingInProgress,
                                                   kStrLinkingInProgress}));
  EXPECT_EQ(book_.page().size(), 1u);
}

}  // namespace
}  // namespace tarvok
