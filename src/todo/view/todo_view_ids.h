// The numbered controls and commands of the To Do view.
#ifndef TARVOK_TODO_VIEW_TODO_VIEW_IDS_H_
#define TARVOK_TODO_VIEW_TODO_VIEW_IDS_H_

namespace tarvok {

// Controls; each is also the command it sends. The priority buttons are
// numbered by their priorities, 1..9.
inline constexpr int kTodoOk = 11;
inline constexpr int kTodoDelete = 12;
inline constexpr int kTodoReset = 13;
inline constexpr int kTodoText = 14;
inline constexpr int kTodoReturn = 15;
inline constexpr int kTodoFinish = 16;
inline constexpr int kTodoStartDate = 17;
inline constexpr int kTodoEndDate = 18;
inline constexpr int kTodoDayList = 21;
inline constexpr int kTodoMonthList = 22;
inline constexpr int kTodoSuggestions = 403;
// The list of activities and the date box: no commands of their own.
inline constexpr int kTodoList = 100;
inline constexpr char kTodoDateBoxName[] = "date_box";
inline constexpr char kTodoHeadingName[] = "heading";

// Forwarded to the frame as 5, 4 and 3.
inline constexpr int kTodoForward30 = 30;
inline constexpr int kTodoForward31 = 31;
inline constexpr int kTodoForward32 = 32;

// Reload the day list or the month list.
inline constexpr int kTodoReloadDay = 400;
inline constexpr int kTodoReloadMonth = 401;

// Delete's parameter that skips the question.
inline constexpr int kTodoDeleteUnasked = 12;

}  // namespace tarvok

#endif  // TARVOK_TODO_VIEW_TODO_VIEW_IDS_H_
