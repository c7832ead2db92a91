// The check of the notes: notes.tem against the note-text chains. Nothing is
// written.
#ifndef TARVOK_NOTES_NOTES_CHECK_H_
#define TARVOK_NOTES_NOTES_CHECK_H_

#include <string>
#include <vector>

#include "notes/note_store.h"
#include "platform/file.h"

namespace tarvok {

// One line per problem: a folder file of the wrong size, not exactly one
// current folder in use, a free folder with texts, a count that differs from
// the folder's records, a record naming another folder or another location,
// an empty title, and titles repeated or out of order. A missing notes.tem is
// no problem (it is made with the view).
std::vector<std::string> CheckNotes(FileSystem& fs, const std::string& folder_path,
                                    NoteStore& store);

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTES_CHECK_H_
