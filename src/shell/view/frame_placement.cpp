/*
 * Picks where the frame first opens. A saved maximised state wins, then a saved rectangle that is
 * non-empty and overlaps the screen; otherwise a rule by screen height decides.
 */
#include "shell/view/frame_placement.h"

#include <algorithm>

namespace tarvok {

InitialPlacement ChooseInitialPlacement(int saved, const FramePlacement& rect,
                                        const ScreenArea& screen) {
  using Kind = InitialPlacement::Kind;
  if (saved == 1) return {Kind::kMaximised};
  if (saved == 0) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // Overlap uses half-open edges. For example, a rectangle from x 3000 to 3800 fails on a
    // 1024-wide screen starting at 0, because 3000 < 1024 is false.
    const bool visible = rect.left < screen.left + screen.width && rect.right > screen.left &&
                         rect.top < screen.top + screen.height && rect.bottom > screen.top;
    if (width > 0 && height > 0 && visible)
      return {Kind::kRect, rect.left, rect.top, width, height};
  }
  if (screen.height <= 480) return {Kind::kMaximised};
  // Only a height of exactly 600 gets this rectangle; 768 or 1080 get the default.
  if (screen.height == 600) return {Kind::kRect, 29, 14, 669, 494};
  return {Kind::kDefault};
}

}  // namespace tarvok
