// The Notes' operations on folders and texts, with the messages each one
// gives: the rules of the folder dialogs, the title dialogs and the Mini
// Editor's OK, shared by the Notes view and the batch interface.
//
// The folder table is held in memory between LoadFolders and the close of the
// view; every change of a folder or of a folder's text count writes notes.tem
// whole at once. The current folder reaches the file with the next write.
//
// Nothing a user stored is lost by a refused change: a changed text or title
// that cannot be stored puts the old text back as it was, and a folder file
// that cannot be written undoes the change that needed it.
#ifndef TARVOK_NOTES_NOTES_SERVICE_H_
#define TARVOK_NOTES_NOTES_SERVICE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/host.h"
#include "daystore/id_pool.h"
#include "notes/folder_table.h"
#include "notes/note_removal_observer.h"
#include "notes/note_store.h"
#include "platform/file.h"

namespace tarvok {

// How an operation ended, for the dialog that asked for it.
enum class NoteOutcome {
  kDone,     // stored
  kRetry,    // refused (message given); the dialog stays open
  kRefused,  // refused or cancelled (message given, if any); the dialog closes
};

// One hit of the title search.
struct NoteHit {
  int folder = -1;
  int32_t offset = -1;
  std::string line;  // "[ folder ]...title", blanks, the offset at character 85
};

// The column at which a search line carries the note's offset.
inline constexpr size_t kNoteHitOffsetColumn = 85;

class NotesService {
 public:
  NotesService(NoteStore& store, IdPool& ids, FileSystem& fs, std::string folder_path, Host& host);

  void set_observer(NoteRemovalObserver* observer) { observer_ = observer; }
  void set_sound_on(bool on) { sound_on_ = on; }
  // While a link is being built the texts stay as they are: changing a
  // title or a text, deleting a text or a folder is refused with 1009.
  void set_linking(bool linking) { linking_ = linking; }
  // Tells 1009 and answers true while a link is being built.
  bool RefusedWhileLinking();

  // --- Folders ---------------------------------------------------------------

  // Reads notes.tem, creating it with the three first folders when missing.
  // When it can be neither read nor made: 1110, every folder free, -1.
  int LoadFolders();
  bool folders_loaded() const { return loaded_; }
  const FolderTable& folders() const { return folders_; }
  // Writes the table (with the current folder); -1 when it cannot be written.
  [[nodiscard]] int SaveFolders();

  int current_folder() const { return folders_.Current(); }
  // Makes a folder in use current (in memory). -1 for any other number.
  int SelectFolder(int folder);

  // New folder: 1084 for an empty name, 1085 for a name in use (both retry),
  // 1086 when ten folders are in use. The new folder is not made current.
  NoteOutcome AddFolder(const std::string& name, int* folder = nullptr);
  // Renames `folder`; an empty name (1084) or another folder's name (1085)
  // is refused, so that every folder can still be told apart.
  NoteOutcome RenameFolder(int folder, const std::string& name);
  // Deletes `folder` with its texts after question 1146; 1089 when it is the
  // last folder. The first folder left becomes current.
  NoteOutcome DeleteFolder(int folder);

  // --- Texts -----------------------------------------------------------------

  // The folder's texts in list order (fixed parts only).
  std::vector<StoredNote> Titles(int folder) { return store_.ReadFolder(folder, false); }
  std::optional<StoredNote> Find(int folder, const std::string& title) {
    return store_.Find(folder, title);
  }
  std::optional<StoredNote> NoteAt(int32_t offset) { return store_.ReadAt(offset); }

  // Whether a new text may be made in `folder`: 1168 at 1999 texts.
  bool MayAddText(int folder);
  // The title of a new text: empty (retry, no message) or in the folder
  // already (1087, retry).
  NoteOutcome CheckNewTitle(int folder, const std::string& title);

  // Stores a new text (the Mini Editor's OK in new-text mode): 1094 for an
  // empty text, 1092 for one over 30000 bytes, 1095 for a title taken
  // meanwhile, 1168 for a full folder; a store that fails gives 1110 and
  // changes nothing. *offset receives where it was stored.
  NoteOutcome AddText(int folder, const std::string& title, const std::string& text,
                      int32_t* offset = nullptr);
  // Stores a changed text under its title, keeping its id and links.
  NoteOutcome ChangeText(int folder, const std::string& title, const std::string& text,
                         int32_t* offset = nullptr);
  // Gives a text a new title: empty (retry), in the folder already (1087,
  // retry); a title differing only in case is the same text's.
  NoteOutcome ChangeTitle(int folder, const std::string& title, const std::string& new_title,
                          int32_t* offset = nullptr);
  // Deletes a text after question 1147 (when `ask`); it goes to the undo bin.
  NoteOutcome DeleteText(int folder, const std::string& title, bool ask = true);

  // --- Search ----------------------------------------------------------------

  // Every text whose title holds `text` (ASCII letters without case), folder
  // by folder in entry order and in list order within a folder.
  std::vector<NoteHit> SearchTitles(const std::string& text);

 private:
  // Replaces the stored text `old` (in `folder`) by `record` with `text`;
  // on failure the old one is put back. 1 or -1.
  int Replace(int folder, const StoredNote& old, const NoteRecord& record, const std::string& text,
              int32_t* offset);
  void Sound(int n);
  NoteOutcome Refuse(int id, NoteOutcome outcome);

  NoteStore& store_;
  IdPool& ids_;
  FileSystem& fs_;
  std::string folder_path_;
  Host& host_;
  NoteRemovalObserver* observer_ = nullptr;
  bool sound_on_ = false;
  bool linking_ = false;
  bool loaded_ = false;
  FolderTable folders_;
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTES_SERVICE_H_
