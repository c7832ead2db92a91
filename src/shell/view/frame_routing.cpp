/*
 * Decides which command numbers the frame handles itself before any reach the active view. That
 * set is every view-opening command plus a fixed list.
 */
#include "shell/view/frame_routing.h"

#include <algorithm>
#include <array>

#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"

namespace tarvok {
namespace {

// The order carries no meaning; lookup is a linear search. Adding a command here makes SendCommand
// offer it to HandleFrameCommand first. That method's default case runs the registered handler and
// reports the command as taken, so the view never sees it.
constexpr std::array kFrameCommands = {kCmdArrangeIcons,
                                       kCmdCloseView,
                                       kCmdExit,
                                       kCmdHelpContents,
                                       kCmdCalendarOptions,
                                       kCmdToDoOptions,
                                       kCmdPlannerOptions,
                                       kCmdAddressOptions,
                                       kCmdToolsOptions,
                                       kCmdGeneralOptions,
                                       kCmdUsersOptions,
                                       kCmdOtherUsers,
                                       kCmdSendMessage,
                                       kCmdSavedMessages,
                                       kCmdMessageOptions,
                                       kCmdStartBackground,
                                       kCmdLink,
                                       kCmdHelp,
                                       kCmdPhone,
                                       kCmdPrint,
                                       kCmdImport,
                                       kCmdExport,
                                       kCmdPrintPreview,
                                       kCmdContactInfo};

}  // namespace

// View commands are tested through IsViewCommand, so the list needs no entry per view.
bool IsFrameCommand(int command) {
  return IsViewCommand(command) ||
         std::find(kFrameCommands.begin(), kFrameCommands.end(), command) != kFrameCommands.end();
}

}  // namespace tarvok
