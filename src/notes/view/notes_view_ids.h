// The numbers of the Notes view's commands and controls, and of its dialogs.
#ifndef TARVOK_NOTES_VIEW_NOTES_VIEW_IDS_H_
#define TARVOK_NOTES_VIEW_NOTES_VIEW_IDS_H_

namespace tarvok {

// The view's buttons and commands (captions 2155..2161).
inline constexpr int kCmdNoteNew = 1000;
inline constexpr int kCmdNoteChangeTitle = 1001;
inline constexpr int kCmdNoteDelete = 1002;
inline constexpr int kCmdNoteChangeText = 1003;
inline constexpr int kCmdFolderNew = 1004;
inline constexpr int kCmdFolderRename = 1005;
inline constexpr int kCmdFolderDelete = 1006;
inline constexpr int kIdNoteTitleStatic = 1007;
inline constexpr int kIdNoteTextStatic = 1008;
inline constexpr int kCmdNotesSearch = 173;

// The Mini Editor.
inline constexpr int kIdEditorOk = 99;
inline constexpr int kIdEditorCancel = 2;
inline constexpr int kIdEditorExport = 100;
inline constexpr int kIdEditorImport = 101;
inline constexpr int kIdEditorPrint = 102;
inline constexpr int kIdEditorColour = 103;
inline constexpr int kIdEditorCut = 105;
inline constexpr int kIdEditorFind = 106;
inline constexpr int kIdEditorHelp = 107;
inline constexpr int kIdEditorCopy = 113;
inline constexpr int kIdEditorPaste = 114;
inline constexpr int kIdEditorText = 1011;

// Find Text.
inline constexpr int kIdFindText = 101;
inline constexpr int kIdFindMatchCase = 102;
inline constexpr int kIdFindNext = 1;
inline constexpr int kIdFindPrevious = 103;

}  // namespace tarvok

#endif  // TARVOK_NOTES_VIEW_NOTES_VIEW_IDS_H_
