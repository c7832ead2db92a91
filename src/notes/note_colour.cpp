/*
 * Builds the list of background colours the Mini Editor offers, and reads and writes the chosen
 * colour as a decimal number in the settings profile. ReadNoteColour repairs a missing or unusable
 * value by writing the default back, so the next read finds a valid number.
 */
#include "notes/note_colour.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/format.h"

namespace tarvok {
namespace {

// One offered colour; `mixed` ones are dropped when the display is not deep.
struct Choice {
  uint32_t colour;
  bool mixed;  // shown only on deep displays
};

// The order here is the order offered: 13 entries, 6 of them not mixed.
constexpr Choice kChoices[] = {
    {0xFFFF7F, true},  {0xFFFF00, false}, {0x00FFFF, false}, {0x80FFFF, true}, {0xE2FFFF, true},
    {0x00FF00, false}, {0x7FFF7F, true},  {0xFF7BFF, true},  {0x7B7BFF, true}, {0xC0C0C0, false},
    {0x808080, false}, {0xD5D5D5, true},  {0xFFFFFF, false},
};

}  // namespace

std::vector<uint32_t> NoteColourChoices(bool deep_display, uint32_t stored) {
  std::vector<uint32_t> colours;
  for (const Choice& c : kChoices) {
    if (deep_display || !c.mixed) colours.push_back(c.colour);
  }
  // The stored colour is added only when absent, so a shallow display with 0x123456 stored gives 7
  // entries, that one last.
  if (std::find(colours.begin(), colours.end(), stored) == colours.end()) colours.push_back(stored);
  return colours;
}

uint32_t ReadNoteColour(const ProfileFile& settings) {
  std::optional<std::string> value = settings.Get(kNoteColourSection, kNoteColourKey);
  if (value) {
    char* end = nullptr;
    const long long n = std::strtoll(value->c_str(), &end, 10);
    // Only a whole decimal string from 0 to 16777215 is taken. The empty check is needed because
    // strtoll leaves `end` at the terminator for "", which would otherwise pass.
    if (!value->empty() && *end == '\0' && n >= 0 && n <= 0xFFFFFF) return static_cast<uint32_t>(n);
  }
  (void)WriteNoteColour(settings, kDefaultNoteColour);
  return kDefaultNoteColour;
}

bool WriteNoteColour(const ProfileFile& settings, uint32_t colour) {
  // Written in decimal: 0xFFFF00 is stored as "16776960".
  return settings.Write(kNoteColourSection, kNoteColourKey,
                        Format("%ld", static_cast<long>(colour)));
}

}  // namespace tarvok
