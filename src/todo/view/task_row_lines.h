// What a row of the To Do list says, and where its parts lie: plain
// functions, so they are tested without a widget.
#ifndef TARVOK_TODO_VIEW_TASK_ROW_LINES_H_
#define TARVOK_TODO_VIEW_TASK_ROW_LINES_H_

#include <string>

#include "platform/national_settings.h"
#include "todo/task_record.h"

namespace tarvok {

// The first line of a row: the span ("      3/6/96 to 7/6/96") or, for a
// completed activity, "Completed on   3/6/96"; day and month in the user's
// date order, the year by its last two digits. No line feed.
std::string TaskSpanLine(const TaskRecord& record, DateOrder order);

// The RGB of palette colour `index` (the palette shared with the Planner),
// as 0xRRGGBB; white for an index that names none.
unsigned PaletteRgb(int index);

}  // namespace tarvok

#endif  // TARVOK_TODO_VIEW_TASK_ROW_LINES_H_
