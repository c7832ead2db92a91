/*
 * Carries out the Notes' folder and text operations against a NoteStore and an in-memory
 * FolderTable, gives each refusal's message through Refuse, and reports moved or removed linked
 * texts to an optional observer. LoadFolders must succeed before any folder change or new text,
 * since SaveFolders refuses while loaded_ is false. A change to a folder's entry or count writes
 * notes.tem at once and undoes its own step when that write fails. Text changes go through
 * Replace, which removes and reinserts a record and may move it.
 */
#include "notes/notes_service.h"

#include <algorithm>
#include <utility>

#include "common/format.h"
#include "common/program_sounds.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {
namespace {

// Lowers only A to Z; every other byte, including non-ASCII ones, is kept as it is.
std::string Folded(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string SearchLine(const std::string& folder, const std::string& title, int32_t offset) {
  std::string line = Format("[ %s ]...%s", folder.c_str(), title.c_str());
  // Short lines are padded so that the offset starts at column 85: a 27-character line gains 58
  // blanks, while a longer line is not cut and the offset follows it at once.
  if (line.size() < kNoteHitOffsetColumn) line.resize(kNoteHitOffsetColumn, ' ');
  return line + Format("%ld", static_cast<long>(offset));
}

}  // namespace

NotesService::NotesService(NoteStore& store, IdPool& ids, FileSystem& fs, std::string folder_path,
                           Host& host)
    : store_(store), ids_(ids), fs_(fs), folder_path_(std::move(folder_path)), host_(host) {}

void NotesService::Sound(int n) {
  if (sound_on_) host_.PlaySound(n);
}

NoteOutcome NotesService::Refuse(int id, NoteOutcome outcome) {
  host_.Inform(id);
  return outcome;
}

bool NotesService::RefusedWhileLinking() {
  if (!linking_) return false;
  host_.Inform(kStrLinkingInProgress);
  return true;
}

// --- Folders -----------------------------------------------------------------

int NotesService::LoadFolders() {
  // A file that was read and one that was freshly created both count as loaded; the failure
  // statuses fall through to the reset below.
  switch (LoadFolderTable(fs_, folder_path_, &folders_)) {
    case FolderFileStatus::kOk:
    case FolderFileStatus::kCreated:
      loaded_ = true;
      return kOk;
    case FolderFileStatus::kFailed:
    case FolderFileStatus::kDamaged:
      break;
  }
  // A failed load leaves a default table and loaded_ false, which makes every later SaveFolders
  // refuse instead of overwriting the file with it.
  folders_ = FolderTable();
  loaded_ = false;
  host_.Inform(kStrCreateDatabaseFailed);
  return kFail;
}

int NotesService::SaveFolders() {
  if (!loaded_) return kFail;
  return SaveFolderTable(fs_, folder_path_, folders_) ? kOk : kFail;
}

int NotesService::SelectFolder(int folder) {
  if (folder < 0 || folder >= kNoteFolderCount || !folders_.entry(folder).in_use) return kFail;
  folders_.MakeCurrent(folder);
  return kOk;
}

NoteOutcome NotesService::AddFolder(const std::string& name, int* folder) {
  if (!loaded_) return NoteOutcome::kRefused;
  // An over-long name gets the same message as an empty one; all three name problems keep the
  // dialog open, while a full table closes it.
  if (name.empty()) return Refuse(kStrFolderNameEmpty, NoteOutcome::kRetry);
  if (name.size() > kFolderNameMax) return Refuse(kStrFolderNameEmpty, NoteOutcome::kRetry);
  if (folders_.Find(name) >= 0) return Refuse(kStrFolderExists, NoteOutcome::kRetry);
  const int f = folders_.FirstFree();
  if (f < 0) return Refuse(kStrMaxFolders, NoteOutcome::kRefused);
  // The whole table is copied so that a failed write can restore it exactly.
  const FolderTable before = folders_;
  FolderEntry& entry = folders_.entry(f);
  entry = FolderEntry{true, name, FolderEntry::kMarker, 0, false};
  if (SaveFolders() != kOk) {
    folders_ = before;
    return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRefused);
  }
  if (folder != nullptr) *folder = f;
  Sound(kSoundStored);
  return NoteOutcome::kDone;
}

NoteOutcome NotesService::RenameFolder(int folder, const std::string& name) {
  if (!loaded_ || folder < 0 || folder >= kNoteFolderCount || !folders_.entry(folder).in_use)
    return NoteOutcome::kRefused;
  if (name.empty() || name.size() > kFolderNameMax)
    return Refuse(kStrFolderNameEmpty, NoteOutcome::kRetry);
  const int other = folders_.Find(name);
  // Finding the name at `folder` itself is allowed, so saving an unchanged name succeeds.
  if (other >= 0 && other != folder) return Refuse(kStrFolderExists, NoteOutcome::kRetry);
  const FolderTable before = folders_;
  folders_.entry(folder).name = name;
  if (SaveFolders() != kOk) {
    folders_ = before;
    return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRefused);
  }
  Sound(kSoundStored);
  return NoteOutcome::kDone;
}

