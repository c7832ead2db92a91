// The numbered controls of the message dialogs, the check's timer and its
// periods.
#ifndef TARVOK_MESSAGES_VIEW_MESSAGES_VIEW_IDS_H_
#define TARVOK_MESSAGES_VIEW_MESSAGES_VIEW_IDS_H_

namespace tarvok {

// The new-message check: frame timer 2129, once a minute, once a second
// while the notice is open.
inline constexpr int kMailCheckTimer = 2129;
inline constexpr int kMailCheckMs = 60000;
inline constexpr int kMailCheckNoticeMs = 1000;

// Send a message (DLG_MAILSEND); "Send Message" is the OK button 1.
inline constexpr int kCtlSendUsers = 100;       // combo of the other users
inline constexpr int kCtlSendRecipients = 101;  // the recipient list, read-only
inline constexpr int kCtlSendText = 102;
inline constexpr int kCtlSendClear = 105;

// The notice (DLG_MAILCHECK); "Save Message" is 1, "Cancel" 2.
inline constexpr int kCtlNoticeSender = 100;
inline constexpr int kCtlNoticeDate = 101;
inline constexpr int kCtlNoticeText = 102;
inline constexpr int kCtlNoticeNext = 103;
inline constexpr int kCtlNoticePrevious = 104;
inline constexpr int kCtlNoticeStatus = 110;

// Saved Messages (DLG_MAILPREVIEW); "Show Message" is 1.
inline constexpr int kCtlSavedList = 100;
inline constexpr int kCtlSavedDelete = 101;

// Show complete Message (DLG_MAILSHWITEM).
inline constexpr int kCtlShowSender = 100;
inline constexpr int kCtlShowDate = 101;
inline constexpr int kCtlShowText = 102;

// Message Options (DLG_MAILOPTIONS).
inline constexpr int kCtlOptionsReceive = 100;
inline constexpr int kCtlOptionsReject = 101;

}  // namespace tarvok

#endif  // TARVOK_MESSAGES_VIEW_MESSAGES_VIEW_IDS_H_
