// The Mini Editor's state and rules, shared by its dialog and the batch
// interface: the text of one note being written or changed, whether OK may be
// pressed, how wide the dialog grows for the text, import and export of plain
// files, the print file, and Find Text.
#ifndef TARVOK_NOTES_NOTE_EDITOR_H_
#define TARVOK_NOTES_NOTE_EDITOR_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "notes/notes_service.h"
#include "platform/file.h"

namespace tarvok {

// How many pixels the editor is widened for a text of `length` bytes: 0, 50,
// 80, 100 or 200 below 520, 1040, 2040, 4040 bytes and from there on.
int EditorWidening(size_t length);

// Reads a plain file into *text for import. 0, or the message to give: 1091
// when it cannot be opened or read, 1092 when it holds 30000 bytes or more
// (with the zero byte it would not fit); *text is untouched then.
[[nodiscard]] int ImportNoteFile(FileSystem& fs, const std::string& path, std::string* text);

// Writes the text (without a zero byte) to `path`, replacing the file. 0, or
// 1093 when it cannot be written.
[[nodiscard]] int ExportNoteFile(FileSystem& fs, const std::string& path, const std::string& text);

// The file the text is printed from, in the user's directory.
inline constexpr char kNotesPrintFile[] = "MyTempNotesPrint.txt";

// Find Text: the first place at or after `from` where `what` stands in `text`
// (forward), or the last place that starts before `from` (backward); ASCII
// letters compared without case unless `match_case`. nullopt when none.
std::optional<size_t> FindInNote(const std::string& text, const std::string& what, size_t from,
                                 bool forward, bool match_case);

// The longest search text the Find dialog takes.
inline constexpr size_t kFindTextMax = 159;

class NoteEditor {
 public:
  // A new text with `title` in `folder`.
  static NoteEditor ForNew(NotesService& service, int folder, std::string title);
  // The stored text `title` of `folder`; nullopt when there is none.
  static std::optional<NoteEditor> ForExisting(NotesService& service, int folder,
                                               const std::string& title);

  const std::string& title() const { return title_; }
  int folder() const { return folder_; }
  bool is_new() const { return is_new_; }
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }

  bool OkEnabled() const { return !text_.empty(); }
  int Widening() const { return EditorWidening(text_.size()); }

  // Import: the file's bytes replace the text. 0 or the message given (and
  // shown through the service's host).
  int Import(FileSystem& fs, const std::string& path, Host& host);

  // Stores the text (see NotesService::AddText and ChangeText).
  NoteOutcome Ok(int32_t* offset = nullptr);

 private:
  NoteEditor(NotesService& service, int folder, std::string title, bool is_new)
      : service_(&service), folder_(folder), title_(std::move(title)), is_new_(is_new) {}

  NotesService* service_;
  int folder_;
  std::string title_;
  bool is_new_;
  std::string text_;
};

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTE_EDITOR_H_
