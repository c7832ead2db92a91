// The numbered string table. Entries are kept sorted by id (checked at compile
// time below) and looked up by binary search.
//
// Preset lists are read from their first id onwards while the next id exists,
// so each such list must be gapless and must be followed by an unused id.
#include "common/string_table.h"

#include <algorithm>
#include <iterator>

namespace tarvok {
namespace {

struct StringEntry {
  int id;
  std::string_view text;
};

constexpr StringEntry kStrings[] = {
    // Anniversary suggestions: a name padded with blanks, then "day-month-".
    // The list ends at 109; 110 stays unused.
    {100, "April Fool's Day    1-4-"},
    {101, "Christmas           25-12-"},
    {102, "Father's Day        1-6-"},
    {103, "Halloween           31-10-"},
    {104, "Memorial Day        1-5-"},
    {105, "Mother's Day        1-5-"},
    {106, "New Year's Day      1-1-"},
    {107, "Thanksgiving        1-11-"},
    {108, "Valentine's Day     14-2-"},
    {109, "Veterans Day        11-11-"},

    // Calendar suggestion texts, the default items of toremin.op (210 unused).
    {200, "Business meeting with "},
    {201, "Business lunch with "},
    {202, "Phone "},
    {203, "Business dinner "},
    {204, "Informative talk with "},
    {205, "Contact company "},
    {206, "Lunch with  "},
    {207, "Personal event "},
    {208, "Doctor's Appointment"},
    {209, "Urgent call "},

    // To Do suggestion texts, the default items of task.op (304 unused).
    {300, "Order raw materials "},
    {301, "Ask for the order "},
    {302, "Presentation "},
    {303, "Check up on delivery "},

    // Address book field-name pool, the default items of adress1.op (425
    // unused). "Account Number:" appears twice on purpose.
    {400, "Company:"},
    {401, "Position:"},
    {402, "Department:"},
    {403, "Business tel:"},
    {404, "Registration:"},
    {405, "Pager:"},
    {406, "Business Name:"},
    {407, "Town:"},
    {408, "Country:"},
    {409, "Postcode:"},
    {410, "Fax:"},
    {411, "Account Number:"},
    {412, "Date of birth:"},
    {413, "Salary:"},
    {414, "Qualifications:"},
    {415, "Telephone2:"},
    {416, "Extension:"},
    {417, "Account Number:"},
    {418, "Driving License:"},
    {419, "Working Hours:"},
    {420, "Manager:"},
    {421, "Owner:"},
    {422, "Activity:"},
    {423, "Co-operation:"},
    {424, "Note:"},

    // Default address book types and the three fields every type starts with.
    {430, "Friends"},
    {431, "Business"},
    {432, "Name:"},
    {433, "Telephone no.:"},
    {434, "Address:"},

    // Users Options: explanation under "Only one user" / "More than one user".
    {500,
     "Only one user: the program starts at once with the current user, without showing the "
     "list of users."},
    {501,
     "More than one user: every start shows the list of users, so that each user opens "
     "their own data."},

    // Keyed files: insert and replace failures of the address book.
    {1000, "Ovaj kljuc je vec ubacen"},
    {1001, "Greska pri ubazivanju"},
    {1003, "Ovaj kljuc je vec ubacen (Zamena!)"},
    {1004, "Greska prilikom zamene"},

    // To Do refusals.
    {1005, "You cannot change the date for a To Do activity that has been completed."},
    {1006, "You cannot change the priority level for a To Do activity that has been completed."},
    {1008, "The maximum duration of a To Do activity is six months."},

    // Refusal shared by every editing view while a link is being built.
    {1009,
     "It is not possible to enter, change or delete any kind of data during the process of "
     "linking."},

    // Anniversary: OK without a date.
    {1010, "You have not set the date !"},

    // Address book type editor.
    {1011, "This type already exists."},
    {1012, "No more types of Address Book can be created."},
    {1013, "No more types of Field can be added to this type of Address Book."},
    {1014, "This Field already exists !"},
    {1015, "The first three Fields cannot be changed. (they are used for sorting)."},

    // Links: insertion, duplicates, self links, deletion.
    {1016, "Greska prilikom ubacivanja"},
    {1017, "Ovaj kljuc vec postoji"},
    {1019, "An element cannot be linked to itself!"},
    {1020, "This link already exists !"},
    {1022, "Greska prilikom brisanja"},

    // Shell: "Other users" could not start the second copy.
    {1024, "There is an error in starting\n%s\nprogram."},

    // A month list (or project list) that cannot take another line.
    {1025, "The maximum number has been exceeded for this month.\n"},

    // Planner rules.
    {1026, "The duration of this projected is longer than 6 months."},
    {1027, "It is not possible to enter more than 5 projects in any one day!"},
    {1028, "It is not possible to have the same colour presenting projects whose dates coincide."},

    // Calendar: closing the view, and links against recurrence.
    {1034, "The \"Calendar\" window is automatically closed when you quit the program."},
    {1035, "Recurring appointments cannot be linked with any other appointments!"},
    {1044, "An appointment which is linked cannot recur!"},

    // User programs: no program set for the item.
    {1046, "You have not specified a program."},

    // General Options: animation speed out of range.
    {1049, "The speed of animation must be betwwen 1 and 10."},

    // Users, login and passwords.
    {1050, "Incorrect Password."},
    {1051, "\"Ini\" file does not exist."},
    {1052, "This database has already been opened."},
    {1054, "This database has already been opened. It is not possible to delete it."},
    {1056, "A name must consist of at least one character."},
    {1057, "User with this name already exists. Enter a different name."},
    {1058, "Incorrect Password."},
    {1059, "Error in creating a new directory!"},
    {1060, "A Password must consist of at least one character."},
    {1061, "New Password has been entered incorrectly."},
    {1062, "Old Password has been entered incorrectly."},

    // Address book view.
    {1067, "Deleting is not possible when the current type of Address Book is set to \"All\"."},
    {1068, "Cannot find the required text."},
    {1069, "Before clicking on the magnifying glass, it is necessary to enter data to be found."},

    // Reports and date ranges.
    {1072, "Error in the chosen report!"},
    {1073, "Not enough memory."},
    {1074, "No Address Book exists!"},
    {1075, "Error in creating a file."},
    {1077, "Starting date should be an earlier date than the end one."},

    // Notes folders, titles and the Mini Editor.
    {1084, "You need to enter a name for the folder."},
    {1085, "Folder with this name already exists !"},
    {1086, "Maximum number of Folders is limited to 10 !"},
    {1087, "This Text Title already exists !"},
    {1088, "Close Tarvok before ending Windows session."},
    {1089, "Cannot delete all Folders !"},
    {1091, "Error in opening a file."},
    {1092, "This file is too big for such a small editor !"},
    {1093, "Error in creating a file."},
    {1094, "Text must contain at least one character !"},
    {1095, "This name already exists !"},
    {1096, "Search for text -%s- has finished !"},

    // Start-up after an interrupted run.
    {1099,
     "Your last exit from this program was carried out incorrectly.\nSome of the data might "
     "have been lost. Please wait while the program tries to recover the data!"},

    // Keyed index files: fatal errors.
    {1100, "Not enough memory."},
    {1101, "Error _llseek()"},

    // Timers.
    {1103, "Error in creating the timer !"},

    // Stores and workspace: fatal errors.
    {1110, "Error in creating a database."},
    {1111, "Error in opening a database."},
    {1114, "Set the date on your computer?\nThe date must be between 1.1.1994. and 1.1.2014."},
    {1115, "Not enough memory."},
    {1116, "ProveriSifru()"},
    {1117, "UpisiSifru()"},
    {1118, "BrisiISifru()"},
    {1119, "Error in reading the ROOT directory."},

    // Notes: internal failures of the title array.
    {1120, "KNotes::Ubaci"},
    {1121, "::GlobalReAlloc() u fnj. KNotes::Ubaci"},
    {1122, "GMem::lock() u fnj. KNotes::Ubaci"},
    {1123, "::GlobalReAlloc() u fnj. KNotes::Izbrisi"},
    {1124, "GlobalAlloc() u fnj. KNotes::ZamenaNaslova"},
    {1125, "GlobalLock() u fnj. KNotes::ZamenaNaslova"},

    // Run-state marker.
    {1127, "Error in creating a BACKUP file"},

    // Questions before deleting, finishing or returning.
    {1130, "Are you sure you want to delete this To Do activity ?"},
    {1131, "Do you wish to finish this To Do activity on this date ?"},
    {1132, "Do you wish to return to this To Do activity ?"},
    {1133, "Are you sure you want to delete this Anniversary ?"},
    {1134, "Do you wish to delete this picture ?"},
    {1135, "Are you sure you want to delete this ?"},
    {1136, "Are you sure you want to delete this ?"},
    {1137, "Are you sure you want to delete this ?"},
    {1138, "Are you sure you want to delete this ?"},
    {1139, "Are you sure you want to delete this ?"},
    {1141, "Are you sure you want to delete this ?"},
    {1142, "Are you sure you want to delete this ?"},
    {1143, "All the data concerning this user will be destroyed. Are you sure ?"},
    {1144, "Are you sure you want to delete this ?"},
    {1145, "Are you sure you want to delete this ?"},
    {1146,
     "If you delete this Folder, all the texts in it will be deleted,too. Can't Undo! Are you "
     "sure ?"},
    {1147, "Are you sure you want to delete this ?"},

    // Messages between users.
    {1151, "This user is alredy listed as a recipient of the message."},
    {1152, "You need to enter a name of user to whom you are sending this message."},
    {1153, "User -%s- does not wish to communicate with you."},
    {1154, "You are the only user. There is no one you can send a message to."},
    {1155, "There are no saved messages."},
    {1156, "Wrong number of messages."},
    {1157,
     "User -%s- has exceeded the number of messages which can be saved.\nThis user needs to "
     "delete some of the messages in order to be able to receive new ones."},
    {1158,
     "Number of the received messages has been exceeded. You must delete some of these "
     "messages in order to be able to receive new ones."},
    {1159, "New message just in.\n.We need to return to the first message now."},
    {1160, "This is your last message."},
    {1161, "This is your first message."},
    {1162, "Message has been saved."},
    {1163, "You have chosen not to receive or send any messages. (See 'Message-Options' menu)."},
    {1164, "You have chosen not to receive or send any messages. (See 'Message-Options' menu)."},

    // Users: limit on the number of users.
    {1165, "Maximum number of users is %d"},

    // Calendar: suggestions outside the day page.
    {1167, "Suggestions can be direcly inserted into \"Daily Review\" only."},

    // Notes: limit on the number of texts in a folder.
    {1168, "Maximum number of Text Titles is %d."},

    // Month names (2010..2021), weekday names (2022..2028) and the weekday
    // headers of the Mini Calendar (2030..2036).
    {2010, "January"},
    {2011, "February"},
    {2012, "March"},
    {2013, "April"},
    {2014, "May"},
    {2015, "June"},
    {2016, "July"},
    {2017, "August"},
    {2018, "September"},
    {2019, "October"},
    {2020, "November"},
    {2021, "December"},
    {2022, "Sunday"},
    {2023, "Monday"},
    {2024, "Tuesday"},
    {2025, "Wednesday"},
    {2026, "Thursday"},
    {2027, "Friday"},
    {2028, "Saturday"},
    {2030, "Su"},
    {2031, "Mo"},
    {2032, "Tu"},
    {2033, "We"},
    {2034, "Th"},
    {2035, "Fr"},
    {2036, "Sa"},

    // Mini Calendar view button.
    {2037, "&Monthly"},
    {2038, "&Yearly"},

    // Calendar day page buttons.
    {2039, "&Ok"},
    {2040, "&Delete"},
    {2041, "&Reset"},

    // Anniversary date label before a date is chosen.
    {2043, "Date"},

    // Address book picture window.
    {2044, "There is no picture corresponding to this Address Book item."},
    {2045, "Click on an Address Book item in order to see a picture corresponding to it."},
    {2046, "Error in opening a file."},

    // Link builder.
    {2047, "Link has been achieved !"},
    {2048, "Choose the first link element"},
    {2049, "Choose the second link element"},
    {2050, "&Exit"},

    // Names of the two default user programs (trailing blanks kept).
    {2052, "Paint Brush       "},
    {2053, "Word Pad          "},

    // To Do list texts.
    {2055, "No To Do activities for this day"},
    {2056, "No To Do activities for this months"},
    {2057, "Completed on   %d/%d/%s\n"},
    {2058, "      %d/%d/%s to %d/%d/%s\n"},

    // Reports: titles and column names.
    {2059, "TO DO"},
    {2060, "Priority"},
    {2062, "Starting on"},
    {2063, "Ending on"},
    {2064, "Contents"},
    {2066, "ANNIVERSARY"},
    {2067, "Date"},

    // Address book view: the "All" tab, the empty list, no picture.
    {2077, "All"},
    {2080, "No data has been entered"},
    {2081, "There is no picture corresponding to this Address Book item."},

    // Reports view: caption, buttons, report kinds, titles and columns.
    {2084, "Report: %s - %ld lines"},
    {2088, "Error"},
    {2089, "&Report"},
    {2090, "Fon&t"},
    {2091, "E&xport"},
    {2092, "&Print"},
    {2093, "Calendar"},
    {2094, "To Do"},
    {2095, "Anniversary"},
    {2096, "Address Book"},
    {2097, "CALENDAR"},

    // Caption of the fatal error box.
    {2098, "Quit"},

    // Calendar report columns.
    {2099, "From"},
    {2100, "To"},

    // Short month names beside the rows of the Planner grid.
    {2101, "Jan"},
    {2102, "Feb"},
    {2103, "Mar"},
    {2104, "Apr"},
    {2105, "May"},
    {2106, "Jun"},
    {2107, "Jul"},
    {2108, "Aug"},
    {2109, "Sep"},
    {2110, "Oct"},
    {2111, "Nov"},
    {2112, "Dec"},

    // Link marker of the Planner.
    {2122, " Link:"},

    // Reminder: no appointments.
    {2123, "No appointments for this day"},

    // Calendar Graph button.
    {2127, "&Graph"},

    // Alarm sound choices.
    {2132, "No sound"},
    {2133, "Alarm1"},
    {2134, "Alarm2"},
    {2135, "Alarm3"},
    {2136, "Alarm4"},
    {2137, "Alarm5"},

    // Application title.
    {2138, "Tarvok"},

    // Child titles of the views.
    {2145, "Calendar"},
    {2146, "To Do"},
    {2147, "Anniversary"},
    {2148, "Planner"},
    {2149, "Address"},
    {2150, "Notes"},
    {2151, "Reports"},

    // Notes view buttons (commands 1000..1006), labels and default folders.
    {2155, "&New"},
    {2156, "&Change"},
    {2157, "&Delete"},
    {2158, "Change te&xt"},
    {2159, "New F&older"},
    {2160, "Change Folde&r Name"},
    {2161, "De&lete Folder"},
    {2162, "Title"},
    {2163, "Text"},
    {2164, "Private"},
    {2165, "Business"},
    {2166, "Daily"},
    {2167, "Empty Folder"},
    {2168, "Folder - [%s]"},

    // Captions of information boxes and questions.
    {2172, "Confirm"},
    {2173, "Question"},

    // Password dialogs.
    {2176, "User has no Old Password"},
    {2177, "User - %s - "},

    // Search dialog.
    {2186, "Search for text Title:"},
    {2187, "No matching data has been found!"},

    // Compaction question and the undo bin.
    {2191, "File is fragmented. Would you like to compact it?"},
    {2192, "   Bin is empty !          "},
    {2193, "Notes Folder does not exist !"},
    {2194, "Address Book Type does not exist !"},
    {2195, "The maximum number of Bin items must be between 1 and %d."},
    {2196, "Are you sure you want to delete this ?"},

    // The maintenance utility could not be started.
    {2199, "Cannot find the maintenance utility."},

    // Link Manager: title, default projects, project editor and search.
    {2200, "Link Manager"},
    {2201, "Daily Project"},
    {2202, "Links created in this project concern everyday activities."},
    {2203, "Business Project"},
    {2204, "Links created in this project are concerned with business activities."},
    {2205, "No links in this Link Project !"},
    {2206,
     "By deleting this link project, you will delete all the links that exist in the project. "
     "Are you sure ?"},
    {2207, "Daily Project is set by default and cannot be changed or deleted !"},
    {2208, "The maximum number of link projects has been exceeded !"},
    {2209, "Cannot find any more!"},
    {2210, "There are no earlier matches!"},
    {2211, "Are you sure that you want to delete all the links in this project ?"},
    {2212, "Are you sure you want to delete this link ? "},

    // 12-hour clock marks.
    {2213, "am"},
    {2214, "pm"},

    // Prefix that marks an appointment as a call.
    {2215, "[ Call ] - "},

    // Speed bar telephone.
    {2216, "Drag the number"},

    // The sample user and the notice about its fixed date.
    {2217, "Example"},
    {2218, "You are working with the sample data.\nToday's date is fixed to %s."},

    // Anniversary category captions (buttons 1001..1007).
    {2300, "Public\nHoliday"},
    {2301, "Special\nOccassions"},
    {2302, "Date"},
    {2303, "Travel"},
    {2304, "My\nLucky Day"},
    {2305, "Weddings"},
    {2306, "Birthdays"},

    // Reminder view title.
    {2318, "Reminder"},

    // Caption band titles of the views.
    {2411, "Calendar"},
    {2412, "To Do"},
    {2413, "Planner"},
    {2414, "Address Book"},
    {2415, "Notes"},
    {2416, "Link Manager"},
    {2417, "Anniversary"},
    {2418, "Reports"},
    {2419, "Reminder"},

    // Reminder view headings.
    {2420, "Reminder for ToDay"},
    {2421, "Reminder for"},
    {2422, "No Anniversary for this day"},

    // Recurring appointments: validation, units of "For", past alarms.
    {2423, "Please select at least one of the week days."},
    {2424, "Please select at least one day of the month."},
    {2425, "There is no occurrence within the selected date range."},
    {2426, "Day(s)"},
    {2427, "Week(s)"},
    {2428, "Month(s)"},
    {2429, "Year(s)"},
    {2430,
     "A alarm cannot be set for this item because the time for the item has already passed. Is "
     "that okay ?"},

    // Export and import field names: Calendar, To Do, Planner, Notes,
    // Anniversary.
    {3000, "Date"},
    {3001, "Start Time"},
    {3002, "End Time"},
    {3003, "Alarm Info"},
    {3004, "Alarm Leadtime"},
    {3005, "Description"},
    {3020, "Start Date"},
    {3021, "End Date"},
    {3022, "Completion Date"},
    {3023, "Priorty"},
    {3024, "Description"},
    {3030, "Start Date"},
    {3031, "End Date"},
    {3032, "Planner Color"},
    {3033, "Description"},
    {3040, "Text Title"},
    {3041, "Text"},
    {3050, "Date"},
    {3051, "Icon"},
    {3052, "Description"},

    // Export and import wizard messages.
    {3060, "%s\nThis file alredy exists.\n\nReplace existing file ?"},
    {3062, "The file you selected cannot be imported as text. The file could not be found."},
    {3063, "The filename or path you selected is not valid. Type a valid filename."},
    {6004, "%d records exported."},
    {6005, "Text Files (*.txt)|*.txt|Comma-separated (*.csv)|*.csv|All Files (*.*)|*.*||"},
    {6006, "%d records imported."},

    // Help keys of dialogs.
    {7001, "Constructing an Address Book"},
    {7015, "Mini Calendar"},
    {7016, "General Options"},
    {7017, "Users"},
    {7023, "Linking of data to pictures"},
    {7029, "Tools"},
    {7034, "Search"},
    {7035, "Bin"},
    {7039, "Call Notes"},

    // Help menus of the views. Menu item n opens the key of string n + 5050;
    // its text is one of the strings below (7048 and 7049 are shared texts).
    {7048, "Overview"},
    {7049, "How to use..."},
    // Calendar (items 2000..2004).
    {7050, "Calendar section"},
    {7051, "Entering appointments"},
    {7052, "Recurring appointments"},
    {7053, "Alarms"},
    {7054, "How to use the Calendar"},
    // To Do (items 2010..2016).
    {7060, "To Do section"},
    {7061, "Entering a To Do activity"},
    {7062, "Priorities"},
    {7063, "Finishing an activity"},
    {7064, "Returning to an activity"},
    {7065, "To Do suggestions"},
    {7066, "How to use the To Do list"},
    // Planner (items 2020..2024).
    {7070, "Planner section"},
    {7071, "Entering a project"},
    {7072, "Project colours"},
    {7073, "Year overview"},
    {7074, "How to use the Planner"},
    // Address Book (items 2030..2037).
    {7080, "Address Book section"},
    {7081, "Entering an address"},
    {7082, "Types of Address Book"},
    {7083, "Looking for an address"},
    {7084, "Sorting the addresses"},
    {7085, "Pictures"},
    {7086, "Dialling a number"},
    {7087, "How to use the Address Book"},
    // Notes (items 2040..2047).
    {7090, "Notes section"},
    {7091, "Creating a text"},
    {7092, "Changing a text"},
    {7093, "Deleting a text"},
    {7094, "Folders"},
    {7095, "Mini Editor"},
    {7096, "Printing a text"},
    {7097, "How to use Notes"},
    // Link Manager: menu texts of items 2061..2065, then the keys of items
    // 2060..2065.
    {7101, "Create, edit and delete link projects"},
    {7102, "Create a new link"},
    {7103, "Search for a linked item"},
    {7104, "Delete links"},
    {7105, "Go to a linked item"},
    {7110, "Link Manager section"},
    {7111, "Link Project"},
    {7112, "New Link"},
    {7113, "Search Link"},
    {7114, "Delete Link"},
    {7115, "Go To Link"},
    // Anniversary (items 2070..2073 and 2075; 7124 is the text of 2075).
    {7120, "Anniversary section"},
    {7121, "Entering an anniversary"},
    {7122, "Categories"},
    {7123, "Quarters"},
    {7124, "Suggestions"},
    {7125, "Anniversary suggestions"},
    // Reports (items 2080..2087).
    {7130, "Reports section"},
    {7131, "Making a report"},
    {7132, "Calendar report"},
    {7133, "To Do report"},
    {7134, "Anniversary report"},
    {7135, "Address Book report"},
    {7136, "Report font"},
    {7137, "Printing a report"},
    // Reminder (item 2090).
    {7140, "Reminder section"},

    // Help key of the Getting Started file.
    {7141, "Getstart (1)"},

    // Our own texts: failures of the stores.
    {8001,
     "The list of users (orgusers.ini) cannot be read now: another copy of the program "
     "holds it, or it cannot be opened. Please try again."},
    {8002, "The list of users (orgusers.ini) could not be written. Nothing was changed."},
    {8003,
     "The password file of this user is damaged. The owner of the installation can delete "
     "the password and set a new one."},
    {8004,
     "The calendar file is damaged (%s). It is open for reading only; run the check or the "
     "maintenance program to repair it."},
    {8005,
     "Not everything could be shown: the list ends at a damaged record. Run the check or "
     "the maintenance program."},
    {8006,
     "The file of item numbers (unique.fl) was missing or damaged and has been rebuilt; "
     "the next number is %d."},
    {8007, "The file of item numbers (unique.fl) cannot be read."},
    {8008, "The user is deleted, but some of their files could not be removed."},
    {8009, "The end of this session could not be recorded in the list of users."},
    {8030,
     "An alarm that was shown could not be cleared in the calendar file. It will not be "
     "shown again in this session."},
    {8031, "No planner projects for this day"},
    {8032,
     "The background reminder runs now, but it could not be set to start with the desktop "
     "session."},
};

// A hand-edited table can lose its order or repeat an id; either would break
// the binary search, and an empty text could not be told from an absent id.
constexpr bool TableIsWellFormed() {
  for (std::size_t i = 0; i < std::size(kStrings); ++i) {
    if (kStrings[i].text.empty()) return false;
    if (i > 0 && kStrings[i - 1].id >= kStrings[i].id) return false;
  }
  return true;
}
static_assert(TableIsWellFormed(), "string table ids must be strictly ascending, texts non-empty");

const StringEntry* Find(int id) {
  const auto* end = std::end(kStrings);
  const auto* it = std::lower_bound(std::begin(kStrings), end, id,
                                    [](const StringEntry& e, int key) { return e.id < key; });
  return (it != end && it->id == id) ? it : nullptr;
}

}  // namespace

std::string_view String(int id) {
  const StringEntry* entry = Find(id);
  return entry != nullptr ? entry->text : std::string_view();
}

bool HasString(int id) { return Find(id) != nullptr; }

}  // namespace tarvok
