// Items named on the command line, the same way in every verb that takes one:
//
//   calendar:YYYY-MM-DD@HH:MM   the appointment starting then
//   todo:YYYY-MM-DD#N           row N (from 1) of that day's To Do list
//   planner:YYYY-MM-DD@COLOUR   the project of that colour (1-12) on that day
//   address:TYPE#N              row N of `address list --type TYPE`
//   note:FOLDER/TITLE           the text with that title in that folder
#ifndef TARVOK_TOOLS_CLI_ITEM_REFERENCE_H_
#define TARVOK_TOOLS_CLI_ITEM_REFERENCE_H_

#include <optional>
#include <string>

#include "links/link_record.h"
#include "users/workspace.h"

namespace tarvok::cli {

// The item `name` names in the open workspace; nullopt with *problem set
// when the name is malformed or names nothing.
std::optional<ItemRef> ResolveItem(Workspace& workspace, const std::string& name,
                                   std::string* problem);

// "calendar", "todo", "planner", "address", "note".
const char* ItemKindName(int kind);

}  // namespace tarvok::cli

#endif  // TARVOK_TOOLS_CLI_ITEM_REFERENCE_H_
