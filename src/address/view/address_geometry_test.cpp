/*
 * Checks the geometry arithmetic at its edges: the pane width at each height limit, row hits
 * around a 200 by 360 list, the arrow squares and one line height.
 */
#include "address/view/address_geometry.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

TEST(AddressGeometryTest, PaneRowsAndArrows) {
  EXPECT_EQ(LeftPaneWidth(480), 220);
  EXPECT_EQ(LeftPaneWidth(600), 240);
  EXPECT_EQ(LeftPaneWidth(768), 300);

  // A list 200 x 360: rows of 60.
  struct {
    int x, y, row;
  } rows[] = {{10, 0, 0},    {10, 59, 0},   {10, 60, 1},  {199, 359, 5},
              {10, 360, -1}, {200, 10, -1}, {-1, 10, -1}, {10, -1, -1}};
  // y 59 and 60 sit on either side of the first row edge; y 360, x 200 and negative coordinates
  // miss the list.
  for (auto r : rows) EXPECT_EQ(ListRowAt(r.x, r.y, 200, 360), r.row) << r.x << "," << r.y;
  EXPECT_EQ(ListRowAt(10, 10, 200, 0), -1);

  // The arrow squares span x 180 to 199, so x 175 misses; y 180 lies between the two squares.
  EXPECT_EQ(PageArrowAt(185, 5, 200, 360), PageArrow::kPrevious);
  EXPECT_EQ(PageArrowAt(185, 350, 200, 360), PageArrow::kNext);
  EXPECT_EQ(PageArrowAt(175, 5, 200, 360), PageArrow::kNone);
  EXPECT_EQ(PageArrowAt(185, 180, 200, 360), PageArrow::kNone);
  EXPECT_EQ(ListLineHeight(16), 28);
}

}  // namespace
}  // namespace tarvok
