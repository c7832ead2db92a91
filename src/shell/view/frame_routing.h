// The routing rule of the frame: which commands it handles itself. Every
// other command goes, unchanged, to the active view; with no active view it
// reaches the frame's default processing only.
#ifndef TARVOK_SHELL_VIEW_FRAME_ROUTING_H_
#define TARVOK_SHELL_VIEW_FRAME_ROUTING_H_

namespace tarvok {

// 102, 104, 105, 108, 109..112, 114, 117, 119, 121, 130..133, 137, 149..154,
// 156, 161, 171, 174, 301, 302, 1055..1057, 1060.
bool IsFrameCommand(int command);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_FRAME_ROUTING_H_
