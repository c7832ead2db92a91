// The pictures of the speed bar's bin and the cursor of a drag, drawn here:
// picture 0 is the closed bin, 1 to 4 the lid opening, 5 to 16 a crumpled
// sheet falling in and the lid shutting behind it.
#ifndef TARVOK_SHELL_VIEW_BIN_PICTURES_H_
#define TARVOK_SHELL_VIEW_BIN_PICTURES_H_

#include <QCursor>
#include <QPixmap>

namespace tarvok {

inline constexpr int kBinPictureWidth = 48;
inline constexpr int kBinPictureHeight = 76;

// Picture n (0..16) of the bin.
QPixmap BinPicture(int n);

// The cursor while an item is dragged: a sheet under the pointer.
QCursor CaptureCursor();

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_BIN_PICTURES_H_
