// Where the parts of the speed bar lie, without any widget: the bin at the
// foot of the bar, the picture inside it, and which delete command a view
// takes for an item of its kind dropped on the bin.
//
// The bin spans the bar from 3 pixels in to 6 pixels short of its right edge
// and sits at its foot, one picture high plus a margin, but never higher up
// than 245 pixels from the top (290 under the Anniversary panel, which is
// taller), so that it cannot cover the panel.
#ifndef TARVOK_SPEEDBAR_SPEED_BAR_GEOMETRY_H_
#define TARVOK_SPEEDBAR_SPEED_BAR_GEOMETRY_H_

namespace tarvok {

// The kinds the views announce to the speed bar (their open commands).
inline constexpr int kPanelNotes = 130;
inline constexpr int kPanelNoteText = 131;
inline constexpr int kPanelReports = 149;
inline constexpr int kPanelCalendar = 150;
inline constexpr int kPanelToDo = 151;
inline constexpr int kPanelAnniversary = 152;
inline constexpr int kPanelPlanner = 153;
inline constexpr int kPanelAddressBook = 154;
inline constexpr int kPanelLinkManager = 301;

// A rectangle with exclusive right and bottom edges.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend bool operator==(const Box&, const Box&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int kBinLowestTop = 245;
inline constexpr int kBinLowestTopUnderAnniversaries = 290;

// The bin of a bar of `client_width` x `client_height` showing the panel of
// `panel_kind`, for a picture `picture_height` pixels high.
[[nodiscard]] Box BinRect(int client_width, int client_height, int picture_height,
                          int panel_kind);

// Where the picture is drawn: centred across the bin, its bottom 2 pixels
// above the bin's bottom.
[[nodiscard]] Point BinPictureOrigin(const Box& bin, int picture_width, int picture_height);

// The delete command of `kind` (130 -> 1006, 131 -> 1002, 150 -> 8,
// 151 -> 12, 152 -> 7, 153 -> 2, 154 -> 19), or 0 for a kind whose items
// cannot be dropped on the bin.
[[nodiscard]] int DeleteCommandOf(int kind);

}  // namespace tarvok

#endif  // TARVOK_SPEEDBAR_SPEED_BAR_GEOMETRY_H_
