// The Calendar options dialog DLG_OPCIJE_PODSETNIK ("Calendar Options"),
// opened by the frame's command 109: the working hours From 501 and To 502
// (24 hours each, kept apart by the coupling rules of the options), and the
// suggestion texts 1000 with "New Text" 287 (DLG_NOVITEKST) and "Delete Text"
// 286 (question 1135). The texts change at once; OK writes the working hours.
#ifndef TARVOK_CALENDAR_VIEW_CALENDAR_OPTIONS_DIALOG_H_
#define TARVOK_CALENDAR_VIEW_CALENDAR_OPTIONS_DIALOG_H_

#include <QDialog>

#include "calendar/calendar_options.h"
#include "common/host.h"

class QComboBox;
class QListWidget;

namespace tarvok {

inline constexpr int kCtlFromHour = 501;
inline constexpr int kCtlToHour = 502;
inline constexpr int kCtlSuggestionList = 1000;
inline constexpr int kCtlDeleteText = 286;
inline constexpr int kCtlNewText = 287;

class CalendarOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  CalendarOptionsDialog(CalendarOptions& options, Host& host, QWidget* parent = nullptr);

  QComboBox* from_list() const { return from_; }
  QComboBox* to_list() const { return to_; }
  QListWidget* suggestion_list() const { return suggestions_; }

  void NewText();
  void DeleteText();
  void Ok();

 private:
  void FromChosen(int from);
  void ToChosen(int to);
  void FillSuggestions();

  CalendarOptions& options_;
  Host& host_;
  QComboBox* from_;
  QComboBox* to_;
  QListWidget* suggestions_;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_CALENDAR_OPTIONS_DIALOG_H_
