// The Mini Editor's background colour: a COLORREF (0x00BBGGRR) kept in the
// user's user.mli, section "NotesEditColor", key "brush", in decimal.
#ifndef TARVOK_NOTES_NOTE_COLOUR_H_
#define TARVOK_NOTES_NOTE_COLOUR_H_

#include <cstdint>
#include <vector>

#include "platform/profile_file.h"

namespace tarvok {

inline constexpr char kNoteColourSection[] = "NotesEditColor";
inline constexpr char kNoteColourKey[] = "brush";
inline constexpr uint32_t kDefaultNoteColour = 0xFFFF00;

// The colours offered, in order; on a display of 15 bits per pixel or fewer
// the mixed ones are left out. A stored colour not among them is appended.
std::vector<uint32_t> NoteColourChoices(bool deep_display, uint32_t stored);

// The stored colour; a missing (or unreadable) key is written with the
// default, which is used.
uint32_t ReadNoteColour(const ProfileFile& settings);
[[nodiscard]] bool WriteNoteColour(const ProfileFile& settings, uint32_t colour);

// The COLORREF's red, green and blue.
inline int ColourRed(uint32_t c) { return static_cast<int>(c & 0xFF); }
inline int ColourGreen(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int ColourBlue(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace tarvok

#endif  // TARVOK_NOTES_NOTE_COLOUR_H_
