// The command numbers the frame knows, its timers, and the numbers of its
// messages. Commands come from menus, shortcut tables, tool bars and views;
// the frame handles its own and forwards every other one unchanged to the
// active view.
#ifndef TARVOK_SHELL_VIEW_FRAME_COMMANDS_H_
#define TARVOK_SHELL_VIEW_FRAME_COMMANDS_H_

namespace tarvok {

// Handled by the frame.
inline constexpr int kCmdArrangeIcons = 102;
inline constexpr int kCmdCloseView = 104;
inline constexpr int kCmdExit = 105;
inline constexpr int kCmdHelpContents = 108;
inline constexpr int kCmdCalendarOptions = 109;
inline constexpr int kCmdToDoOptions = 110;
inline constexpr int kCmdPlannerOptions = 111;
inline constexpr int kCmdAddressOptions = 112;
inline constexpr int kCmdToolsOptions = 114;
inline constexpr int kCmdGeneralOptions = 117;
inline constexpr int kCmdUsersOptions = 119;
inline constexpr int kCmdOtherUsers = 121;
inline constexpr int kCmdSendMessage = 131;
inline constexpr int kCmdSavedMessages = 132;
inline constexpr int kCmdMessageOptions = 133;
inline constexpr int kCmdStartBackground = 137;
inline constexpr int kCmdLink = 156;
inline constexpr int kCmdHelp = 161;   // F1
inline constexpr int kCmdTools = 170;  // the speed bar's Tools button: the user's programs
inline constexpr int kCmdPhone = 171;  // F3
inline constexpr int kCmdPrint = 174;
inline constexpr int kCmdImport = 1055;
inline constexpr int kCmdExport = 1056;
inline constexpr int kCmdPrintPreview = 1057;
inline constexpr int kCmdContactInfo = 1060;

// The view-opening commands are the open commands of the view table
// (view_kind.h): 130, 149..154, 301, 302.

// Forwarded to the active view.
inline constexpr int kCmdRefreshKey = 101;  // Shift+F5
inline constexpr int kCmdSave = 103;        // sent at close: the view saves what it holds
inline constexpr int kCmdCopy = 158;
inline constexpr int kCmdPaste = 159;
inline constexpr int kCmdSearch = 173;     // F2
inline constexpr int kCmdRefresh = 400;    // the current date changed: redraw
// The speed bar shows the panel of the view kind in the parameter.
inline constexpr int kCmdSpeedPanel = 402;
inline constexpr int kCmdNextField = 500;  // Tab
inline constexpr int kCmdPrevField = 501;  // Shift+Tab
inline constexpr int kCmdUp = 502;
inline constexpr int kCmdDown = 503;
inline constexpr int kCmdLeft = 504;
inline constexpr int kCmdRight = 505;
inline constexpr int kCmdPageDown = 506;
inline constexpr int kCmdPageUp = 507;
inline constexpr int kCmdReportsPrint = 1003;  // posted to the Reports view by 174

// Timers of the frame.
inline constexpr int kMainTickTimer = 2126;
inline constexpr int kMainTickMs = 500;
inline constexpr int kHelpTimer = 2130;
inline constexpr int kHelpTimerMs = 1000;

// Texts and messages of the frame.
inline constexpr char kFrameCaptionFormat[] = "%s - %s";

// The command line that starts without the splash.
inline constexpr char kNoSplashArgument[] = "0";

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_FRAME_COMMANDS_H_
