// notes.tem: the notes folders, ten FolderEntry records of 27 bytes (270
// bytes in all), read and written whole. Each entry, little-endian:
//
//   OFFSET  SIZE  FIELD     CONTENT
//        0     1  inUse     1 in use, 0 free
//        1    20  name      NUL-terminated, at most 19 bytes typed
//       21     1  marker    0xFF when the entry was made; never read
//       22     4  count     u32 number of texts in the folder
//       26     1  current   1 for the current folder, 0 otherwise
//
// The position of an entry is the folder's number; the texts of folder f hang
// from the anchor slot of 1997-1-(f+1). Exactly one entry in use is current.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_NOTES_FOLDER_TABLE_H_
#define TARVOK_NOTES_FOLDER_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "daystore/record_kind.h"
#include "platform/file.h"

namespace tarvok {

inline constexpr size_t kFolderNameMax = 19;  // bytes typed

struct FolderEntry {
  static constexpr size_t kInUseOffset = 0;
  static constexpr size_t kNameOffset = 1;
  static constexpr size_t kNameSize = 20;
  static constexpr size_t kMarkerOffset = 21;
  static constexpr size_t kCountOffset = 22;
  static constexpr size_t kCurrentOffset = 26;
  static constexpr size_t kEncodedSize = 27;
  static constexpr uint8_t kMarker = 0xFF;
  static_assert(kNameSize == kFolderNameMax + 1);
  static_assert(kCurrentOffset + 1 == kEncodedSize);

  bool in_use = false;
  std::string name;
  uint8_t marker = 0;
  uint32_t count = 0;
  bool current = false;

  void EncodeTo(uint8_t* dst) const;
  static FolderEntry DecodeFrom(const uint8_t* src);

  friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

class FolderTable {
 public:
  static constexpr size_t kEncodedSize = FolderEntry::kEncodedSize * kNoteFolderCount;
  static_assert(kEncodedSize == 270);

  // The table of a new notes.tem: "Private" (current), "Business", "Daily".
  static FolderTable Fresh();

  void EncodeTo(uint8_t* dst) const;
  static FolderTable DecodeFrom(const uint8_t* src);

  FolderEntry& entry(int folder) { return entries_[folder]; }
  const FolderEntry& entry(int folder) const { return entries_[folder]; }

  // The current folder; -1 when no entry in use is current.
  int Current() const;
  // Makes `folder` (in use) the only current entry.
  void MakeCurrent(int folder);
  // The first entry in use / free; -1 when none.
  int FirstInUse() const;
  int FirstFree() const;
  int InUseCount() const;
  // The folder in use with this name (compared byte for byte); -1 when none.
  int Find(const std::string& name) const;
  // The folders in use, in entry order.
  std::vector<int> InUse() const;

  friend bool operator==(const FolderTable&, const FolderTable&) = default;

 private:
  std::array<FolderEntry, kNoteFolderCount> entries_;
};

enum class FolderFileStatus { kOk, kCreated, kFailed, kDamaged };

// Reads notes.tem; a missing file is created as FolderTable::Fresh()
// (kCreated). kDamaged for a file that is not 270 bytes; kFailed when it
// cannot be read or made. *table holds the folders on kOk and kCreated.
FolderFileStatus LoadFolderTable(FileSystem& fs, const std::string& path, FolderTable* table);

// Writes the whole table: to a temporary file beside it, then renamed over
// notes.tem, so the old file stays whole until the new one is. False when it
// could not be written (the old file is untouched then).
[[nodiscard]] bool SaveFolderTable(FileSystem& fs, const std::string& path,
                                   const FolderTable& table);

}  // namespace tarvok

#endif  // TARVOK_NOTES_FOLDER_TABLE_H_
