/*
 * Tests AnniversaryEditor on AnniversaryFixture, which supplies the service, store and host; the
 * fixture's host counts beeps and records messages and answers. The cases cover disabled buttons,
 * an OK refused for lack of a date, a suggestion taken over a selection, and a change followed by
 * a delete.
 */
#include "anniversary/anniversary_editor.h"

#include <gtest/gtest.h>

#include "common/string_ids.h"
#include "testing/anniversary_testing.h"

namespace tarvok {
namespace {

class AnniversaryEditorTest : public AnniversaryFixture {
 protected:
  AnniversaryEditor editor_{service_, host_};
};

TEST_F(AnniversaryEditorTest, ResetStateAndDisabledButtonsOnlyBeep) {
  EXPECT_FALSE(editor_.has_date());
  EXPECT_EQ(editor_.DateLabel(DateOrder::kDayFirst), "Date");
  EXPECT_EQ(editor_.draft().category, 1001);
  EXPECT_FALSE(editor_.ok_enabled());
  EXPECT_FALSE(editor_.delete_enabled());
  // Both calls hit disabled buttons, so together they give exactly two beeps and no message.
  EXPECT_FALSE(editor_.Ok().done);
  EXPECT_FALSE(editor_.Delete(true).done);
  EXPECT_EQ(host_.beeps(), 2);
  EXPECT_TRUE(host_.messages().empty());
}

TEST_F(AnniversaryEditorTest, OkWithoutADateIsRefusedAndKeepsTheDraft) {
  editor_.SetText("Someone");
  editor_.SetCategory(1007);
  EXPECT_FALSE(editor_.Ok().done);
  // A missing date is refused with a message, not a beep, and the draft survives for the next try.
  EXPECT_EQ(host_.message_ids(), (std::vector<int>{kStrDateNotSet}));
  EXPECT_EQ(editor_.draft().text, "Someone");
  EXPECT_EQ(editor_.draft().category, 1007);
  // 29 February is accepted because the store counts days in 1996, a leap year.
  editor_.SetDate(2, 29);
  EXPECT_EQ(editor_.DateLabel(DateOrder::kMonthFirst), "February 29");
  ASSERT_TRUE(editor_.Ok().done);
  EXPECT_EQ(Month(2), (std::vector<std::string>{"29 Someone"}));
  // The done OK reset the editor, so the date and OK are gone again.
  EXPECT_FALSE(editor_.has_date());
  EXPECT_FALSE(editor_.ok_enabled());
}

TEST_F(AnniversaryEditorTest, ChristmasFromTheSuggestions) {
  // The earlier December anniversary on day 1 sorts before Christmas on day 25, which is why
  // Christmas is expected at index 1.
  editor_.Select(Store(12, 1, "other", 1004));
  editor_.TakeSuggestion(*FindAnniversarySuggestion("Christmas"));
  EXPECT_FALSE(editor_.selected());
  EXPECT_TRUE(editor_.ok_enabled());
  EXPECT_FALSE(editor_.delete_enabled());
  EXPECT_EQ(editor_.DateLabel(DateOrder::kDayFirst), "25 December");
  ASSERT_TRUE(editor_.Ok().done);
  const std::vector<StoredAnniversary> december = store_.ReadMonth(12);
  ASSERT_EQ(december.size(), 2u);
  EXPECT_EQ(december[1].text, "Christmas");
  EXPECT_EQ(december[1].record.day, 25);
  EXPECT_EQ(december[1].record.category, 1001);
}

TEST_F(AnniversaryEditorTest, SelectChangeAndDeleteTheSelected) {
  editor_.Select(Store(8, 8, "Anna", 1007));
  EXPECT_FALSE(editor_.ok_enabled());
  EXPECT_TRUE(editor_.delete_enabled());
  EXPECT_EQ(editor_.DateLabel(DateOrder::kDayFirst), "8 August");
  editor_.SetCategory(1006);
  ASSERT_TRUE(editor_.Ok().done);
  const StoredAnniversary changed = store_.ReadMonth(8).at(0);
  EXPECT_EQ(changed.record.category, 1006);

  editor_.Select(changed);
  // The queued answer confirms the question that Delete(true) asks.
  host_.AnswerNext(true);
  ASSERT_TRUE(editor_.Delete(true).done);
  EXPECT_TRUE(Month(8).empty());
  EXPECT_FALSE(editor_.selected());
}

}  // namespace
}  // namespace tarvok
