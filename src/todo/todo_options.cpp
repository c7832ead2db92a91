/*
 * Reads and writes the To Do options in task.op and picks the bar colour of each row. Each method
 * opens the file anew, so nothing is kept between calls. Writing colours or adding a text first
 * fills an empty file with its defaults, so the items and the header are both present afterward.
 * Reads that fail fall back on the defaults instead of reporting an error.
 */
#include "todo/todo_options.h"

#include "common/result.h"
#include "todo/todo_layout.h"
#include "users/option_file.h"

namespace tarvok {

int BarColour(const TaskRecord& record, const Date& today, const TodoColours& colours) {
  // Completion is tested before any date, so a finished activity is white whatever its span.
  if (record.completed()) return -1;
  const int now = DayNumber(today);
  // Dates compare by day number. With start 3 June, end 7 June and today 5 June, neither test
  // holds, and the bar takes colours.now.
  if (DayNumber(record.end) < now) return colours.past;
  if (DayNumber(record.start) > now) return colours.future;
  return colours.now;
}

bool BlackTextOn(int index) { return index == 4 || index == 6 || index == 9 || index == 13; }

TodoColours TodoOptions::ReadColours() {
  TodoColours colours;
  auto file = OptionFile::Open(fs_, path_, kTodoOptions);
  if (!file) return colours;
  auto header = file->ReadHeader();
  // Fewer than three header bytes, or any byte outside the palette, gives all three defaults,
  // never a partial mix.
  if (!header || header->size() < 3) return colours;
  for (uint8_t b : *header) {
    if (b >= kPaletteSize) return colours;
  }
  return {(*header)[0], (*header)[1], (*header)[2]};
}

bool TodoOptions::WriteColours(const TodoColours& colours) {
  for (int c : {colours.past, colours.now, colours.future}) {
    if (c < 0 || c >= kPaletteSize) return false;
  }
  auto file = OptionFile::Open(fs_, path_, kTodoOptions);
  if (!file) return false;
  // An empty file is given its default items before the header is written, so those suggestions
  // are not lost.
  if (file->Empty() && !file->WriteDefaults()) return false;
  return file->WriteHeader({static_cast<uint8_t>(colours.past), static_cast<uint8_t>(colours.now),
                            static_cast<uint8_t>(colours.future)});
}

std::vector<std::string> TodoOptions::Suggestions() {
  auto file = OptionFile::Open(fs_, path_, kTodoOptions);
  if (!file) return DefaultOptionItems(kTodoOptions);
  // A missing or empty file shows the default texts without writing them.
  if (file->Empty()) return DefaultOptionItems(kTodoOptions);
  return file->UsedItems();
}

bool TodoOptions::AddSuggestion(std::string_view text) {
  auto file = OptionFile::Open(fs_, path_, kTodoOptions);
  // The defaults are stored first, so the first added text joins them instead of replacing them.
  if (!file || (file->Empty() && !file->WriteDefaults())) return false;
  return file->AddItem(text) == kOk;
}

bool TodoOptions::RemoveSuggestion(std::string_view text) {
  auto file = OptionFile::Open(fs_, path_, kTodoOptions);
  if (!file) return false;
  return file->RemoveItem(text) == kOk;
}

}  // namespace tarvok
