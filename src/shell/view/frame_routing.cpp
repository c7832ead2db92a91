#include "shell/view/frame_routing.h"

#include <algorithm>
#include <array>

#include "shell/view/view_kind.h"

namespace tarvok {
namespace {

constexpr std::array kFrameCommands = {102, 104, 105, 108, 109,  110,  111,  112,
                                       114, 117, 119, 121, 131,  132,  133,  137,
                                       156, 161, 171, 174, 1055, 1056, 1057, 1060};

}  // namespace

bool IsFrameCommand(int command) {
  return IsViewCommand(command) ||
         std::find(kFrameCommands.begin(), kFrameCommands.end(), command) != kFrameCommands.end();
}

}  // namespace tarvok
