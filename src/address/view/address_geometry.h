// Where things are in the Address Book view, as plain arithmetic: the width
// of the left pane, the list's rows and its two page arrows.
#ifndef TARVOK_ADDRESS_VIEW_ADDRESS_GEOMETRY_H_
#define TARVOK_ADDRESS_VIEW_ADDRESS_GEOMETRY_H_

namespace tarvok {

inline constexpr int kPageArrowSize = 20;

// The left pane's width for a screen of that height: 220 up to 480 pixels,
// 240 up to 600, 300 beyond.
int LeftPaneWidth(int screen_height);

// Each of the six rows takes a sixth of the list's height.
int ListRowHeight(int list_height);

// The page slot under (x, y) in a list of that size, or -1.
int ListRowAt(int x, int y, int width, int height);

enum class PageArrow { kNone, kPrevious, kNext };
// The arrow squares in the list's top and bottom right corners.
PageArrow PageArrowAt(int x, int y, int width, int height);

// A list row's line height from the font's text height: twice the height
// less half of it, plus 4.
int ListLineHeight(int text_height);

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_VIEW_ADDRESS_GEOMETRY_H_
