/*
 * Tests LinkManagerModel, which turns one project's link records into columns of cells, one column
 * per item kind. It also tests LinkSearch, which steps through the cells whose item text contains
 * a search string. The expectations place the appointment in column 0, the task in column 1 and
 * the note in column 4.
 */
#include "links/link_manager_model.h"

#include <gtest/gtest.h>

#include "testing/links_testing.h"

namespace tarvok {
namespace {

TEST(LinkManagerModelTest, EachItemOnceInItsColumnAndItsPartnersMarked) {
  const ItemRef a{kItemAppointment, 1, 100}, n{kItemNote, 2, 200}, t{kItemTask, 3, 300};
  // In index 1 order: grouped by first id; another project's record between.
  const std::vector<LinkRecord> records = {
      {1, a, n, 0}, {2, a, t, 7}, {3, a, t, 0}, {4, n, a, 0}, {5, t, a, 0}, {6, t, a, 7}};
  LinkManagerModel model;
  // Project 0 keeps records 1, 3, 4 and 5, and records 2 and 6 belong to project 7. The
  // appointment's two records in project 0 still give it a single cell.
  model.Load(records, 0);
  EXPECT_EQ(model.columns()[0].cells.size(), 1u);  // the appointment once
  EXPECT_EQ(model.columns()[1].cells.size(), 1u);
  EXPECT_EQ(model.columns()[4].cells.size(), 1u);
  EXPECT_EQ(model.columns()[0].kind, kItemAppointment);
  // The passed records name the selected item first. Their second elements give the partner cells,
  // which are listed in column order rather than record order.
  model.Select({0, 0}, {{1, a, n, 0}, {3, a, t, 0}});
  EXPECT_EQ(model.Partners(), (std::vector<CellPosition>{{1, 0}, {4, 0}}));
  // A new selection replaces the old marks. Only the appointment, named second by the passed
  // record, is a partner now, so the task's cell is plain again.
  model.Select({4, 0}, {{4, n, a, 0}});
  EXPECT_EQ(model.cell({0, 0}).state, kCellPartner);
  EXPECT_EQ(model.cell({1, 0}).state, kCellPlain);
  // No record belongs to project 5, so the model has no cells.
  model.Load(records, 5);
  EXPECT_TRUE(model.empty());
}

TEST(LinkManagerModelTest, SearchStepsThroughMatchesInColumnOrder) {
  FakeItems items;
  const ItemRef dentist = items.Add(kItemAppointment, 1, 100, "Dentist appointment");
  const ItemRef note = items.Add(kItemNote, 2, 200, "Ask the DENTIST");
  const ItemRef task = items.Add(kItemTask, 3, 300, "Pay bills");
  LinkManagerModel model;
  model.Load({{1, note, dentist, 0}, {2, dentist, note, 0}, {3, task, note, 0}}, 0);
  LinkSearch search;
  // Matching ignores case, so "dentist" finds both the appointment and "Ask the DENTIST", in
  // column order.
  EXPECT_EQ(search.Next(model, items, "dentist"), (CellPosition{0, 0}));
  EXPECT_EQ(search.Next(model, items, "dentist"), (CellPosition{4, 0}));
  EXPECT_FALSE(search.Next(model, items, "dentist"));  // 2209 for the caller
  EXPECT_EQ(search.Prev(), (CellPosition{0, 0}));
  EXPECT_FALSE(search.Prev());  // 2210
  // A new text starts again from the first match.
  EXPECT_EQ(search.Next(model, items, "bills"), (CellPosition{1, 0}));
  EXPECT_FALSE(search.Next(model, items, "nothing like it"));
}

}  // namespace
}  // namespace tarvok
