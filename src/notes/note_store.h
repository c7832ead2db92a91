// The note-text chains of the day store, one per folder, each hanging from
// the anchorHead of its folder's anchor slot: the slot protocol around
// ChainList for notes. A chain is ordered by title without regard to case;
// an equal title is refused on insertion.
#ifndef TARVOK_NOTES_NOTE_STORE_H_
#define TARVOK_NOTES_NOTE_STORE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "daystore/chain_list.h"
#include "daystore/day_directory.h"
#include "notes/note_record.h"

namespace tarvok {

// One text as read from the store.
struct StoredNote {
  int32_t offset = -1;  // of its StoredRecord in organiz.fl
  NoteRecord record;
  std::string text;  // without the terminating zero; empty when not read
};

class NoteStore {
 public:
  // `list` is the workspace's note-text list (set up on directory.file()).
  NoteStore(DayDirectory& directory, ChainList& list);

  // Inserts the text into the chain of `folder` with record.location set to
  // where it lands. 1 with the offset in *offset; -2 when the folder holds
  // the title already (nothing written); -1 for a folder outside 0..9, a
  // damaged chain or a failed write.
  [[nodiscard]] int Insert(int folder, const NoteRecord& record, const std::string& text,
                           int32_t* offset = nullptr);

  // Removes the text with `title` from the chain of `folder`. 1, or -1 when
  // there is none (or the chain is damaged, or the slot cannot be written).
  [[nodiscard]] int Remove(int folder, const std::string& title);

  // The folder's texts in chain order; with `texts` false only the fixed
  // parts are read. Stops at a damaged record.
  std::vector<StoredNote> ReadFolder(int folder, bool texts = true);

  // The text with `title` in `folder`.
  std::optional<StoredNote> Find(int folder, const std::string& title);

  // The record at `offset`, text and all.
  std::optional<StoredNote> ReadAt(int32_t offset);

  DayDirectory& directory() { return directory_; }

 private:
  DayDirectory& directory_;
  ChainList& list_;
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTE_STORE_H_
