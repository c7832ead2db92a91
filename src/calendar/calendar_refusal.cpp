/*
 * Builds a refusal that carries the string table's text for the given id.
 */
#include "calendar/calendar_refusal.h"

#include "common/string_table.h"

namespace tarvok {

Refusal Refusal::Message(int id) { return Refusal{id, std::string(String(id))}; }

}  // namespace tarvok
