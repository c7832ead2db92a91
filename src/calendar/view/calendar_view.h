// The Calendar view (command 150, class ToRenimdClass) with its day page: the
// painted page of the shown day, the analogue clock, the start-time list 4,
// the editor 5 with its toggles (recurring 1, alarm 2, call 11), the buttons
// OK 7, Delete 8, Reset 6 and Graph 10, and the page buttons day 57, week 58
// and month 59.
//
// The view draws and forwards: what the editor holds and what its controls,
// OK, Delete and Reset do belong to the AppointmentEditor, which stores
// through the CalendarService and shows the day through the
// DayAppointmentList; the view asks the questions that need a dialog (the
// rule, the alarm, the scope of a series) and draws the editor's state. Every
// command of the day page arrives through HandleCommand, whether from a
// control, a key or the frame.
//
// The week (58) and month (59) pages replace the painted page and hide the
// day page's controls; while one is shown, the view's commands go to it
// (7 rebuild, 93 next, 94 previous, 400 back to the day page); a click on a
// day opens it in the day page.
//
// The view refuses to be closed by the user (message 1034); the frame
// destroys it at shutdown.
#ifndef TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_H_
#define TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_H_

#include <memory>

#include "shell/view/organizer_view.h"
#include "shell/view/view_registry.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace tarvok {

class AnalogueClock;
class AppointmentEditor;
class DayAppointmentList;
class DayPage;
class TimeField;
class OverviewPage;
class ToggleButton;
struct AppointmentDraft;
struct Date;

class CalendarView : public OrganizerView {
  Q_OBJECT

 public:
  // `context.workspace` is the open workspace; the view shows its Calendar
  // date.
  explicit CalendarView(const ViewContext& context, QWidget* parent = nullptr);
  ~CalendarView() override;

  void HandleCommand(int command, int param) override;
  // F4: the suggestions.
  ShortcutTable ExtraShortcuts() const override;

  // What the page shows and what the editor holds.
  const DayAppointmentList& list() const;
  const AppointmentDraft& draft() const;
  // New after Reset, a change after a row was selected.
  bool editing_new() const;

  // The page mode: 1 day, 2 week, 3 month.
  enum PageMode { kDayMode = 1, kWeekMode = 2, kMonthMode = 3 };
  int page_mode() const { return mode_; }

  DayPage* page() const { return page_; }
  OverviewPage* week_page() const { return week_page_; }
  OverviewPage* month_page() const { return month_page_; }
  AnalogueClock* clock() const { return clock_; }
  QPlainTextEdit* editor() const { return editor_; }
  QListWidget* start_times() const { return times_; }
  TimeField* start_time() const { return start_time_; }
  TimeField* end_time() const { return end_time_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Core;
  struct Editing;

  void BuildControls();
  void Connect();

  // The commands.
  void RecurringToggle();
  void AlarmToggle();
  void StartTimeChosen();
  void StartTimeTyped();
  void TextChanged();
  void Reset();
  void Store();
  void Delete(int param);
  void CallToggle();
  void Copy();
  void Suggestions();
  void MoveSelection(int step);
  void Turn(bool forward);
  void Reload();
  // The week and month pages.
  void ShowMode(int mode);
  void HandleOverviewCommand(int command, int param);
  void RebuildOverview();
  void StepOverview(bool forward);
  void OpenDay(const Date& date);
  void Graph();

  void SelectRow(int row);
  void RebuildStartTimes();
  void ShowStartTimes();
  // The editor's state into the controls: after Reset, after a row was
  // selected, and the buttons and toggles after any command.
  void ShowReset();
  void ShowSelected();
  void ShowStates();
  // The start time into the list, the Starts field and the clock.
  void ShowStartTime();
  void ShowEndTime();
  // After a store or a delete: the page redrawn and the other views told.
  void AfterEdit();
  // The text control's text into the editor, as it is shown.
  void TakeText();
  void KeepEditorLimit();

  ViewContext context_;
  std::unique_ptr<Core> core_;
  std::unique_ptr<Editing> editing_;
  bool telling_views_ = false;
  int mode_ = kDayMode;

  DayPage* page_ = nullptr;
  OverviewPage* week_page_ = nullptr;
  OverviewPage* month_page_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QWidget* day_controls_ = nullptr;  // what the week and month pages hide
  AnalogueClock* clock_ = nullptr;
  QListWidget* times_ = nullptr;
  QPlainTextEdit* editor_ = nullptr;
  TimeField* start_time_ = nullptr;
  TimeField* end_time_ = nullptr;
  QPushButton* suggestions_ = nullptr;
  ToggleButton* recurring_ = nullptr;
  ToggleButton* alarm_ = nullptr;
  ToggleButton* call_ = nullptr;
  ToggleButton* day_button_ = nullptr;
  ToggleButton* week_button_ = nullptr;
  ToggleButton* month_button_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* graph_ = nullptr;
};

}  // namespace tarvok

#endif  // TARVOK_CALENDAR_VIEW_CALENDAR_VIEW_H_
