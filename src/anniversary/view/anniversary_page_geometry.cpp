/*
 * Names the page-turn square that holds a point. The upper-left test comes first, and points off
 * the page or outside both squares give kNone.
 */
#include "anniversary/view/anniversary_page_geometry.h"

namespace tarvok {

PageCorner PageCornerAt(int width, int height, int x, int y) {
  if (x < 0 || y < 0 || x >= width || y >= height) return PageCorner::kNone;
  if (x < kPageCornerSize && y < kPageCornerSize) return PageCorner::kPrevious;
  if (x >= width - kPageCornerSize && y >= height - kPageCornerSize) return PageCorner::kNext;
  return PageCorner::kNone;
}

}  // namespace tarvok
