/*
 * Drives the drag tracker through sequences of press, move and release, and checks the effects
 * each step returns. The same file checks BinRect and BinPictureOrigin against worked sizes, and
 * checks the frame lists of the bin animations.
 */
#include "speedbar/drag_tracker.h"

#include <gtest/gtest.h>

#include "speedbar/bin_animation.h"
#include "speedbar/speed_bar_geometry.h"

namespace tarvok {
namespace {

TEST(DragTrackerTest, TheLidFollowsThePointerAndTheBinTakesTheKindsDeleteCommand) {
  DragTracker drag;
  drag.Begin(kPanelCalendar);
  EXPECT_EQ(drag.phase(), DragPhase::kPressed);
  EXPECT_EQ(drag.Move(false, false), (DragMoveEffects{.capture_cursor = true}));
  EXPECT_EQ(drag.phase(), DragPhase::kDragging);
  EXPECT_EQ(drag.Move(false, false), DragMoveEffects{});
  EXPECT_EQ(drag.Move(true, false), (DragMoveEffects{.open_lid = true}));
  EXPECT_EQ(drag.Move(true, false), DragMoveEffects{});  // no second opening
  EXPECT_EQ(drag.Move(false, false), (DragMoveEffects{.close_lid = true}));
  EXPECT_EQ(drag.Move(true, false), (DragMoveEffects{.open_lid = true}));
  // The Calendar kind's delete command is 8.
  EXPECT_EQ(drag.Release(), (DragDrop{.target = DragDrop::Target::kBin, .command = 8}));
  EXPECT_EQ(drag.phase(), DragPhase::kNone);
  // Once released, moves and releases do nothing.
  EXPECT_EQ(drag.Move(true, false), DragMoveEffects{});
  EXPECT_EQ(drag.Release(), DragDrop{});
}

TEST(DragTrackerTest, ReleasesElsewhereDoNothingButCloseAnOpenLid) {
  DragTracker drag;
  drag.Begin(kPanelToDo);
  // A release with no move is still over nothing, so the drop is empty even though the phase was
  // kPressed.
  EXPECT_EQ(drag.Release(), DragDrop{});  // released where it was pressed

  drag.Begin(kPanelToDo);
  (void)drag.Move(true, false);
  (void)drag.Move(false, false);
  // After leaving the bin, over_bin_ is false again, so the release asks for nothing.
  EXPECT_EQ(drag.Release(), DragDrop{});  // the lid closed on leaving

  // A kind the bin does not take: the lid opened on entering, and closes.
  drag.Begin(kPanelReports);
  (void)drag.Move(true, false);
  // Reports (149) has no delete command, so the open lid is closed instead.
  EXPECT_EQ(drag.Release(), (DragDrop{.close_lid = true}));
}

TEST(DragTrackerTest, OnlyAddressEntriesReachTheTelephone) {
  DragTracker drag;
  drag.Begin(kPanelCalendar);
  // A Calendar item over the telephone shows no number.
  EXPECT_EQ(drag.Move(false, true), (DragMoveEffects{.capture_cursor = true}));
  EXPECT_EQ(drag.Release(), DragDrop{});

  drag.Begin(kPanelAddressBook);
  EXPECT_EQ(drag.Move(false, true),
            (DragMoveEffects{.capture_cursor = true, .telephone_entered = true}));
  // Leaving the telephone is reported once; re-entering sets it up for the dial drop.
  EXPECT_EQ(drag.Move(false, false), (DragMoveEffects{.telephone_left = true}));
  (void)drag.Move(false, true);
  EXPECT_EQ(drag.Release(), (DragDrop{.target = DragDrop::Target::kTelephone,
                                      .command = kCmdDial,
                                      .telephone_reset = true}));
}

TEST(SpeedBarGeometryTest, TheBinSitsAtTheFootButNeverOverThePanel) {
  struct Case {
    int width, height, picture_height, panel;
    Box bin;
  } cases[] = {
      {160, 500, 60, kPanelCalendar, {3, 432, 154, 496}},
      {160, 260, 60, kPanelCalendar, {3, 245, 154, 309}},  // too short: held at 245
      {160, 330, 60, kPanelAnniversary, {3, 290, 154, 354}},
      {160, 500, 60, kPanelAnniversary, {3, 432, 154, 496}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BinRect(c.width, c.height, c.picture_height, c.panel), c.bin)
        << c.height << " " << c.panel;
  }
  // The bin is 151 wide, so x = 3 + (151 - 51) / 2 = 53 and y = 496 - 2 - 60 = 434.
  EXPECT_EQ(BinPictureOrigin({3, 432, 154, 496}, 51, 60), (Point{53, 434}));
}

TEST(BinAnimationTest, ThrowingShowsFourteenPicturesAndEndsClosed) {
  const std::vector<AnimationFrame> frames = AnimationFrames(BinAnimation::kThrow);
  ASSERT_EQ(frames.size(), 14u);
  EXPECT_EQ(frames.front(), (AnimationFrame{5, 70}));
  EXPECT_EQ(frames[11], (AnimationFrame{16, 50}));
  EXPECT_EQ(frames.back(), (AnimationFrame{0, 50}));
  const std::vector<AnimationFrame> open = AnimationFrames(BinAnimation::kOpenLid);
  const std::vector<AnimationFrame> close = AnimationFrames(BinAnimation::kCloseLid);
  // Closing is opening played backwards.
  EXPECT_EQ(std::vector<AnimationFrame>(open.rbegin(), open.rend()), close);
  EXPECT_EQ(close.back().picture, 0);
}

}  // namespace
}  // namespace tarvok
