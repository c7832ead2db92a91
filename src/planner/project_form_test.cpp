/*
 * Drives ProjectForm against the planner test fixture's service and host, covering a whole store,
 * change, refusal and delete cycle, along with the date buttons, the linking refusal and the beeps
 * of disabled buttons.
 */
#include "planner/project_form.h"

#include <gtest/gtest.h>

#include "common/string_ids.h"
#include "testing/planner_testing.h"

namespace tarvok {
namespace {

class ProjectFormTest : public PlannerFixture {
 protected:
  ProjectForm form_{service_, host_, {1996, 6, 3}};
};

TEST_F(ProjectFormTest, DragChooseStoreLoadChangeAndDelete) {
  form_.SelectDay({1996, 6, 3});
  form_.DragTo({1996, 6, 1});  // never before the start
  form_.DragTo({1996, 6, 9});
  // Only the dates have changed, and no project is loaded, so Ok stays disabled.
  EXPECT_FALSE(form_.ok_enabled());
  form_.SetColour(5);
  form_.SetText("Paint");
  ASSERT_EQ(form_.Ok(), 1);
  ASSERT_EQ(form_.entries().size(), 1u);  // the day's list is read again
  EXPECT_EQ(form_.entries()[0].project.end, (Date{1996, 6, 9}));

  form_.Load(0);
  EXPECT_TRUE(form_.delete_enabled());
  // Load clears the change records, so the freshly loaded project cannot be stored again
  // unchanged.
  EXPECT_FALSE(form_.ok_enabled());
  ASSERT_TRUE(form_.SetEnd({1996, 6, 12}));  // a date change alone enables Ok
  ASSERT_EQ(form_.Ok(), 1);
  EXPECT_EQ(service_.FindProject({1996, 6, 12}, 5)->start, (Date{1996, 6, 3}));

  form_.Load(0);
  form_.SetColour(5);  // its own colour again
  // Choosing a colour enables Ok, but the service refuses the change; the form itself shows only
  // the linking message, so the colour message comes from the service.
  EXPECT_EQ(form_.Ok(), -1);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrProjectColourTaken});

  host_.AnswerNext(false);
  // Declining the question leaves the project stored and still loaded, so the next Delete can act.
  EXPECT_EQ(form_.Delete(), -1);
  host_.AnswerNext(true);
  ASSERT_EQ(form_.Delete(), 1);
  EXPECT_TRUE(service_.DayProjects({1996, 6, 3}).empty());
  EXPECT_FALSE(form_.delete_enabled());
}

TEST_F(ProjectFormTest, DateButtonsLinkingAndDisabledButtons) {
  form_.SelectDay({1996, 6, 10});
  EXPECT_TRUE(form_.SetStart({1996, 6, 20}));  // moves the end along
  EXPECT_EQ(form_.end(), (Date{1996, 6, 20}));
  EXPECT_FALSE(form_.SetEnd({1996, 6, 19}));
  EXPECT_EQ(host_.beeps(), 1);

  // Nothing has changed since SelectDay, so Allowed beeps; this is the second beep after the
  // refused SetEnd.
  EXPECT_EQ(form_.Ok(), -1);  // disabled: a beep
  EXPECT_EQ(host_.beeps(), 2);
  form_.SetText("x");
  form_.SetColour(1);
  form_.set_linking(true);
  EXPECT_EQ(form_.Ok(), -1);
  EXPECT_EQ(host_.message_ids(), std::vector<int>{kStrLinkingInProgress});
  form_.set_linking(false);
  form_.Reset();
  EXPECT_EQ(form_.text(), "");
  // Reset keeps the start of 20 June that SetStart set earlier.
  EXPECT_EQ(form_.start(), (Date{1996, 6, 20}));  // the dates stay
  EXPECT_FALSE(form_.ok_enabled());
}

}  // namespace
}  // namespace tarvok
