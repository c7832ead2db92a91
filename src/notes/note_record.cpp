/*
 * Converts a NoteRecord to and from its 34-byte fixed part, builds and strips the zero-terminated
 * variable part, and compares titles as chain keys. SameNoteTitle encodes both titles the way
 * records are stored and compares those bytes with CompareNoteText.
 */
#include "notes/note_record.h"

#include "common/coding.h"
#include "notes/notes_layout.h"

namespace tarvok {

void NoteRecord::EncodeTo(uint8_t* dst) const {
  EncodeText(dst + kTitleOffset, kTitleSize, title);
  EncodeInt32(dst + kLinkCountOffset, link_count);
  EncodeInt32(dst + kLocationOffset, location);
  // The folder takes one byte; 0..9 fits.
  dst[kFolderOffset] = static_cast<uint8_t>(folder);
  EncodeInt32(dst + kItemIdOffset, item_id);
}

NoteRecord NoteRecord::DecodeFrom(const uint8_t* src) {
  NoteRecord record;
  record.title = DecodeText(src + kTitleOffset, kTitleSize);
  record.link_count = DecodeInt32(src + kLinkCountOffset);
  record.location = DecodeInt32(src + kLocationOffset);
  record.folder = src[kFolderOffset];
  record.item_id = DecodeInt32(src + kItemIdOffset);
  return record;
}

// For example, "abc" is stored as 4 bytes, the last one zero.
std::string StoredNoteText(const std::string& text) {
  std::string variable = text;
  variable.push_back('\0');
  return variable;
}

std::string NoteTextOf(const std::string& variable) {
  // The text is cut at the first zero byte, so anything after an embedded zero is lost; without a
  // zero the whole string is kept.
  size_t end = variable.find('\0');
  return end == std::string::npos ? variable : variable.substr(0, end);
}

bool SameNoteTitle(const std::string& a, const std::string& b) {
  // Both buffers start zeroed, so the bytes after each title are equal and only the titles decide.
  uint8_t ka[NoteRecord::kEncodedSize] = {};
  uint8_t kb[NoteRecord::kEncodedSize] = {};
  EncodeText(ka, NoteRecord::kTitleSize, a);
  EncodeText(kb, NoteRecord::kTitleSize, b);
  return CompareNoteText(ka, kb) == kSameItem;
}

}  // namespace tarvok
