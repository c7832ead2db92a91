/*
 * Orders note-text records in a folder's chain by title, ignoring case for ASCII letters.
 */
#include "notes/notes_layout.h"

#include <cstddef>

namespace tarvok {
namespace {

constexpr size_t kNoteTitleSize = 21;

uint8_t FoldCase(uint8_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + 32) : c; }

}  // namespace

int CompareNoteText(const uint8_t* existing_key, const uint8_t* fixed) {
  for (size_t i = 0; i < kNoteTitleSize; ++i) {
    uint8_t a = FoldCase(existing_key[i]);
    uint8_t b = FoldCase(fixed[i]);
    // The first differing byte decides; a shared NUL or 21 equal bytes tie, e.g. Apple and apple.
    if (a != b) return Ascending(a, b);
    if (a == 0) break;
  }
  return kSameItem;
}

}  // namespace tarvok