NoteOutcome NotesService::DeleteFolder(int folder) {
  if (!loaded_ || folder < 0 || folder >= kNoteFolderCount || !folders_.entry(folder).in_use)
    return NoteOutcome::kRefused;
  // The linking check comes before the question and the last-folder check after it, so with one
  // folder left the user is asked first and then told no.
  if (RefusedWhileLinking()) return NoteOutcome::kRefused;
  if (!host_.Ask(kStrDeleteFolder)) return NoteOutcome::kRefused;
  if (folders_.InUseCount() < 2) return Refuse(kStrLastFolder, NoteOutcome::kRefused);
  WaitCursor wait(host_);
  std::vector<StoredNote> notes = store_.ReadFolder(folder, false);
  // Last title first: each removal then leaves the chain's head in place
  // until the final one.
  for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
    if (store_.Remove(folder, it->record.title) != kOk) {
      // What is gone is gone for good (no bin for a folder's texts); the count
      // follows the records so the folder stays consistent.
      (void)SaveFolders();
      return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRefused);
    }
    // An id goes back to the pool only after its record is removed, and only linked records are
    // reported, as not going to the undo bin.
    ids_.GiveBack(it->record.item_id);
    FolderEntry& entry = folders_.entry(folder);
    if (entry.count > 0) --entry.count;
    if (observer_ != nullptr && it->record.linked()) {
      observer_->OnNoteRemoved(it->offset, it->record, /*to_undo_bin=*/false);
    }
  }
  folders_.entry(folder) = FolderEntry();
  // Resetting the entry also drops its current mark; when Current() then answers negative, the
  // first folder still in use becomes current.
  if (folders_.Current() < 0) folders_.MakeCurrent(folders_.FirstInUse());
  if (SaveFolders() != kOk) return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRefused);
  Sound(kSoundDeleted);
  return NoteOutcome::kDone;
}

// --- Texts -------------------------------------------------------------------

bool NotesService::MayAddText(int folder) {
  if (!loaded_ || folder < 0 || folder >= kNoteFolderCount || !folders_.entry(folder).in_use)
    return false;
  if (folders_.entry(folder).count >= static_cast<uint32_t>(kNoteTextsPerFolder)) {
    host_.Inform(kStrMaxTitles, Format(String(kStrMaxTitles).data(), kNoteTextsPerFolder));
    return false;
  }
  return true;
}

NoteOutcome NotesService::CheckNewTitle(int folder, const std::string& title) {
  // An invalid title gets no message here; the caller's dialog simply stays open.
  if (title.empty() || title.size() > kNoteTitleMax) return NoteOutcome::kRetry;
  if (store_.Find(folder, title)) return Refuse(kStrTitleExists, NoteOutcome::kRetry);
  return NoteOutcome::kDone;
}

NoteOutcome NotesService::AddText(int folder, const std::string& title, const std::string& text,
                                  int32_t* offset) {
  // The text is checked before the title and the folder, so an empty text in a full folder reports
  // the text.
  if (text.empty()) return Refuse(kStrNoteTextEmpty, NoteOutcome::kRetry);
  if (text.size() > kNoteTextMax) return Refuse(kStrNoteFileTooBig, NoteOutcome::kRetry);
  if (title.empty() || title.size() > kNoteTitleMax) return NoteOutcome::kRefused;
  if (!MayAddText(folder)) return NoteOutcome::kRefused;
  WaitCursor wait(host_);
  NoteRecord record;
  record.title = title;
  // The id is taken before the insert and given back on every path that leaves no record holding
  // it.
  record.item_id = ids_.NewId();
  if (record.item_id == kNoId) return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRetry);
  int32_t at = -1;
  const int result = store_.Insert(folder, record, text, &at);
  if (result != kOk) {
    ids_.GiveBack(record.item_id);
    // kDuplicate covers a title taken since CheckNewTitle; both failures keep the dialog open.
    return Refuse(result == kDuplicate ? kStrNoteNameExists : kStrCreateDatabaseFailed,
                  NoteOutcome::kRetry);
  }
  FolderEntry& entry = folders_.entry(folder);
  ++entry.count;
  if (SaveFolders() != kOk) {
    // The count on file would no longer match: take the text out again.
    --entry.count;
    // When this removal fails too, the record still holds its id, so the id is not given back.
    if (store_.Remove(folder, title) == kOk) ids_.GiveBack(record.item_id);
    return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRetry);
  }
  if (offset != nullptr) *offset = at;
  Sound(kSoundStored);
  return NoteOutcome::kDone;
}

