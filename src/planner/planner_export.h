// The Planner's data line, shared by export, printing and the batch
// interface's list: one project as delimited text.
//
// The fields in their fixed order (string ids): "Start Date" (3030), "End
// Date" (3031), "Planner Color" (3032), "Description" (3033). For each chosen
// field in this order: the quote byte (unless the quote is 'N'), the text,
// the quote byte again, the separator; the last separator is dropped and the
// line ends with CR LF. The quote byte inside a text is written as it is.
#ifndef TARVOK_PLANNER_PLANNER_EXPORT_H_
#define TARVOK_PLANNER_PLANNER_EXPORT_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "planner/planner_project.h"
#include "platform/national_settings.h"

namespace tarvok {

inline constexpr int kPlannerFieldCount = 4;
inline constexpr char kPlannerNoQuote = 'N';
inline constexpr size_t kPlannerMaxDataLine = 42000;

// The four field names, in their order.
std::vector<std::string> PlannerFieldNames();

// The field texts of a project: its first and last day ("%d/%d/%d" in the
// user's order), its colour ("%d") and its text with carriage returns turned
// into blanks.
std::array<std::string, kPlannerFieldCount> PlannerFieldTexts(const PlannerProject& project,
                                                              std::string_view text,
                                                              const NationalSettings& national);

// The project's data line in *line; false (and *line empty) when it would be
// longer than kPlannerMaxDataLine. Empty when no field is chosen.
[[nodiscard]] bool PlannerDataLine(const PlannerProject& project, std::string_view text,
                                   const std::vector<std::string>& chosen, char separator,
                                   char quote, const NationalSettings& national, std::string* line);

// The header line: the chosen field names, each written as a field.
std::string PlannerHeaderLine(const std::vector<std::string>& chosen, char separator, char quote);

}  // namespace tarvok

#endif  // TARVOK_PLANNER_PLANNER_EXPORT_H_
