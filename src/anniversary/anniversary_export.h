// The Anniversary's data line, shared by export, printing and the batch
// interface's list: one anniversary as delimited text.
//
// The fields in their fixed order (string ids): "Date" (3050), "Icon" (3051),
// "Description" (3052). For each field that is among the chosen ones, in this
// order: the quote byte (unless the quote is 'N'), the field's text, the
// quote byte again, the separator; the last separator is dropped and the
// line ends with CR LF. The quote byte inside a text is written as it is.
#ifndef TARVOK_ANNIVERSARY_ANNIVERSARY_EXPORT_H_
#define TARVOK_ANNIVERSARY_ANNIVERSARY_EXPORT_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "anniversary/anniversary_record.h"
#include "platform/national_settings.h"

namespace tarvok {

inline constexpr int kAnniversaryFieldCount = 3;
inline constexpr char kAnniversaryNoQuote = 'N';
// The longest data line; an item whose line would be longer ends the export.
inline constexpr size_t kAnniversaryMaxDataLine = 42000;

// The three field names, in their order.
std::vector<std::string> AnniversaryFieldNames();

// The field texts: the day and month with `year` ("%d/%d/%d" in the user's
// order), the category ("%d"), and the text with carriage returns as blanks.
std::array<std::string, kAnniversaryFieldCount> AnniversaryFieldTexts(
    const AnniversaryRecord& record, std::string_view text, int year, DateOrder order);

// The anniversary's data line in *line; false (and *line empty) when it
// would be longer than kAnniversaryMaxDataLine. Empty when nothing is chosen.
[[nodiscard]] bool AnniversaryDataLine(const AnniversaryRecord& record, std::string_view text,
                                       int year, const std::vector<std::string>& chosen,
                                       char separator, char quote, DateOrder order,
                                       std::string* line);

// The header line: the chosen field names, each written as a field.
std::string AnniversaryHeaderLine(const std::vector<std::string>& chosen, char separator,
                                  char quote);

}  // namespace tarvok

#endif  // TARVOK_ANNIVERSARY_ANNIVERSARY_EXPORT_H_