int NotesService::Replace(int folder, const StoredNote& old, const NoteRecord& record,
                          const std::string& text, int32_t* offset) {
  // A failed removal returns before anything has changed.
  if (store_.Remove(folder, old.record.title) != kOk) return kFail;
  int32_t at = -1;
  if (store_.Insert(folder, record, text, &at) == kOk) {
    // Only a linked record that landed at a new offset is reported, with its location set to that
    // offset.
    if (observer_ != nullptr && record.linked() && at != old.offset) {
      NoteRecord moved = record;
      moved.location = at;
      observer_->OnNoteMoved(moved, at);
    }
    if (offset != nullptr) *offset = at;
    return kOk;
  }
  // Put the old text back as it was; it lands at a new place when the
  // chain's old bytes were not reusable, so its links follow it.
  int32_t back = -1;
  if (store_.Insert(folder, old.record, old.text, &back) == kOk && back != old.offset &&
      observer_ != nullptr && old.record.linked()) {
    observer_->OnNoteMoved(old.record, back);
  }
  return kFail;
}

NoteOutcome NotesService::ChangeText(int folder, const std::string& title, const std::string& text,
                                     int32_t* offset) {
  if (text.empty()) return Refuse(kStrNoteTextEmpty, NoteOutcome::kRetry);
  if (text.size() > kNoteTextMax) return Refuse(kStrNoteFileTooBig, NoteOutcome::kRetry);
  std::optional<StoredNote> old = store_.Find(folder, title);
  if (!old) return NoteOutcome::kRefused;
  // A changed text moves: a link being built to it would point at the old
  // place. The editor keeps what was typed.
  if (RefusedWhileLinking()) return NoteOutcome::kRetry;
  WaitCursor wait(host_);
  // The old record, with its id and links, is reused; only the text changes.
  if (Replace(folder, *old, old->record, text, offset) != kOk)
    return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRetry);
  Sound(kSoundStored);
  return NoteOutcome::kDone;
}

NoteOutcome NotesService::ChangeTitle(int folder, const std::string& title,
                                      const std::string& new_title, int32_t* offset) {
  if (RefusedWhileLinking()) return NoteOutcome::kRefused;
  if (new_title.empty() || new_title.size() > kNoteTitleMax) return NoteOutcome::kRetry;
  std::optional<StoredNote> old = store_.Find(folder, title);
  if (!old) return NoteOutcome::kRefused;
  // A new title that differs from the old one only in case skips the duplicate lookup, so a text
  // can change the case of its own title.
  if (!SameNoteTitle(title, new_title) && store_.Find(folder, new_title))
    return Refuse(kStrTitleExists, NoteOutcome::kRetry);
  WaitCursor wait(host_);
  NoteRecord record = old->record;
  record.title = new_title;
  if (Replace(folder, *old, record, old->text, offset) != kOk)
    return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRefused);
  Sound(kSoundStored);
  return NoteOutcome::kDone;
}

NoteOutcome NotesService::DeleteText(int folder, const std::string& title, bool ask) {
  std::optional<StoredNote> old = store_.Find(folder, title);
  // The text is looked up before loaded_ is checked; an unknown title and an unloaded table both
  // just close the dialog.
  if (!old || !loaded_) return NoteOutcome::kRefused;
  if (RefusedWhileLinking()) return NoteOutcome::kRefused;
  if (ask && !host_.Ask(kStrDeleteNote)) return NoteOutcome::kRefused;
  WaitCursor wait(host_);
  if (store_.Remove(folder, title) != kOk)
    return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRefused);
  FolderEntry& entry = folders_.entry(folder);
  // The guard keeps the unsigned count from wrapping when it is already zero.
  if (entry.count > 0) --entry.count;
  if (SaveFolders() != kOk) {
    ++entry.count;
    (void)store_.Insert(folder, old->record, old->text);
    return Refuse(kStrCreateDatabaseFailed, NoteOutcome::kRefused);
  }
  // The id and the observer are dealt with only after the file is written; every removed text is
  // reported with to_undo_bin true, linked or not.
  ids_.GiveBack(old->record.item_id);
  if (observer_ != nullptr) observer_->OnNoteRemoved(old->offset, old->record, true);
  Sound(kSoundDeleted);
  return NoteOutcome::kDone;
}

// --- Search ------------------------------------------------------------------

std::vector<NoteHit> NotesService::SearchTitles(const std::string& text) {
  std::vector<NoteHit> hits;
  // The query is folded once; an empty query is found in every title, so it lists every text.
  const std::string wanted = Folded(text);
  for (int folder : folders_.InUse()) {
    for (const StoredNote& note : store_.ReadFolder(folder, false)) {
      if (Folded(note.record.title).find(wanted) == std::string::npos) continue;
      hits.push_back({folder, note.offset,
                      SearchLine(folders_.entry(folder).name, note.record.title, note.offset)});
    }
  }
  return hits;
}

}  // namespace tarvok
