// Where the frame first appears: the placement saved at the last close, or a
// choice by the height of the screen when nothing is saved.
#ifndef TARVOK_SHELL_VIEW_FRAME_PLACEMENT_H_
#define TARVOK_SHELL_VIEW_FRAME_PLACEMENT_H_

#include "users/user_settings.h"

namespace tarvok {

struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct InitialPlacement {
  enum class Kind { kMaximised, kRect, kDefault };
  Kind kind = Kind::kDefault;
  int left = 0;  // kRect only
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const InitialPlacement&, const InitialPlacement&) = default;
};

// `saved` is UserSettings::ReadFramePlacement's answer (-1 nothing saved, 1
// maximised, 0 the rectangle in `rect`). Saved: maximised, or the saved
// rectangle. Nothing saved: maximised on a screen at most 480 pixels high, at
// (29,14) with 669x494 on a screen 600 pixels high, else the default size.
// A saved rectangle that is empty or lies wholly off the screen counts as
// nothing saved.
InitialPlacement ChooseInitialPlacement(int saved, const FramePlacement& rect,
                                        const ScreenArea& screen);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_FRAME_PLACEMENT_H_
