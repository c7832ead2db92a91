// The numbers of the Calendar's day page: its commands, which are also the
// ids of the controls that send them.
#ifndef TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_IDS_H_
#define TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_IDS_H_

#include "shell/view/frame_commands.h"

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
// The week and month pages: rebuild for the Calendar's date, next and
// previous week or month. (On the day page, 7 is "&Ok".)
inline constexpr int kCmdRebuildPage = 7;
inline constexpr int kCmdNextPage = 93;
inline constexpr int kCmdPreviousPage = 94;

// The frame's commands the day page takes, under the names they have here.
inline constexpr int kCmdCopyText = kCmdCopy;
inline constexpr int kCmdPasteText = kCmdPaste;
inline constexpr int kCmdViewSearch = kCmdSearch;
inline constexpr int kCmdViewRefresh = kCmdRefresh;
inline constexpr int kCmdNextControl = kCmdNextField;
inline constexpr int kCmdPreviousControl = kCmdPrevField;
inline constexpr int kCmdRowUp = kCmdUp;
inline constexpr int kCmdRowDown = kCmdDown;
inline constexpr int kCmdPageBack = kCmdLeft;
inline constexpr int kCmdPageOn = kCmdRight;

// Control ids.
inline constexpr int kCtlStartTimeList = 4;
inline constexpr int kCtlEditor = 5;

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_IDS_H_
