// NoteRecord: the fixed part of one note text, a StoredRecord of the chain of
// its folder (notes_layout.h). 34 bytes, little-endian:
//
//   OFFSET  SIZE  FIELD       CONTENT
//        0    21  title       NUL-terminated, at most 20 bytes typed; the key,
//                             unique within the folder without regard to case
//       21     4  LinkCount   -1 not linked; else kept by the link operations
//       25     4  location    the record's own offset in organiz.fl, written
//                             after each insertion
//       29     1  folder      the folder's number 0..9
//       30     4  itemId      the text's own id from the IdPool
//
// The variable part is the text followed by one zero byte.
//
// Embedded in stored files: do not change.
#ifndef TARVOK_NOTES_NOTE_RECORD_H_
#define TARVOK_NOTES_NOTE_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvok {

// The module's item kind (the Notes view's command number).
inline constexpr int kNotesItemKind = 130;

inline constexpr size_t kNoteTitleMax = 20;    // bytes typed
inline constexpr size_t kNoteTextMax = 30000;  // bytes typed
inline constexpr int kNoteTextsPerFolder = 1999;
inline constexpr int32_t kNoteNotLinked = -1;

struct NoteRecord {
  static constexpr size_t kTitleOffset = 0;
  static constexpr size_t kTitleSize = 21;
  static constexpr size_t kLinkCountOffset = 21;
  static constexpr size_t kLocationOffset = 25;
  static constexpr size_t kFolderOffset = 29;
  static constexpr size_t kItemIdOffset = 30;
  static constexpr size_t kEncodedSize = 34;
  static constexpr size_t kKeySize = kTitleSize;
  static_assert(kTitleSize == kNoteTitleMax + 1);
  static_assert(kItemIdOffset + 4 == kEncodedSize);

  std::string title;
  int32_t link_count = kNoteNotLinked;
  int32_t location = -1;
  int folder = 0;
  int32_t item_id = -1;

  bool linked() const { return link_count != kNoteNotLinked; }

  void EncodeTo(uint8_t* dst) const;  // kEncodedSize bytes; the title cut to 20 bytes
  static NoteRecord DecodeFrom(const uint8_t* src);

  friend bool operator==(const NoteRecord&, const NoteRecord&) = default;
};

// The stored variable part of a text (the text and its zero byte), and back.
std::string StoredNoteText(const std::string& text);
std::string NoteTextOf(const std::string& variable);

// Whether two titles are the same key: ASCII letters compared without case.
bool SameNoteTitle(const std::string& a, const std::string& b);

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTE_RECORD_H_
