/*
 * A table-driven test of ChooseInitialPlacement on a 1024-wide screen at the origin, whose height
 * varies per case.
 */
#include "shell/view/frame_placement.h"

#include <gtest/gtest.h>

namespace tarvok {
namespace {

using Kind = InitialPlacement::Kind;

TEST(FramePlacementTest, SavedPlacementFirstThenTheScreenRules) {
  const FramePlacement saved{FramePlacement::State::kNormal, 100, 50, 900, 650};
  // It starts at x 3000, past the 1024-wide screen, so it counts as nothing saved and the 600-high
  // rule applies.
  const FramePlacement off_screen{FramePlacement::State::kNormal, 3000, 50, 3800, 650};
  // Its left and right are both 100, giving zero width, so on a 1080-high screen it falls through
  // to the default.
  const FramePlacement empty{FramePlacement::State::kNormal, 100, 50, 100, 650};
  struct Case {
    int saved;
    FramePlacement rect;
    int screen_height;
    InitialPlacement expected;
  };
  // In the second case, right 900 and bottom 650 from left 100 and top 50 give width 800 and
  // height 600.
  const Case cases[] = {
      {1, {}, 1080, {Kind::kMaximised}},  {0, saved, 1080, {Kind::kRect, 100, 50, 800, 600}},
      {-1, {}, 480, {Kind::kMaximised}},  {-1, {}, 600, {Kind::kRect, 29, 14, 669, 494}},
      {-1, {}, 768, {Kind::kDefault}},    {0, off_screen, 600, {Kind::kRect, 29, 14, 669, 494}},
      {0, empty, 1080, {Kind::kDefault}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen_height);
    EXPECT_EQ(ChooseInitialPlacement(c.saved, c.rect, {0, 0, 1024, c.screen_height}), c.expected);
  }
}

}  // namespace
}  // namespace tarvok
