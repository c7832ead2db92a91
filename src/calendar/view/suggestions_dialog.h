// The suggestions dialog DLG_PREDLOG_PODSETNIK: the suggestion texts of the
// Calendar options; the chosen one goes into the day page's editor. OK or a
// double click chooses the selected text.
#ifndef TARVOK_CALENDAR_VIEW_SUGGESTIONS_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_SUGGESTIONS_DIALOG_H_

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace tarvok {

class SuggestionsDialog : public QDialog {
  Q_OBJECT

 public:
  SuggestionsDialog(const std::vector<std::string>& texts, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  // The selected text; empty when none.
  std::string chosen() const;

 private:
  QListWidget* list_;
};

// True with the chosen text in *chosen; false on Cancel or with nothing
// selected.
bool AskSuggestion(QWidget* parent, const std::vector<std::string>& texts, std::string* chosen);

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_SUGGESTIONS_DIALOG_H_
