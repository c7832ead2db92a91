/*
 * Cross-checks the folder file against the note-text chains without writing anything, and returns
 * one readable line per problem. The file is checked for size and readability and, once decoded,
 * for exactly one current folder among those in use. Then every folder number's chain is read
 * through the NoteStore and compared with its table entry. Each record is checked for its folder,
 * its location, a non-empty title and its order after the record before it.
 */
#include "notes/notes_check.h"

#include "common/coding.h"
#include "common/format.h"
#include "notes/folder_table.h"
#include "notes/notes_layout.h"

namespace tarvok {
namespace {

// Whether `a` sorts before `b` in a folder's chain.
bool TitleBefore(const std::string& a, const std::string& b) {
  // Both titles go through the same fixed-width title encoding the stored records use, in zeroed
  // buffers, so the comparison sees what CompareNoteText sees in the chain.
  uint8_t ka[NoteRecord::kEncodedSize] = {};
  uint8_t kb[NoteRecord::kEncodedSize] = {};
  EncodeText(ka, NoteRecord::kTitleSize, a);
  EncodeText(kb, NoteRecord::kTitleSize, b);
  return CompareNoteText(ka, kb) == kSortsAfter;
}

}  // namespace

std::vector<std::string> CheckNotes(FileSystem& fs, const std::string& folder_path,
                                    NoteStore& store) {
  std::vector<std::string> problems;
  const int64_t size = fs.FileSize(folder_path);
  FolderTable table;
  bool have_table = false;
  // A negative size means there is no folder file: every table check is skipped and have_table
  // stays false, so the loop below judges the chains alone.
  if (size >= 0) {
    std::string bytes;
    if (size != static_cast<int64_t>(FolderTable::kEncodedSize)) {
      problems.push_back(Format("notes.tem: %lld bytes, not %zu", static_cast<long long>(size),
                                FolderTable::kEncodedSize));
    } else if (!ReadWholeFile(fs, folder_path, &bytes, Share::kNone) ||
               bytes.size() != FolderTable::kEncodedSize) {
      problems.push_back("notes.tem: cannot be read");
    } else {
      table = FolderTable::DecodeFrom(reinterpret_cast<const uint8_t*>(bytes.data()));
      have_table = true;
    }
  }
  if (have_table) {
    int current = 0;
    for (int f : table.InUse()) current += table.entry(f).current ? 1 : 0;
    if (current != 1) problems.push_back(Format("notes.tem: %d current folders, not 1", current));
  }
  for (int f = 0; f < kNoteFolderCount; ++f) {
    const std::vector<StoredNote> notes = store.ReadFolder(f, false);
    const bool in_use = have_table ? table.entry(f).in_use : false;
    // Without a table, only a folder whose chain holds texts is judged, and it always takes the
    // first branch because in_use is false; the name lookup in the second branch is reached only
    // with a decoded table.
    if (have_table || !notes.empty()) {
      const uint32_t count = in_use ? table.entry(f).count : 0;
      if (!in_use && !notes.empty()) {
        problems.push_back(Format("notes folder %d: free but holds %zu texts", f, notes.size()));
      } else if (count != notes.size()) {
        problems.push_back(Format("notes folder %d (%s): count %u, %zu texts", f,
                                  table.entry(f).name.c_str(), count, notes.size()));
      }
    }
    for (size_t i = 0; i < notes.size(); ++i) {
      const NoteRecord& r = notes[i].record;
      const long at = static_cast<long>(notes[i].offset);
      if (r.folder != f)
        problems.push_back(Format("note at %ld in folder %d names folder %d", at, f, r.folder));
      if (r.location != notes[i].offset)
        problems.push_back(Format("note at %ld: location %ld", at, static_cast<long>(r.location)));
      if (r.title.empty()) problems.push_back(Format("note at %ld: empty title", at));
      if (i > 0 && !TitleBefore(notes[i - 1].record.title, r.title)) {
        problems.push_back(Format("note at %ld in folder %d: title \"%s\" repeated or out of order",
                                  at, f, r.title.c_str()));
      }
    }
  }
  return problems;
}

}  // namespace tarvok
