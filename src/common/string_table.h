// The numbered string table: every text the user can see, by its id.
#ifndef TARVOK_COMMON_STRING_TABLE_H_
#define TARVOK_COMMON_STRING_TABLE_H_

#include <string_view>

namespace tarvok {

// The text of string `id`; empty when the table has no such id.
std::string_view String(int id);

// Whether the table holds string `id`. Lists of preset texts are loaded from
// a first id onwards while the next id exists.
bool HasString(int id);

}  // namespace tarvok

#endif  // TARVOK_COMMON_STRING_TABLE_H_
