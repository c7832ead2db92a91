/*
 * Keeps the note folders as a fixed-size binary table. Each FolderEntry is written at fixed
 * offsets within kEncodedSize bytes, and the table stores kNoteFolderCount entries back to back.
 * Fresh gives the three named default folders, with the first one current. LoadFolderTable creates
 * and saves a fresh table when no file exists, and rejects a file of any other size as damaged.
 * SaveFolderTable writes a ".new" file, syncs it and renames it over the path.
 */
#include "notes/folder_table.h"

#include "common/coding.h"
#include "common/string_ids.h"
#include "common/string_table.h"

namespace tarvok {

void FolderEntry::EncodeTo(uint8_t* dst) const {
  dst[kInUseOffset] = in_use ? 1 : 0;
  EncodeText(dst + kNameOffset, kNameSize, name);
  dst[kMarkerOffset] = marker;
  EncodeFixed32(dst + kCountOffset, count);
  dst[kCurrentOffset] = current ? 1 : 0;
}

FolderEntry FolderEntry::DecodeFrom(const uint8_t* src) {
  FolderEntry entry;
  // Only the byte value 1 reads as true; any other value reads as false.
  entry.in_use = src[kInUseOffset] == 1;
  entry.name = DecodeText(src + kNameOffset, kNameSize);
  entry.marker = src[kMarkerOffset];
  entry.count = DecodeFixed32(src + kCountOffset);
  entry.current = src[kCurrentOffset] == 1;
  return entry;
}

FolderTable FolderTable::Fresh() {
  FolderTable table;
  const int names[] = {kStrFolderPrivate, kStrFolderBusiness, kStrFolderDaily};
  // Only the first three entries are filled; the rest keep their defaults.
  for (int f = 0; f < 3; ++f) {
    FolderEntry& e = table.entries_[f];
    e.in_use = true;
    e.name = std::string(String(names[f]));
    e.marker = FolderEntry::kMarker;
  }
  table.entries_[0].current = true;
  return table;
}

void FolderTable::EncodeTo(uint8_t* dst) const {
  for (int f = 0; f < kNoteFolderCount; ++f) {
    entries_[f].EncodeTo(dst + f * FolderEntry::kEncodedSize);
  }
}

FolderTable FolderTable::DecodeFrom(const uint8_t* src) {
  FolderTable table;
  for (int f = 0; f < kNoteFolderCount; ++f) {
    table.entries_[f] = FolderEntry::DecodeFrom(src + f * FolderEntry::kEncodedSize);
  }
  return table;
}

int FolderTable::Current() const {
  for (int f = 0; f < kNoteFolderCount; ++f) {
    // An entry marked current but not in use is passed over; the result is -1 when no entry
    // qualifies.
    if (entries_[f].in_use && entries_[f].current) return f;
  }
  return -1;
}

void FolderTable::MakeCurrent(int folder) {
  // Clears every other entry, so at most one is current. An index out of range, such as -1, clears
  // them all.
  for (int f = 0; f < kNoteFolderCount; ++f) entries_[f].current = f == folder;
}

int FolderTable::FirstInUse() const {
  for (int f = 0; f < kNoteFolderCount; ++f) {
    if (entries_[f].in_use) return f;
  }
  return -1;
}

int FolderTable::FirstFree() const {
  for (int f = 0; f < kNoteFolderCount; ++f) {
    if (!entries_[f].in_use) return f;
  }
  return -1;
}

int FolderTable::InUseCount() const { return static_cast<int>(InUse().size()); }

int FolderTable::Find(const std::string& name) const {
  for (int f = 0; f < kNoteFolderCount; ++f) {
    // Names must match exactly, and only in-use entries are searched.
    if (entries_[f].in_use && entries_[f].name == name) return f;
  }
  return -1;
}

std::vector<int> FolderTable::InUse() const {
  std::vector<int> folders;
  for (int f = 0; f < kNoteFolderCount; ++f) {
    if (entries_[f].in_use) folders.push_back(f);
  }
  return folders;
}

FolderFileStatus LoadFolderTable(FileSystem& fs, const std::string& path, FolderTable* table) {
  const int64_t size = fs.FileSize(path);
  // A negative size is taken to mean that the file does not exist.
  if (size < 0) {
    FolderTable fresh = FolderTable::Fresh();
    if (!SaveFolderTable(fs, path, fresh)) return FolderFileStatus::kFailed;
    *table = fresh;
    return FolderFileStatus::kCreated;
  }
  // The exact encoded size is required, so a partial table is never decoded.
  if (size != static_cast<int64_t>(FolderTable::kEncodedSize)) return FolderFileStatus::kDamaged;
  OpenResult opened = fs.Open(path, Access::kRead, Share::kNone, Disposition::kOpenExisting);
  if (opened.status != OpenStatus::kOk) return FolderFileStatus::kFailed;
  uint8_t bytes[FolderTable::kEncodedSize];
  if (!opened.file->ReadAt(0, bytes, sizeof bytes)) return FolderFileStatus::kFailed;
  *table = FolderTable::DecodeFrom(bytes);
  return FolderFileStatus::kOk;
}

bool SaveFolderTable(FileSystem& fs, const std::string& path, const FolderTable& table) {
  uint8_t bytes[FolderTable::kEncodedSize];
  table.EncodeTo(bytes);
  const std::string temporary = path + ".new";
  {
    OpenResult opened =
        fs.Open(temporary, Access::kReadWrite, Share::kNone, Disposition::kCreateAlways);
    if (opened.status != OpenStatus::kOk) return false;
    // The file is synced before the rename, so the file put in place holds the whole table.
    if (!opened.file->WriteAt(0, bytes, sizeof bytes) || !opened.file->Sync()) {
      // The handle is closed before the temporary file is removed.
      opened.file.reset();
      (void)fs.Remove(temporary);
      return false;
    }
  }
  // The file at path is replaced only by this rename.
  if (!fs.Rename(temporary, path)) {
    (void)fs.Remove(temporary);
    return false;
  }
  return true;
}

}  // namespace tarvok
