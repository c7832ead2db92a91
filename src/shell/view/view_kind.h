// The nine views of the frame, each named by the command number that opens
// it. The table is fixed; it gives each view its window class, its titles,
// the colour of its caption band, its shortcut table and which of Link,
// Search and Print it enables.
#ifndef TARVOK_SHELL_VIEW_VIEW_KIND_H_
#define TARVOK_SHELL_VIEW_VIEW_KIND_H_

#include <array>

namespace tarvok {

inline constexpr int kViewNotes = 130;
inline constexpr int kViewReports = 149;
inline constexpr int kViewCalendar = 150;
inline constexpr int kViewToDo = 151;
inline constexpr int kViewAnniversary = 152;
inline constexpr int kViewPlanner = 153;
inline constexpr int kViewAddressBook = 154;
inline constexpr int kViewLinkManager = 301;
inline constexpr int kViewReminder = 302;

struct Rgb {
  int red;
  int green;
  int blue;
};

struct ViewKind {
  int command;               // the open command, also the view's kind
  const char* window_class;  // the view's class name
  int child_title;           // string id of the child window's title
  int band_title;            // string id of the caption band's title
  Rgb band_colour;
  const char* shortcut_table;  // nullptr: the frame's current table stays in force
  bool link;                   // Link 156 enabled
  bool search;                 // Search 173 enabled
  bool print;                  // Print 174 enabled
  bool plain_arrows;           // 502..505 on the plain arrow keys, not Ctrl+arrows
  const char* icon;            // the view selector's icon
};

// In the order of the view selector.
inline constexpr std::array<ViewKind, 9> kViewKinds = {{
    {150,
     "ToRenimdClass",
     2145,
     2411,
     {0, 128, 128},
     "ACC_TOREMIND",
     true,
     true,
     true,
     false,
     ":/icons/view_calendar.svg"},
    {151,
     "TaskClass",
     2146,
     2412,
     {0, 0, 128},
     "ACC_TASK",
     true,
     true,
     true,
     false,
     ":/icons/view_todo.svg"},
    {152,
     "AnniverClass",
     2147,
     2417,
     {255, 0, 0},
     "ACC_ANNIVER",
     false,
     true,
     true,
     false,
     ":/icons/view_anniversary.svg"},
    {153,
     "PlannerClass",
     2148,
     2413,
     {192, 192, 192},
     "ACC_PLANNER",
     true,
     false,
     true,
     false,
     ":/icons/view_planner.svg"},
    {154,
     "AdressClass",
     2149,
     2414,
     {128, 0, 128},
     "ACC_ADRESS",
     true,
     false,
     true,
     false,
     ":/icons/view_address_book.svg"},
    {130,
     "NotesClass",
     2150,
     2415,
     {128, 128, 64},
     "ACC_NOTES",
     true,
     true,
     false,
     false,
     ":/icons/view_notes.svg"},
    {149,
     "ReportClass",
     2151,
     2418,
     {0, 64, 128},
     "ACC_REPORTS",
     false,
     false,
     true,
     true,
     ":/icons/view_reports.svg"},
    {301,
     "LinkManagerClass",
     2200,
     2416,
     {128, 128, 128},
     "ACC_LINKMNG",
     false,
     false,
     false,
     true,
     ":/icons/view_link_manager.svg"},
    {302,
     "ReminderClass",
     2318,
     2419,
     {0, 128, 64},
     nullptr,
     false,
     false,
     false,
     false,
     ":/icons/view_reminder.svg"},
}};

// The view opened by `command`, or nullptr when it opens none.
const ViewKind* FindViewKind(int command);

inline bool IsViewCommand(int command) { return FindViewKind(command) != nullptr; }

// The caption band draws its title in black on a grey band (192,192,192) and
// in white on every other colour.
bool BandTextIsBlack(const Rgb& band);

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_VIEW_KIND_H_
