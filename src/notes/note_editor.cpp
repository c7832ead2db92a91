/*
 * Implements the Mini Editor's rules: how far the dialog widens for a text, importing and
 * exporting plain files, Find Text over a note, and NoteEditor, which holds one note's text and
 * stores it through NotesService. Helpers return a string id for the message to show, or 0. A
 * NoteEditor made by ForNew adds its text on the first successful Ok and changes it on every Ok
 * after that.
 */
#include "notes/note_editor.h"

#include "common/string_ids.h"
#include "notes/note_record.h"

namespace tarvok {
namespace {

// Only ASCII A–Z are folded; every other byte is compared as it is.
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The caller keeps at + what.size() within text.size(); FindInNote does so by stopping at `last`.
bool MatchesAt(const std::string& text, const std::string& what, size_t at, bool match_case) {
  for (size_t i = 0; i < what.size(); ++i) {
    const char a = text[at + i];
    const char b = what[i];
    if (match_case ? a != b : Fold(a) != Fold(b)) return false;
  }
  return true;
}

}  // namespace

// Each bound is exclusive: 1039 bytes gives 50, 1040 gives 80.
int EditorWidening(size_t length) {
  if (length < 520) return 0;
  if (length < 1040) return 50;
  if (length < 2040) return 80;
  if (length < 4040) return 100;
  return 200;
}

int ImportNoteFile(FileSystem& fs, const std::string& path, std::string* text) {
  OpenResult opened = fs.Open(path, Access::kRead, Share::kReadWrite, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return kStrNoteOpenFailed;
  const int64_t size = opened.file->Size();
  if (size < 0) return kStrNoteOpenFailed;
  // The +1 is the zero byte added when the text is stored, so 29999 bytes pass and 30000 are
  // refused.
  if (static_cast<uint64_t>(size) + 1 > kNoteTextMax) return kStrNoteFileTooBig;
  std::string bytes(static_cast<size_t>(size), '\0');
  // An empty file skips the read and imports an empty text.
  if (size > 0 && !opened.file->ReadAt(0, bytes.data(), bytes.size())) return kStrNoteOpenFailed;
  // A zero byte would end the stored text there; the editor shows none.
  bytes = NoteTextOf(bytes);
  *text = std::move(bytes);
  return 0;
}

int ExportNoteFile(FileSystem& fs, const std::string& path, const std::string& text) {
  // kCreateAlways replaces any existing file. An empty text leaves an empty file, because the
  // write is skipped.
  OpenResult opened = fs.Open(path, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
  if (opened.status != OpenStatus::kOk) return kStrNoteCreateFailed;
  if (!text.empty() && !opened.file->WriteAt(0, text.data(), text.size()))
    return kStrNoteCreateFailed;
  return 0;
}

std::optional<size_t> FindInNote(const std::string& text, const std::string& what, size_t from,
                                 bool forward, bool match_case) {
  // An empty search text, or one longer than the note, never matches.
  if (what.empty() || what.size() > text.size()) return std::nullopt;
  // `last` is the last start that leaves room for the whole search text.
  const size_t last = text.size() - what.size();
  if (forward) {
    for (size_t at = from; at <= last; ++at) {
      if (MatchesAt(text, what, at, match_case)) return at;
    }
    return std::nullopt;
  }
  if (from == 0) return std::nullopt;
  // Backward search begins at min(from-1, last) and counts down through 0 without wrapping. In a
  // 24-byte text with "tea", from=24 starts at 21, while from=20 starts at 19, so a match at 20 is
  // skipped.
  for (size_t at = std::min(from - 1, last) + 1; at-- > 0;) {
    if (MatchesAt(text, what, at, match_case)) return at;
  }
  return std::nullopt;
}

NoteEditor NoteEditor::ForNew(NotesService& service, int folder, std::string title) {
  return NoteEditor(service, folder, std::move(title), true);
}

std::optional<NoteEditor> NoteEditor::ForExisting(NotesService& service, int folder,
                                                  const std::string& title) {
  std::optional<StoredNote> note = service.Find(folder, title);
  if (!note) return std::nullopt;
  // The editor takes the stored title, not the one asked for, so asking for "PLAN" gives an editor
  // titled "Plan".
  NoteEditor editor(service, folder, note->record.title, false);
  editor.text_ = note->text;
  return editor;
}

int NoteEditor::Import(FileSystem& fs, const std::string& path, Host& host) {
  const int message = ImportNoteFile(fs, path, &text_);
  // Only a failure is shown; on failure text_ is left as it was.
  if (message != 0) host.Inform(message);
  return message;
}

NoteOutcome NoteEditor::Ok(int32_t* offset) {
  if (is_new_) {
    NoteOutcome outcome = service_->AddText(folder_, title_, text_, offset);
    // Clearing is_new_ only after success makes a second Ok change the stored text instead of
    // adding the same title again.
    if (outcome == NoteOutcome::kDone) is_new_ = false;
    return outcome;
  }
  return service_->ChangeText(folder_, title_, text_, offset);
}

}  // namespace tarvok
