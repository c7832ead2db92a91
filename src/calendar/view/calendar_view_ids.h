// The numbers of the Calendar's day page: its commands, which are also the
// ids of the controls that send them, and the limit of its editor.
#ifndef TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_IDS_H_
#define TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_IDS_H_

namespace tarvok {

// The view's class name, shown as its identity.
inline constexpr char kCalendarClassName[] = "ToRenimdClass";

// Commands of the day page (control id = command id).
inline constexpr int kCmdRecurringToggle = 1;    // button 1
inline constexpr int kCmdAlarmToggle = 2;        // button 2
inline constexpr int kCmdStartTimeChosen = 4;    // the start-time list 4
inline constexpr int kCmdTextChanged = 5;        // the editor 5
inline constexpr int kCmdReset = 6;              // "&Reset"
inline constexpr int kCmdStore = 7;              // "&Ok"
inline constexpr int kCmdDeleteAppointment = 8;  // "&Delete"
inline constexpr int kCmdEnableOk = 9;
inline constexpr int kCmdGraph = 10;       // "&Graph"
inline constexpr int kCmdCallToggle = 11;  // button 11
// Forwarded to the frame as 5, 4 and 3.
inline constexpr int kCmdForward12 = 12;
inline constexpr int kCmdForward13 = 13;
inline constexpr int kCmdForward14 = 14;
// The page buttons.
inline constexpr int kCmdDayPage = 57;
inline constexpr int kCmdWeekPage = 58;
inline constexpr int kCmdMonthPage = 59;
inline constexpr int kCmdSuggestions = 403;

// The frame's commands the day page takes, as the frame forwards them (the
// frame's list, shell/view/frame_commands.h, repeats a string id of
// common/string_ids.h and cannot be included beside it).
inline constexpr int kCmdCopyText = 158;
inline constexpr int kCmdPasteText = 159;
inline constexpr int kCmdViewSearch = 173;
inline constexpr int kCmdViewRefresh = 400;
inline constexpr int kCmdNextControl = 500;
inline constexpr int kCmdPreviousControl = 501;
inline constexpr int kCmdRowUp = 502;
inline constexpr int kCmdRowDown = 503;
inline constexpr int kCmdPageBack = 504;
inline constexpr int kCmdPageOn = 505;

// Control ids.
inline constexpr int kCtlStartTimeList = 4;
inline constexpr int kCtlEditor = 5;

// The editor takes at most this many bytes of text.
inline constexpr int kEditorLimit = 1024;

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_IDS_H_
