/*
 * Builds the Planner's delimited lines: field names come from the string table from
 * kStrExportPlannerFirst, field texts from a project, and Line joins the chosen ones in the fixed
 * field order. The header reuses Line with the names as their own texts.
 */
#include "planner/planner_export.h"

#include <algorithm>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "dates/date_text.h"

namespace tarvok {
namespace {

std::string Line(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                 const std::vector<std::string>& chosen, char separator, char quote) {
  std::string line;
  // Order follows names, not chosen; a chosen name that is no field is ignored.
  for (size_t i = 0; i < names.size() && i < texts.size(); ++i) {
    if (std::find(chosen.begin(), chosen.end(), names[i]) == chosen.end()) continue;
    if (quote != kPlannerNoQuote) line.push_back(quote);
    line += texts[i];
    if (quote != kPlannerNoQuote) line.push_back(quote);
    line.push_back(separator);
  }
  // No chosen field gives an empty string, without CR LF.
  if (line.empty()) return line;
  // With fields A and B, separator ',' and quote '"', the loop builds "A","B", and this turns it
  // into "A","B" followed by CR LF.
  line.pop_back();  // the separator after the last field
  return line + "\r\n";
}

}  // namespace

std::vector<std::string> PlannerFieldNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kPlannerFieldCount; ++i) {
    names.emplace_back(String(kStrExportPlannerFirst + i));
  }
  return names;
}

std::array<std::string, kPlannerFieldCount> PlannerFieldTexts(const PlannerProject& project,
                                                              std::string_view text,
                                                              const NationalSettings& national) {
  std::string description(text);
  // Only CR becomes a blank; LF is kept as it is.
  std::replace(description.begin(), description.end(), '\r', ' ');
  return {ShortDateText(national.date_order, project.start),
          ShortDateText(national.date_order, project.end), Format("%d", project.colour),
          description};
}

bool PlannerDataLine(const PlannerProject& project, std::string_view text,
                     const std::vector<std::string>& chosen, char separator, char quote,
                     const NationalSettings& national, std::string* line) {
  auto texts = PlannerFieldTexts(project, text, national);
  *line = Line(PlannerFieldNames(), std::vector<std::string>(texts.begin(), texts.end()), chosen,
               separator, quote);
  // The limit counts the whole line, CR LF included.
  if (line->size() > kPlannerMaxDataLine) {
    line->clear();
    return false;
  }
  return true;
}

std::string PlannerHeaderLine(const std::vector<std::string>& chosen, char separator, char quote) {
  const std::vector<std::string> names = PlannerFieldNames();
  return Line(names, names, chosen, separator, quote);
}

}  // namespace tarvok
