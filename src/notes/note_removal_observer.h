// What else happens when a note text leaves its chain or moves: its links are
// removed or told the new place, and a deleted text goes to the undo bin. The
// links and the undo bin live in other modules; whoever wires them implements
// this interface and hands it to the NotesService. Without an observer
// nothing else happens.
#ifndef TARVOK_NOTES_NOTE_REMOVAL_OBSERVER_H_
#define TARVOK_NOTES_NOTE_REMOVAL_OBSERVER_H_

#include <cstdint>

#include "notes/note_record.h"

namespace tarvok {

class NoteRemovalObserver {
 public:
  virtual ~NoteRemovalObserver() = default;

  // A text was deleted: its record (at `offset`, still readable there) has
  // left its chain and its itemId went back to the IdPool. When
  // record.linked() its links are to be removed (item kind 130, itemId,
  // offset); when `to_undo_bin` a copy goes to the undo bin (location
  // `offset`, item kind 130).
  virtual void OnNoteRemoved(int32_t offset, const NoteRecord& record, bool to_undo_bin) = 0;

  // A linked text (record.linked()) was stored again at `new_offset` under
  // the same itemId; its links are to be told the new location.
  virtual void OnNoteMoved(const NoteRecord& record, int32_t new_offset) = 0;
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTE_REMOVAL_OBSERVER_H_
