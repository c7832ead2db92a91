/*
 * Builds delimited text lines from a type's field names. The data line pairs the names with an
 * entry's texts, and the header line pairs them with themselves. Both go through Line, which walks
 * the type's order, keeps only the chosen names and ends with CR LF.
 */
#include "address/address_export.h"

#include <algorithm>

namespace tarvok {
namespace {

// names and texts are parallel, and chosen is only a membership test, so its order and duplicates
// have no effect. For example, names Name: and Phone: with only Phone: chosen, separator ';' and
// quote N give just the phone text followed by CR LF.
std::string Line(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                 const std::vector<std::string>& chosen, char separator, char quote) {
  std::string line;
  bool any = false;
  for (size_t i = 0; i < names.size(); ++i) {
    if (std::find(chosen.begin(), chosen.end(), names[i]) == chosen.end()) continue;
    if (any) line += separator;  // zero too: print files separate by NUL
    if (quote != kAddressNoQuote) line += quote;
    line += texts[i];
    if (quote != kAddressNoQuote) line += quote;
    any = true;
  }
  // When no field is chosen the result is an empty string, not a bare CR LF.
  if (!any) return {};
  return line + "\r\n";
}

}  // namespace

std::vector<std::string> AddressFieldNames(const TypeRecord& type) {
  std::vector<std::string> names;
  for (int i = 0; i < type.FieldCount(); ++i) names.push_back(type.fields[i].name);
  return names;
}

std::string AddressDataLine(const TypeRecord& type, const AddressEntry& entry,
                            const std::vector<std::string>& chosen, char separator, char quote) {
  std::vector<std::string> names = AddressFieldNames(type);
  // Only the first FieldCount texts are taken, so stored fields past the type's count never reach
  // the line.
  std::vector<std::string> texts(entry.fields.begin(), entry.fields.begin() + names.size());
  return Line(names, texts, chosen, separator, quote);
}

std::string AddressHeaderLine(const TypeRecord& type, const std::vector<std::string>& chosen,
                              char separator, char quote) {
  std::vector<std::string> names = AddressFieldNames(type);
  return Line(names, names, chosen, separator, quote);
}

}  // namespace tarvok
