// The To Do view's dialogs: the suggestions DLG_PREDLOG_PODSETNIK (the texts
// of task.op) and the To Do options DLG_OPCIJE_POSLOVI (the three bar colours
// 501..503, and the suggestion texts 1000 with "New Text" 287 and "Delete
// Text" 286). The texts change at once; OK writes the colours.
#ifndef TARVOK_TODO_VIEW_TODO_DIALOGS_H_
#define TARVOK_TODO_VIEW_TODO_DIALOGS_H_

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "common/host.h"
#include "todo/todo_options.h"

class QComboBox;
class QListWidget;

namespace tarvok {

inline constexpr int kCtlTodoPastColour = 501;
inline constexpr int kCtlTodoNowColour = 502;
inline constexpr int kCtlTodoFutureColour = 503;
inline constexpr int kCtlTodoSuggestionList = 1000;
inline constexpr int kCtlTodoDeleteText = 286;
inline constexpr int kCtlTodoNewText = 287;
// The longest suggestion text an item of task.op holds.
inline constexpr int kMaxTodoSuggestionText = 199;

class TodoSuggestionsDialog : public QDialog {
  Q_OBJECT

 public:
  TodoSuggestionsDialog(const std::vector<std::string>& texts, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  // The selected text; empty when none.
  std::string chosen() const;

 private:
  QListWidget* list_;
};

class TodoOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  TodoOptionsDialog(TodoOptions& options, Host& host, QWidget* parent = nullptr);

  QComboBox* colour_list(int i) const { return colours_[i]; }
  QListWidget* suggestion_list() const { return suggestions_; }

  void NewText();
  void DeleteText();
  void Ok();

 private:
  void FillSuggestions();

  TodoOptions& options_;
  Host& host_;
  std::array<QComboBox*, 3> colours_{};
  QListWidget* suggestions_;
};

}  // namespace tarvok

#endif  // TARVOK_TODO_VIEW_TODO_DIALOGS_H_
