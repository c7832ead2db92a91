// The numbered controls of the Address Book view, its card and its dialogs.
// Every one carries its number as its objectName (common/view/control_id.h).
#ifndef TARVOK_ADDRESS_VIEW_ADDRESS_VIEW_IDS_H_
#define TARVOK_ADDRESS_VIEW_ADDRESS_VIEW_IDS_H_

namespace tarvok {

// The view.
inline constexpr int kIdAddressTabs = 1100;
inline constexpr int kIdSortFirst = 1101;  // 1101..1103: sort by field 0, 1, 2
inline constexpr int kIdAddressList = 1104;
inline constexpr int kIdLookFor = 1105;
inline constexpr int kIdSearch = 1106;
inline constexpr int kIdShowPicture = 1107;
inline constexpr int kIdNewEntry = 1108;
inline constexpr int kIdOkChange = 1109;
inline constexpr int kIdDeleteEntry = 1110;
inline constexpr int kIdCard = 1111;
inline constexpr int kIdCardEditFirst = 1120;  // 1120..1129: the ten field edits

// The picture window.
inline constexpr int kIdPictureChoose = 1200;
inline constexpr int kIdPictureRemove = 1201;
inline constexpr int kIdPictureMode = 1202;
inline constexpr int kIdPictureClose = 1203;
inline constexpr int kIdPictureHelp = 1204;
inline constexpr int kIdPictureArea = 1205;

// The type editor.
inline constexpr int kIdPoolList = 1300;
inline constexpr int kIdTypeCombo = 1301;
inline constexpr int kIdFieldList = 1302;
inline constexpr int kIdNewField = 1303;
inline constexpr int kIdDeleteField = 1304;
inline constexpr int kIdAddField = 1305;
inline constexpr int kIdRemoveField = 1306;
inline constexpr int kIdNewType = 1307;
inline constexpr int kIdDeleteType = 1308;
inline constexpr int kIdTypeExit = 1309;
inline constexpr int kIdTypeHelp = 1310;

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_VIEW_ADDRESS_VIEW_IDS_H_
