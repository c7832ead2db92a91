/*
 * Computes the bin's box from the bar size, the picture height and the panel shown, the picture's
 * origin inside that box, and each kind's delete command. Nothing here keeps any state.
 */
#include "speedbar/speed_bar_geometry.h"

#include <algorithm>

namespace tarvok {

Box BinRect(int client_width, int client_height, int picture_height, int panel_kind) {
  const int lowest_top =
      panel_kind == kPanelAnniversary ? kBinLowestTopUnderAnniversaries : kBinLowestTop;
  Box bin;
  bin.left = 3;
  bin.right = client_width - 6;
  // The top is the client height less the picture and an 8-pixel margin, held no higher than the
  // panel's limit.
  bin.top = std::max(client_height - (picture_height + 8), lowest_top);
  bin.bottom = bin.top + picture_height + 4;
  return bin;
}

Point BinPictureOrigin(const Box& bin, int picture_width, int picture_height) {
  // Integer halving rounds odd leftovers toward the left.
  return {bin.left + (bin.width() - picture_width) / 2, bin.bottom - 2 - picture_height};
}

int DeleteCommandOf(int kind) {
  switch (kind) {
    case kPanelNotes:
      return 1006;
    case kPanelNoteText:
      return 1002;
    case kPanelCalendar:
      return 8;
    case kPanelToDo:
      return 12;
    case kPanelAnniversary:
      return 7;
    case kPanelPlanner:
      return 2;
    case kPanelAddressBook:
      return 19;
    // Reports, Link Manager and any other kind have no delete command.
    default:
      return 0;
  }
}

}  // namespace tarvok
