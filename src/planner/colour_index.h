// ColourIndex: the byte that names a project's colour, and the colour marks
// of the year overview. Thirteen colours; any other byte is no colour.
//
// Embedded in stored files (planner chain, plannerRowColour, planner.op): do
// not change.
#ifndef TARVOK_PLANNER_COLOUR_INDEX_H_
#define TARVOK_PLANNER_COLOUR_INDEX_H_

#include <array>
#include <cstdint>
#include <optional>

namespace tarvok {

struct ColourRgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  friend bool operator==(const ColourRgb&, const ColourRgb&) = default;
};

inline constexpr int kFirstColourIndex = 1;
inline constexpr int kLastColourIndex = 13;

// The colour of `index`; nullopt for a byte that names none.
std::optional<ColourRgb> ColourOf(int index);

// What a project may be coloured, in the order its list offers them: the
// colours 1..12 without 9 (light grey).
inline constexpr std::array<uint8_t, 11> kProjectColours = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
// What the overview's marks may be coloured: 1..12.
inline constexpr std::array<uint8_t, 12> kMarkColours = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

bool IsProjectColour(int index);
bool IsMarkColour(int index);

}  // namespace tarvok

#endif  // TARVOK_PLANNER_COLOUR_INDEX_H_
