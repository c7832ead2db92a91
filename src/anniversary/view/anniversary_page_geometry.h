// Where the Anniversary page turns: the 20-pixel squares at its upper left
// (the previous quarter) and lower right (the next quarter) corners.
#ifndef TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_PAGE_GEOMETRY_H_
#define TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_PAGE_GEOMETRY_H_

namespace tarvok {

inline constexpr int kPageCornerSize = 20;

enum class PageCorner { kNone, kPrevious, kNext };

// The corner of a page `width` x `height` that the point (x, y) lies in.
PageCorner PageCornerAt(int width, int height, int x, int y);

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_VIEW_ANNIVERSARY_PAGE_GEOMETRY_H_
