/*
 * Finds a view's entry in the fixed kind table by its open command, and picks black caption text
 * only for the exact grey band.
 */
#include "shell/view/view_kind.h"

namespace tarvok {

const ViewKind* FindViewKind(int command) {
  for (const ViewKind& kind : kViewKinds)
    if (kind.command == command) return &kind;
  return nullptr;
}

bool BandTextIsBlack(const Rgb& band) {
  return band.red == 192 && band.green == 192 && band.blue == 192;
}

}  // namespace tarvok
