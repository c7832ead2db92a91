// The To Do options in task.op: the three colours of the list's bars (header
// bytes 0..2: activities already over, in progress today, not yet begun) and
// the suggestion texts (the items). Colours are indices of the palette shared
// with the Planner.
#ifndef TARVOK_TODO_TODO_OPTIONS_H_
#define TARVOK_TODO_TODO_OPTIONS_H_

#include <string>
#include <string_view>
#include <vector>

#include "dates/date.h"
#include "platform/file.h"
#include "todo/task_record.h"

namespace tarvok {

inline constexpr int kPaletteSize = 16;

struct TodoColours {
  int past = 3;
  int now = 11;
  int future = 12;
  friend bool operator==(const TodoColours&, const TodoColours&) = default;
};

// Which colour a row's bar takes: by today against the activity's span; -1
// (white) for a completed activity.
int BarColour(const TaskRecord& record, const Date& today, const TodoColours& colours);

// Whether text on palette colour `index` is drawn black (else white).
bool BlackTextOn(int index);

class TodoOptions {
 public:
  TodoOptions(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}

  // The colours; the defaults when the file cannot be read or holds an index
  // outside the palette.
  TodoColours ReadColours();
  [[nodiscard]] bool WriteColours(const TodoColours& colours);

  std::vector<std::string> Suggestions();
  [[nodiscard]] bool AddSuggestion(std::string_view text);
  [[nodiscard]] bool RemoveSuggestion(std::string_view text);

 private:
  FileSystem& fs_;
  std::string path_;
};

}  // namespace tarvok

#endif  // TARVOK_TODO_TODO_OPTIONS_H_
