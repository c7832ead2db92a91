// The texts of the links: an item's two-line summary, the entries of the
// element lists (LinkEntryText) and of the project lists (ProjectEntryText),
// and reading them back.
//
// LinkEntryText: 270 characters; "%d %ld %ld %ld" (ItemKind and three numbers
// whose meaning depends on the list), blanks up to character 70, and from
// there the ItemSummary.
//
//   list                        numbers
//   builder, either element     ItemKind, -1, -1, location
//   partners of item X          partner's ItemKind, partner's id, X's id,
//                               partner's location
//
// ProjectEntryText: "%ld-%d-%s": the project record's offset in organiz.fl,
// the project id and its name.
#ifndef TARVOK_LINKS_LINK_TEXTS_H_
#define TARVOK_LINKS_LINK_TEXTS_H_

#include <cstdint>
#include <optional>
#include <string>

#include "links/linkable_items.h"
#include "platform/national_settings.h"

namespace tarvok {

inline constexpr size_t kLinkEntrySize = 270;
inline constexpr size_t kLinkEntrySummaryAt = 70;
// An item's text is shown up to this many characters.
inline constexpr size_t kSummaryTextMax = 99;

// The two lines that show an item of `kind`:
//   130  "title\ntext"              150  "date - [ time ]\ntext"
//   151  "start - end\ntext"        153  "start - end\ntext"
//   154  "field 1\nfield 2"
[[nodiscard]] std::string ItemSummary(int kind, const LinkedItem& item,
                                      const NationalSettings& national);
// The first line of a Link Manager cell: the date for the dated kinds, the
// note's title, the address entry's first field.
[[nodiscard]] std::string ItemHeader(int kind, const LinkedItem& item,
                                     const NationalSettings& national);

struct LinkEntry {
  int kind = 0;
  int32_t a = -1;
  int32_t b = -1;
  int32_t c = -1;
  std::string summary;
};
[[nodiscard]] std::string LinkEntryText(const LinkEntry& entry);
// nullopt when the four numbers cannot be read.
[[nodiscard]] std::optional<LinkEntry> ParseLinkEntryText(const std::string& text);

struct ProjectEntry {
  int32_t offset = -1;
  int32_t id = -1;
  std::string name;
};
[[nodiscard]] std::string ProjectEntryText(const ProjectEntry& entry);
// Digits up to the first '-' are the offset, up to the second the id, the
// rest (at most 50 characters) the name. nullopt when a number is missing.
[[nodiscard]] std::optional<ProjectEntry> ParseProjectEntryText(const std::string& text);

}  // namespace tarvok

#endif  // TARVOK_LINKS_LINK_TEXTS_H_
