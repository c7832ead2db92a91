// The numbered messages of the user registry, login and workspace.
#ifndef TARVOK_USERS_USER_MESSAGES_H_
#define TARVOK_USERS_USER_MESSAGES_H_

namespace tarvok {

// Information boxes.
inline constexpr int kMsgIncorrectPassword = 1050;
inline constexpr int kMsgRegistryMissing = 1051;
inline constexpr int kMsgDatabaseInUse = 1052;
inline constexpr int kMsgDatabaseInUseNoDelete = 1054;
inline constexpr int kMsgNameEmpty = 1056;
inline constexpr int kMsgNameTaken = 1057;
inline constexpr int kMsgConfirmationDiffers = 1058;
inline constexpr int kMsgCannotCreateDirectory = 1059;
inline constexpr int kMsgPasswordEmpty = 1060;
inline constexpr int kMsgNewPasswordDiffers = 1061;
inline constexpr int kMsgOldPasswordWrong = 1062;
inline constexpr int kMsgMaximumUsers = 1165;  // "Maximum number of users is %d"

// Yes/No questions.
inline constexpr int kAskDeleteUser = 1143;
inline constexpr int kAskDeletePassword = 1144;

// Fatal errors.
inline constexpr int kFatalCreateDatabase = 1110;
inline constexpr int kFatalOpenDatabase = 1111;
inline constexpr int kFatalCheckPassword = 1116;
inline constexpr int kFatalWritePassword = 1117;
inline constexpr int kFatalWriteRegistry = 1117;  // the same text: "UpisiSifru()"
inline constexpr int kFatalRemovePassword = 1118;
inline constexpr int kFatalProgramDirectory = 1119;

// Texts.
inline constexpr int kStrUsersOptionsOneUser = 500;
inline constexpr int kStrUsersOptionsManyUsers = 501;
inline constexpr int kStrNoOldPassword = 2176;
inline constexpr int kStrPasswordCaption = 2177;  // "User - %s - "
inline constexpr int kStrSampleUser = 2217;       // "Example"
inline constexpr int kStrHelpKeyUsers = 7017;
inline constexpr int kStrHelpKeyGetStarted = 7141;

}  // namespace tarvok

#endif  // TARVOK_USERS_USER_MESSAGES_H_
