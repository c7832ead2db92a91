/*
 * Maps ColourIndex bytes to RGB through a thirteen-entry table indexed from kFirstColourIndex, and
 * tests membership in the project and mark colour lists by a linear search.
 */
#include "planner/colour_index.h"

#include <algorithm>

namespace tarvok {

std::optional<ColourRgb> ColourOf(int index) {
  static constexpr ColourRgb kColours[] = {
      {255, 0, 0},   {0, 255, 0},   {0, 0, 255},     {255, 255, 0},   {255, 0, 255},
      {0, 255, 255}, {0, 0, 0},     {128, 128, 128}, {192, 192, 192}, {128, 128, 0},
      {128, 0, 128}, {0, 128, 128}, {255, 255, 255},
  };
  // Index 1 reads kColours[0] and 13 the last entry; 0 or 14 give nullopt.
  if (index < kFirstColourIndex || index > kLastColourIndex) return std::nullopt;
  return kColours[index - kFirstColourIndex];
}

bool IsProjectColour(int index) {
  return std::find(kProjectColours.begin(), kProjectColours.end(), index) != kProjectColours.end();
}

bool IsMarkColour(int index) {
  return std::find(kMarkColours.begin(), kMarkColours.end(), index) != kMarkColours.end();
}

}  // namespace tarvok
