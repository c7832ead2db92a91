// Named ids of the string table (common/string_table.h). Only the ids that
// code refers to by name are listed; every other entry is reached by its
// number. Ids are frozen: stored files and preset lists rely on them.
#ifndef TARVOK_COMMON_STRING_IDS_H_
#define TARVOK_COMMON_STRING_IDS_H_

namespace tarvok {

// First ids of the preset lists. Each list is read while the next id exists.
inline constexpr int kStrAnniversarySuggestionFirst = 100;  // 100..109
inline constexpr int kStrCalendarSuggestionFirst = 200;     // 200..209, toremin.op items
inline constexpr int kStrToDoSuggestionFirst = 300;         // 300..303, task.op items
inline constexpr int kStrFieldNamePoolFirst = 400;          // 400..424, adress1.op items

// Default address book types and the three fields every new type starts with.
inline constexpr int kStrTypeFriends = 430;
inline constexpr int kStrTypeBusiness = 431;
inline constexpr int kStrFieldName = 432;
inline constexpr int kStrFieldTelephone = 433;
inline constexpr int kStrFieldAddress = 434;
// The other default fields come from the pool.
inline constexpr int kStrFieldCompany = 400;
inline constexpr int kStrFieldPager = 405;
inline constexpr int kStrFieldCooperation = 423;
inline constexpr int kStrFieldNote = 424;

// Users Options explanations.
inline constexpr int kStrUsersOneUser = 500;
inline constexpr int kStrUsersManyUsers = 501;

// Keyed files (address book and links).
inline constexpr int kStrAddressKeyExists = 1000;
inline constexpr int kStrAddressInsertFailed = 1001;
inline constexpr int kStrAddressReplaceKeyExists = 1003;
inline constexpr int kStrAddressReplaceFailed = 1004;
inline constexpr int kStrLinkInsertFailed = 1016;
inline constexpr int kStrLinkKeyExists = 1017;
inline constexpr int kStrLinkToItself = 1019;
inline constexpr int kStrLinkExists = 1020;
inline constexpr int kStrLinkDeleteFailed = 1022;

// To Do.
inline constexpr int kStrToDoCompletedDate = 1005;
inline constexpr int kStrToDoCompletedPriority = 1006;
inline constexpr int kStrToDoTooLong = 1008;

// Shared refusal while a link is being built.
inline constexpr int kStrLinkingInProgress = 1009;

// Anniversary.
inline constexpr int kStrDateNotSet = 1010;
inline constexpr int kStrMonthListFull = 1025;

// Address book types.
inline constexpr int kStrTypeExists = 1011;
inline constexpr int kStrNoMoreTypes = 1012;
inline constexpr int kStrNoMoreFields = 1013;
inline constexpr int kStrFieldExists = 1014;
inline constexpr int kStrFirstThreeFields = 1015;

// Shell.
inline constexpr int kStrCannotStartProgram = 1024;
inline constexpr int kStrCloseBeforeSessionEnd = 1088;
inline constexpr int kStrTimerFailed = 1103;

// Planner.
inline constexpr int kStrProjectTooLong = 1026;
inline constexpr int kStrFiveProjectsADay = 1027;
inline constexpr int kStrProjectColourTaken = 1028;

// Calendar.
inline constexpr int kStrCalendarCloses = 1034;
inline constexpr int kStrRecurringNotLinkable = 1035;
inline constexpr int kStrLinkedCannotRecur = 1044;
inline constexpr int kStrSuggestionsDayPageOnly = 1167;

// User programs.
inline constexpr int kStrNoProgram = 1046;

// General Options.
inline constexpr int kStrAnimationSpeedRange = 1049;

// Users and passwords.
inline constexpr int kStrIncorrectPassword = 1050;
inline constexpr int kStrIniMissing = 1051;
inline constexpr int kStrDatabaseInUse = 1052;
inline constexpr int kStrDatabaseInUseNoDelete = 1054;
inline constexpr int kStrNameEmpty = 1056;
inline constexpr int kStrUserExists = 1057;
inline constexpr int kStrConfirmationIncorrect = 1058;
inline constexpr int kStrCannotCreateDirectory = 1059;
inline constexpr int kStrPasswordEmpty = 1060;
inline constexpr int kStrNewPasswordIncorrect = 1061;
inline constexpr int kStrOldPasswordIncorrect = 1062;
inline constexpr int kStrDeleteUser = 1143;
inline constexpr int kStrDeletePassword = 1144;
inline constexpr int kStrMaxUsers = 1165;

// Address book view.
inline constexpr int kStrDeleteUnderAll = 1067;
inline constexpr int kStrTextNotFound = 1068;
inline constexpr int kStrLookForEmpty = 1069;

// Reports, print preview and date ranges.
inline constexpr int kStrReportError = 1072;
inline constexpr int kStrReportNoMemory = 1073;
inline constexpr int kStrNoAddressBook = 1074;
inline constexpr int kStrReportFileFailed = 1075;
inline constexpr int kStrStartAfterEnd = 1077;

// Notes.
inline constexpr int kStrFolderNameEmpty = 1084;
inline constexpr int kStrFolderExists = 1085;
inline constexpr int kStrMaxFolders = 1086;
inline constexpr int kStrTitleExists = 1087;
inline constexpr int kStrLastFolder = 1089;
inline constexpr int kStrNoteOpenFailed = 1091;
inline constexpr int kStrNoteFileTooBig = 1092;
inline constexpr int kStrNoteCreateFailed = 1093;
inline constexpr int kStrNoteTextEmpty = 1094;
inline constexpr int kStrNoteNameExists = 1095;
inline constexpr int kStrFindFinished = 1096;
inline constexpr int kStrNotesInsertCount = 1120;
inline constexpr int kStrNotesInsertGrow = 1121;
inline constexpr int kStrNotesInsertLock = 1122;
inline constexpr int kStrNotesDeleteShrink = 1123;
inline constexpr int kStrNotesRetitleAlloc = 1124;
inline constexpr int kStrNotesRetitleLock = 1125;
inline constexpr int kStrDeleteFolder = 1146;
inline constexpr int kStrDeleteNote = 1147;
inline constexpr int kStrMaxTitles = 1168;

// Start-up, stores and workspace (1100, 1101, 1110..1119 and 1127 are fatal).
inline constexpr int kStrInterruptedRun = 1099;
inline constexpr int kStrIndexNoMemory = 1100;
inline constexpr int kStrIndexSeekFailed = 1101;
inline constexpr int kStrCreateDatabaseFailed = 1110;
inline constexpr int kStrOpenDatabaseFailed = 1111;
inline constexpr int kStrDateOutOfRange = 1114;
inline constexpr int kStrNoMemory = 1115;
inline constexpr int kStrPasswordReadFailed = 1116;
inline constexpr int kStrPasswordWriteFailed = 1117;
inline constexpr int kStrPasswordRemoveFailed = 1118;
inline constexpr int kStrRootDirectoryFailed = 1119;
inline constexpr int kStrBackupFileFailed = 1127;

// Delete, finish and return questions of the views.
inline constexpr int kStrDeleteToDo = 1130;
inline constexpr int kStrFinishToDo = 1131;
inline constexpr int kStrReturnToDo = 1132;
inline constexpr int kStrDeleteAnniversary = 1133;
inline constexpr int kStrDeletePicture = 1134;
inline constexpr int kStrDeleteCalendarText = 1135;
inline constexpr int kStrDeleteType = 1136;
inline constexpr int kStrDeleteFieldName = 1137;
inline constexpr int kStrDeleteItemLink = 1138;
inline constexpr int kStrDeleteProject = 1139;
inline constexpr int kStrDeleteAppointment = 1141;
inline constexpr int kStrDeleteUserProgram = 1142;
inline constexpr int kStrDeleteAddress = 1145;

// Messages between users.
inline constexpr int kStrAlreadyRecipient = 1151;
inline constexpr int kStrNoRecipient = 1152;
inline constexpr int kStrRecipientRefuses = 1153;
inline constexpr int kStrOnlyUser = 1154;
inline constexpr int kStrNoSavedMessages = 1155;
inline constexpr int kStrWrongMessageCount = 1156;
inline constexpr int kStrRecipientBoxFull = 1157;
inline constexpr int kStrOwnBoxFull = 1158;
inline constexpr int kStrNewMessageIn = 1159;
inline constexpr int kStrLastMessage = 1160;
inline constexpr int kStrFirstMessage = 1161;
inline constexpr int kStrMessageSaved = 1162;
inline constexpr int kStrMailOffSend = 1163;
inline constexpr int kStrMailOffSaved = 1164;

// Names: months (2010 + month - 1), weekdays (2022 + weekday, 0 = Sunday),
// Mini Calendar headers (2030 + weekday), Planner month names (2101 + month - 1).
inline constexpr int kStrMonthFirst = 2010;
inline constexpr int kStrWeekdayFirst = 2022;
inline constexpr int kStrWeekdayShortFirst = 2030;
inline constexpr int kStrPlannerMonthFirst = 2101;

// Mini Calendar, day page and common buttons.
inline constexpr int kStrMonthly = 2037;
inline constexpr int kStrYearly = 2038;
inline constexpr int kStrOkButton = 2039;
inline constexpr int kStrDeleteButton = 2040;
inline constexpr int kStrResetButton = 2041;
inline constexpr int kStrGraphButton = 2127;

// Anniversary date label.
inline constexpr int kStrDateLabel = 2043;

// Address book view and pictures.
inline constexpr int kStrPictureRemoved = 2044;
inline constexpr int kStrPictureChooseItem = 2045;
inline constexpr int kStrPictureOpenFailed = 2046;
inline constexpr int kStrAllTab = 2077;
inline constexpr int kStrNoAddresses = 2080;
inline constexpr int kStrNoPicture = 2081;

// Link builder and Link Manager.
inline constexpr int kStrLinkAchieved = 2047;
inline constexpr int kStrChooseFirstElement = 2048;
inline constexpr int kStrChooseSecondElement = 2049;
inline constexpr int kStrExitButton = 2050;
inline constexpr int kStrDailyProject = 2201;
inline constexpr int kStrDailyProjectNotes = 2202;
inline constexpr int kStrBusinessProject = 2203;
inline constexpr int kStrBusinessProjectNotes = 2204;
inline constexpr int kStrNoLinksInProject = 2205;
inline constexpr int kStrDeleteLinkProject = 2206;
inline constexpr int kStrDailyProjectFixed = 2207;
inline constexpr int kStrMaxLinkProjects = 2208;
inline constexpr int kStrNoMoreMatches = 2209;
inline constexpr int kStrNoEarlierMatches = 2210;
inline constexpr int kStrDeleteProjectLinks = 2211;
inline constexpr int kStrDeleteOneLink = 2212;
inline constexpr int kStrLinkMarker = 2122;

// Default user programs.
inline constexpr int kStrUserProgram1Name = 2052;
inline constexpr int kStrUserProgram2Name = 2053;

// To Do list lines.
inline constexpr int kStrNoToDoForDay = 2055;
inline constexpr int kStrNoToDoForMonth = 2056;
inline constexpr int kStrCompletedOn = 2057;
inline constexpr int kStrToDoSpan = 2058;

// Reports.
inline constexpr int kStrReportTitleToDo = 2059;
inline constexpr int kStrColumnPriority = 2060;
inline constexpr int kStrColumnStartingOn = 2062;
inline constexpr int kStrColumnEndingOn = 2063;
inline constexpr int kStrColumnContents = 2064;
inline constexpr int kStrReportTitleAnniversary = 2066;
inline constexpr int kStrColumnDate = 2067;
inline constexpr int kStrReportCaption = 2084;
inline constexpr int kStrReportErrorCaption = 2088;
inline constexpr int kStrReportButton = 2089;
inline constexpr int kStrFontButton = 2090;
inline constexpr int kStrExportButton = 2091;
inline constexpr int kStrPrintButton = 2092;
inline constexpr int kStrReportKindCalendar = 2093;
inline constexpr int kStrReportKindToDo = 2094;
inline constexpr int kStrReportKindAnniversary = 2095;
inline constexpr int kStrReportKindAddress = 2096;
inline constexpr int kStrReportTitleCalendar = 2097;
inline constexpr int kStrColumnFrom = 2099;
inline constexpr int kStrColumnTo = 2100;

// Message box captions.
inline constexpr int kStrCaptionQuit = 2098;
inline constexpr int kStrCaptionConfirm = 2172;
inline constexpr int kStrCaptionQuestion = 2173;

// Reminder view.
inline constexpr int kStrNoAppointments = 2123;
inline constexpr int kStrReminderForToday = 2420;
inline constexpr int kStrReminderFor = 2421;
inline constexpr int kStrNoAnniversary = 2422;

// Alarm sounds: 2132 "No sound", then "Alarm1" .. "Alarm5".
inline constexpr int kStrAlarmNoSound = 2132;

// Application title and view titles.
inline constexpr int kStrAppTitle = 2138;
inline constexpr int kStrTitleCalendar = 2145;
inline constexpr int kStrTitleToDo = 2146;
inline constexpr int kStrTitleAnniversary = 2147;
inline constexpr int kStrTitlePlanner = 2148;
inline constexpr int kStrTitleAddress = 2149;
inline constexpr int kStrTitleNotes = 2150;
inline constexpr int kStrTitleReports = 2151;
inline constexpr int kStrTitleLinkManager = 2200;
inline constexpr int kStrTitleReminder = 2318;
// Caption band titles: Calendar 2411, To Do 2412, Planner 2413, Address Book
// 2414, Notes 2415, Link Manager 2416, Anniversary 2417, Reports 2418,
// Reminder 2419.
inline constexpr int kStrBandCalendar = 2411;

// Notes view: buttons 1000..1006 are captioned 2155..2161.
inline constexpr int kStrNotesButtonFirst = 2155;
inline constexpr int kStrNotesTitleLabel = 2162;
inline constexpr int kStrNotesTextLabel = 2163;
inline constexpr int kStrFolderPrivate = 2164;
inline constexpr int kStrFolderBusiness = 2165;
inline constexpr int kStrFolderDaily = 2166;
inline constexpr int kStrEmptyFolder = 2167;
inline constexpr int kStrFolderHeading = 2168;

// Password dialogs.
inline constexpr int kStrNoOldPassword = 2176;
inline constexpr int kStrUserCaption = 2177;

// Search dialog.
inline constexpr int kStrSearchTitleLabel = 2186;
inline constexpr int kStrNoMatch = 2187;

// Compaction, undo bin and maintenance.
inline constexpr int kStrFragmented = 2191;
inline constexpr int kStrBinEmpty = 2192;
inline constexpr int kStrNoNotesFolder = 2193;
inline constexpr int kStrNoAddressType = 2194;
inline constexpr int kStrBinCapacityRange = 2195;
inline constexpr int kStrDeleteBinItems = 2196;
inline constexpr int kStrNoMaintenanceUtility = 2199;

// Times and calls.
inline constexpr int kStrAm = 2213;
inline constexpr int kStrPm = 2214;
inline constexpr int kStrCallPrefix = 2215;
inline constexpr int kStrDragNumber = 2216;

// The sample user.
inline constexpr int kStrSampleUser = 2217;
inline constexpr int kStrSampleDateNotice = 2218;

// Anniversary category captions: 2300 + category - 1001.
inline constexpr int kStrCategoryFirst = 2300;

// Recurring appointments and alarms.
inline constexpr int kStrSelectWeekday = 2423;
inline constexpr int kStrSelectMonthDay = 2424;
inline constexpr int kStrNoOccurrence = 2425;
inline constexpr int kStrUnitDays = 2426;  // then weeks, months, years
inline constexpr int kStrAlarmPassed = 2430;

// Export and import field names (first of each module's list) and messages.
inline constexpr int kStrExportCalendarFirst = 3000;     // 3000..3005
inline constexpr int kStrExportToDoFirst = 3020;         // 3020..3024
inline constexpr int kStrExportPlannerFirst = 3030;      // 3030..3033
inline constexpr int kStrExportNotesFirst = 3040;        // 3040..3041
inline constexpr int kStrExportAnniversaryFirst = 3050;  // 3050..3052
inline constexpr int kStrReplaceFile = 3060;
inline constexpr int kStrImportFileMissing = 3062;
inline constexpr int kStrExportNameInvalid = 3063;
inline constexpr int kStrRecordsExported = 6004;
inline constexpr int kStrExportFilter = 6005;
inline constexpr int kStrRecordsImported = 6006;

// Help keys.
inline constexpr int kStrHelpAddressTypes = 7001;
inline constexpr int kStrHelpMiniCalendar = 7015;
inline constexpr int kStrHelpGeneralOptions = 7016;
inline constexpr int kStrHelpUsers = 7017;
inline constexpr int kStrHelpPictures = 7023;
inline constexpr int kStrHelpTools = 7029;
inline constexpr int kStrHelpSearch = 7034;
inline constexpr int kStrHelpBin = 7035;
inline constexpr int kStrHelpCallNotes = 7039;
inline constexpr int kStrHelpGetStarted = 7141;
// Help menus: item n opens the key of string n + kStrHelpMenuKeyOffset.
inline constexpr int kStrHelpMenuOverview = 7048;
inline constexpr int kStrHelpMenuHowTo = 7049;
inline constexpr int kStrHelpMenuKeyOffset = 5050;

// Our own texts for the stores' failures, from 8000 on.
inline constexpr int kStrRegistryUnreadable = 8001;
inline constexpr int kStrRegistryWriteFailed = 8002;
inline constexpr int kStrPasswordDamaged = 8003;
inline constexpr int kStrDayStoreDamaged = 8004;  // %s: what is damaged
inline constexpr int kStrListEndsAtDamage = 8005;
inline constexpr int kStrIdPoolRebuilt = 8006;  // %d: the next id
inline constexpr int kStrIdPoolUnreadable = 8007;
inline constexpr int kStrUserFilesRemain = 8008;
inline constexpr int kStrLastMomentNotWritten = 8009;
inline constexpr int kStrAlarmNotCleared = 8030;
inline constexpr int kStrNoPlannerProjects = 8031;
inline constexpr int kStrReminderNotRegistered = 8032;

}  // namespace tarvok

#endif  // TARVOK_COMMON_STRING_IDS_H_
