// The numbers of the links' windows: commands, controls and timers, as the
// organizer knows them.
#ifndef TARVOK_LINKS_VIEW_LINKS_VIEW_IDS_H_
#define TARVOK_LINKS_VIEW_LINKS_VIEW_IDS_H_

namespace tarvok {

// Frame commands.
inline constexpr int kCmdLinkStart = 156;   // Tools / Link...
inline constexpr int kCmdLinkCancel = 157;  // linking ends
inline constexpr int kCmdRefreshDate = 400;

// The project combo box of the builder, dlg_Link, New Link and the manager.
inline constexpr int kIdProjectCombo = 200;

// dlg_Link.
inline constexpr int kIdPartnerList = 1000;
inline constexpr int kIdBreakLink = 110;
inline constexpr int kIdGoTo = 1;
inline constexpr int kIdNoLinksText = 201;

// DLG_NEWLINK: the two halves' radio buttons (Calendar, To Do, Address Book,
// Notes, Planner), search edits and result lists.
inline constexpr int kIdFirstRadio = 1000;   // .. 1004
inline constexpr int kIdSecondRadio = 1009;  // .. 1013
inline constexpr int kIdFirstText = 1005;
inline constexpr int kIdSecondText = 1014;
inline constexpr int kIdFirstList = 1006;
inline constexpr int kIdSecondList = 1015;
inline constexpr int kIdSearch = 1007;
inline constexpr int kIdCreateLink = 1008;
inline constexpr int kIdLinkIcon = 123;

// DLG_LINKPROJECT.
inline constexpr int kIdProjectName = 200;
inline constexpr int kIdProjectList = 201;
inline constexpr int kIdProjectNotes = 202;
inline constexpr int kIdNewProject = 203;
inline constexpr int kIdChangeProject = 204;
inline constexpr int kIdAddProject = 205;
inline constexpr int kIdDeleteProject = 206;
inline constexpr int kIdExit = 2;

// The Link Manager's buttons and menu.
inline constexpr int kIdManagerNewLink = 1000;
inline constexpr int kIdManagerSearch = 1001;
inline constexpr int kIdManagerDelete = 1002;
inline constexpr int kIdManagerProjects = 1020;
inline constexpr int kCmdDeleteOneLink = 3000;
inline constexpr int kCmdDeleteAllLinks = 3001;
// The canvas's commands: reload for a project, select the cell at a location.
inline constexpr int kCmdCanvasReload = 205;
inline constexpr int kCmdCanvasSelect = 206;
// Scrolling commands the frame forwards.
inline constexpr int kCmdLineUp = 502;
inline constexpr int kCmdLineDown = 503;
inline constexpr int kCmdLineLeft = 504;
inline constexpr int kCmdLineRight = 505;
inline constexpr int kCmdPageDown = 506;
inline constexpr int kCmdPageUp = 507;

// DLG_SERCHLINK.
inline constexpr int kIdSearchText = 100;
inline constexpr int kIdSearchPrev = 101;
inline constexpr int kIdSearchNext = 102;

// The builder's timers: the choosing animation and the success animation.
inline constexpr int kChooseFrameMs = 35;
inline constexpr int kAchievedTickMs = 60;

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_LINKS_VIEW_IDS_H_
