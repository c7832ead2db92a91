// The Address Book's data line, shared by export, printing and the batch
// interface: one entry as delimited text.
//
// The fields are the type's, in the type's order. For each field that is
// among the chosen ones: the quote byte (unless the quote is 'N'), the
// entry's text of that field, the quote byte again, the separator; the last
// separator is dropped and the line ends with CR LF. The quote byte inside a
// text is written as it is.
#ifndef TARVOK_ADDRESS_ADDRESS_EXPORT_H_
#define TARVOK_ADDRESS_ADDRESS_EXPORT_H_

#include <string>
#include <vector>

#include "address/address_entry.h"
#include "address/type_record.h"

namespace tarvok {

inline constexpr char kAddressNoQuote = 'N';

// The type's field names in their order.
std::vector<std::string> AddressFieldNames(const TypeRecord& type);

// The entry's line; empty when no field is chosen.
std::string AddressDataLine(const TypeRecord& type, const AddressEntry& entry,
                            const std::vector<std::string>& chosen, char separator, char quote);

// The header line: the chosen names among the type's, each written as a field.
std::string AddressHeaderLine(const TypeRecord& type, const std::vector<std::string>& chosen,
                              char separator, char quote);

}  // namespace tarvok

#endif  // TARVOK_ADDRESS_ADDRESS_EXPORT_H_
