#include "todo/todo_export.h"

#include "dates/date_text.h"

namespace tarvok {

std::array<std::string, kTodoFieldCount> TodoFieldTexts(const TaskRecord& record,
                                                        std::string_view text,
                                                        const NationalSettings& national) {
  const DateOrder order = national.date_order;
  const bool done = record.completed();
  // A completed record gives its start date again as the completion date, and "Finished" in place
  // of its priority number; an open one leaves the completion field empty.
  return {ShortDateText(order, record.start), ShortDateText(order, record.end),
          done ? ShortDateText(order, record.start) : std::string(),
          done ? std::string("Finished") : std::to_string(record.priority), std::string(text)};
}

std::string TodoDataLine(const TaskRecord& record, std::string_view text, char separator,
                         char quote, const NationalSettings& national) {
  std::string line;
  for (const std::string& field : TodoFieldTexts(record, text, national)) {
    if (quote != 'N') line.push_back(quote);
    line += field;
    if (quote != 'N') line.push_back(quote);
    line.push_back(separator);
  }
  // Drops the separator after the last field; the array always holds five fields, so there is one
  // to drop. With separator ',' and quote '"' the line reads "a","b",...; with quote 'N' the
  // fields go bare.
  line.pop_back();
  line += "\r\n";
  return line;
}

}  // namespace tarvok
