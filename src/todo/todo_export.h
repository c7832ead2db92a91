// The To Do data line, shared by export and printing: one activity as
// delimited text.
//
// The fields in their fixed order (string ids): "Start Date" (3020), "End
// Date" (3021), "Completion Date" (3022), "Priorty" (3023), "Description"
// (3024). Each field: the quote byte (unless the quote is 'N'), its text, the
// quote byte again, the separator; the last separator is dropped and the line
// ends with CR LF. A quote byte inside a text is written as it is.
#ifndef TARVOK_TODO_TODO_EXPORT_H_
#define TARVOK_TODO_TODO_EXPORT_H_

#include <array>
#include <string>
#include <string_view>

#include "platform/national_settings.h"
#include "todo/task_record.h"

namespace tarvok {

inline constexpr int kTodoFieldCount = 5;

// The five field texts: start and end ("%d/%d/%d" in the user's order), the
// completion date (the start of a completed activity, else empty), the
// priority ("%d", or "Finished"), the text.
std::array<std::string, kTodoFieldCount> TodoFieldTexts(const TaskRecord& record,
                                                        std::string_view text,
                                                        const NationalSettings& national);

// The line with all five fields.
std::string TodoDataLine(const TaskRecord& record, std::string_view text, char separator,
                         char quote, const NationalSettings& national);

}  // namespace tarvok

#endif  // TARVOK_TODO_TODO_EXPORT_H_
