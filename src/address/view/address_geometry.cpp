/*
 * Pure pixel arithmetic for the Address Book view, with no widget state: the pane width for a
 * screen height, the list's row height, and hit tests for rows and page arrows.
 */
#include "address/view/address_geometry.h"

#include "address/address_book.h"

namespace tarvok {

int LeftPaneWidth(int screen_height) {
  if (screen_height <= 480) return 220;
  if (screen_height <= 600) return 240;
  return 300;
}

int ListRowHeight(int list_height) { return list_height > 0 ? list_height / kAddressPageSize : 0; }

int ListRowAt(int x, int y, int width, int height) {
  int row_height = ListRowHeight(height);
  if (row_height == 0 || x < 0 || x >= width || y < 0) return -1;
  int row = y / row_height;
  // Points below the last row, e.g. y 360 in a list 360 high, give -1.
  return row < kAddressPageSize ? row : -1;
}

PageArrow PageArrowAt(int x, int y, int width, int height) {
  if (x < width - kPageArrowSize || x >= width) return PageArrow::kNone;
  if (y >= 0 && y < kPageArrowSize) return PageArrow::kPrevious;
  if (y >= height - kPageArrowSize && y < height) return PageArrow::kNext;
  return PageArrow::kNone;
}

// For text 16 high: 32 - 8 + 4 = 28.
int ListLineHeight(int text_height) { return 2 * text_height - text_height / 2 + 4; }

}  // namespace tarvok
