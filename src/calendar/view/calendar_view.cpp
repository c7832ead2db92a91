/*
 * Builds the Calendar's main window: a stack holding the day page and the week and month overview
 * pages, beside a fixed-width panel with the clock, the start-time list, the time fields, the text
 * editor, the toggles and the command buttons. Every button and signal ends in HandleCommand,
 * which routes by page mode. Day-mode commands go to the AppointmentEditor, and the Show methods
 * then copy its draft and list back into the widgets with their signals blocked. Overview commands
 * go to HandleOverviewCommand. The module's date is the shared current day: paging and overview
 * clicks write it, and Reload and RebuildOverview read it.
 */
#include "calendar/view/calendar_view.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "calendar/appointment_editor.h"
#include "calendar/appointment_store.h"
#include "calendar/appointment_text.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_service.h"
#include "calendar/day_appointment_list.h"
#include "calendar/page_grid.h"
#include "calendar/view/alarm_dialog.h"
#include "calendar/view/alarm_show_dialog.h"
#include "calendar/view/analogue_clock.h"
#include "calendar/view/calendar_view_ids.h"
#include "calendar/view/conflict_dialog.h"
#include "calendar/view/day_page.h"
#include "calendar/view/free_time_dialog.h"
#include "calendar/view/overview_page.h"
#include "calendar/view/recurring_dialog.h"
#include "calendar/view/series_scope_dialog.h"
#include "calendar/view/suggestions_dialog.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "common/view/time_field.h"
#include "common/view/toggle_button.h"
#include "common/view/utf8_limit.h"
#include "shell/view/item_linking.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// Day-mode width of the side panel; ShowMode sets it back after the overview pages narrow the
// panel.
constexpr int kEditorPanelWidth = 340;

// The modulo keeps the hour within 0 to 23, which QTime needs for a valid time.
QTime QtTimeOf(const TimeOfDay& time) { return QTime(To24Hour(time) % 24, time.minute); }

// The scope questions of a series as the day page's dialogs.
class DialogScopeChooser : public SeriesScopeChooser {
 public:
  explicit DialogScopeChooser(QWidget* parent) : parent_(parent) {}
  SeriesScope AskChangeScope() override {
    return static_cast<SeriesScope>(tarvok::AskChangeScope(parent_));
  }
  SeriesScope AskDeleteScope() override {
    return static_cast<SeriesScope>(tarvok::AskDeleteScope(parent_));
  }

 private:
  QWidget* parent_;
};

}  // namespace

// The view's state over the workspace's Calendar module, which answers
// clashes through this view's dialog while the view is open.
struct CalendarView::Core {
  // Registers this view's conflict chooser with the module, so clashes found while the view is
  // open are asked through its dialog.
  Core(Workspace& workspace, QWidget* owner, const NationalSettings& national)
      : workspace(workspace),
        module(*workspace.Find<CalendarModule>()),
        store(module.store()),
        options(module.options()),
        chooser(owner, national),
        service(module.service()) {
    module.set_chooser(&chooser);
    service.set_clock_style(national.clock_style);
  }
  // Unregisters the chooser so the module is not left pointing at a destroyed object once the view
  // goes.
  ~Core() { module.set_chooser(nullptr); }

  Workspace& workspace;
  CalendarModule& module;
  AppointmentStore& store;
  CalendarOptions& options;
  QtConflictChooser chooser;
  CalendarService& service;
};

// The shown day and the editor over the calendar's core objects.
struct CalendarView::Editing {
  // list and scopes are declared before editor, so both are constructed by the time the editor
  // receives references to them.
  Editing(Core& core, Host& host, QWidget* owner, ClockStyle clock)
      : scopes(owner),
        editor({core.service, core.store, core.options, list, host, scopes,
                &core.workspace.settings(), clock}) {}
  DayAppointmentList list;
  DialogScopeChooser scopes;
  AppointmentEditor editor;
};

// Core must exist before Editing, which takes it. BuildControls must run before Connect and before
// the page size is read from page_'s layout. ShowStartTimes fills the list that ShowReset then
// selects a row in.
CalendarView::CalendarView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewCalendar, parent), context_(context) {
  setObjectName(kCalendarClassName);
  setWindowTitle(Text(kStrTitleCalendar));
  core_ = std::make_unique<Core>(*context_.workspace, this, context_.national);
  editing_ = std::make_unique<Editing>(*core_, context_.host, this, context_.national.clock_style);
  // The editor asks this callback whether a link is being built; any non-zero linking state counts
  // as yes.
  editing_->editor.set_linking_check([this] { return LinkingState(context_) != 0; });
  BuildControls();
  Connect();
  ShowStartTimes();
  editing_->editor.ShowDay(core_->module.date());
  // Paging in the list follows how many rows the day page's layout can show.
  editing_->list.set_page_size(page_->Layout().page_size);
  ShowReset();
  // The frame and the speed bar follow the shown date.
  context_.frame.PostCommand(kCmdViewRefresh);
}

// Defaulted here, where Core and Editing are complete types, as the unique_ptr members need.
CalendarView::~CalendarView() = default;

const DayAppointmentList& CalendarView::list() const { return editing_->list; }
const AppointmentDraft& CalendarView::draft() const { return editing_->editor.draft(); }
bool CalendarView::editing_new() const { return editing_->editor.is_new(); }

// ---------------------------------------------------------------------------
// Building

void CalendarView::BuildControls() {
  // The day page draws the rows of the same list the editor changes.
  page_ = new DayPage(editing_->list, context_.national, this);

  day_button_ = new ToggleButton(kCmdDayPage, ":/icons/page_day_up.svg",
                                 ":/icons/page_day_down.svg", tr("Day"), this);
  week_button_ = new ToggleButton(kCmdWeekPage, ":/icons/page_week_up.svg",
                                  ":/icons/page_week_down.svg", tr("Week"), this);
  month_button_ = new ToggleButton(kCmdMonthPage, ":/icons/page_month_up.svg",
                                   ":/icons/page_month_down.svg", tr("Month"), this);
  // The view opens on the day page, matching mode_'s day-mode start.
  day_button_->SetOn(true);
  week_page_ = new OverviewPage(OverviewPage::Kind::kWeek, core_->store, context_.national, this);
  month_page_ =
      new OverviewPage(OverviewPage::Kind::kMonth, core_->store, context_.national, this);
  Date today;
  (void)core_->workspace.today().Get(&today);
  week_page_->set_today(today);
  month_page_->set_today(today);
  // ShowMode switches pages by widget, not by index, so the order of these additions does not
  // matter to it.
  pages_ = new QStackedWidget(this);
  pages_->addWidget(page_);
  pages_->addWidget(week_page_);
  pages_->addWidget(month_page_);

  clock_ = new AnalogueClock(this);
  clock_->setFixedSize(132, 132);

  times_ = new QListWidget(this);
  SetControlId(times_, kCtlStartTimeList);
  // Sized to the widest time text plus room for the frame and scroll bar; start_time_ copies this
  // width below.
  times_->setFixedWidth(fontMetrics().horizontalAdvance("00:00pm") + 44);
  times_->setMinimumHeight(132);

  const bool twelve_hour = context_.national.clock_style == ClockStyle::k12Hour;
  start_time_ = new TimeField(twelve_hour, this);
  start_time_->setObjectName("start_time");
  start_time_->setToolTip(
      tr("When the appointment starts: pick it from the list below, or type "
         "any time of the day"));
  start_time_->setFixedWidth(times_->width());
  end_time_ = new TimeField(twelve_hour, this);
  end_time_->setObjectName("end_time");
  end_time_->setToolTip(tr("When the appointment ends"));
  end_time_->setMinimumWidth(fontMetrics().horizontalAdvance("00:00 pm") + 40);

  editor_ = new QPlainTextEdit(this);
  SetControlId(editor_, kCtlEditor);
  editor_->setTabChangesFocus(true);
  editor_->setPlaceholderText(tr("What is the appointment?"));
  editor_->setMinimumHeight(90);

  recurring_ = new ToggleButton(kCmdRecurringToggle, ":/icons/recurring_off.svg",
                                ":/icons/recurring_on.svg", tr("Recurring"), this);
  alarm_ = new ToggleButton(kCmdAlarmToggle, ":/icons/alarm_off.svg", ":/icons/alarm_on.svg",
                            tr("Alarm"), this);
  call_ = new ToggleButton(kCmdCallToggle, ":/icons/call_off.svg", ":/icons/call_on.svg",
                           tr("Call"), this);

  suggestions_ = new QPushButton(tr("S&uggestions..."), this);
  suggestions_->setObjectName("suggestions");
  suggestions_->setToolTip(tr("Insert one of your suggested texts (F4)"));
  suggestions_->setFocusPolicy(Qt::TabFocus);

  // "&Ok" would share Alt+O with the Options menu.
  ok_ = NumberedButton(Text(kStrOkButton).replace("&Ok", "O&k"), kCmdStore, this);
  delete_ = NumberedButton(Text(kStrDeleteButton), kCmdDeleteAppointment, this);
  reset_ = NumberedButton(Text(kStrResetButton), kCmdReset, this);
  graph_ = NumberedButton(Text(kStrGraphButton), kCmdGraph, this);

  // The right-hand column: page buttons, clock and times, editor, buttons.
  auto* page_buttons = new QHBoxLayout;
  page_buttons->setSpacing(2);
  page_buttons->addWidget(day_button_);
  page_buttons->addWidget(week_button_);
  page_buttons->addWidget(month_button_);
  page_buttons->addStretch();

  auto* start_label = new QLabel(tr("&Starts:"), this);
  start_label->setBuddy(start_time_);
  auto* end_label = new QLabel(tr("&Ends:"), this);
  end_label->setBuddy(end_time_);
  auto* clock_column = new QVBoxLayout;
  clock_column->addWidget(clock_, 0, Qt::AlignHCenter);
  clock_column->addStretch();
  auto* end_row = new QHBoxLayout;
  end_row->addWidget(end_label);
  end_row->addWidget(end_time_);
  end_row->addStretch();
  clock_column->addLayout(end_row);
  auto* times_column = new QVBoxLayout;
  times_column->addWidget(start_label);
  times_column->addWidget(start_time_);
  times_column->addWidget(times_, 1);
  auto* time_row = new QHBoxLayout;
  time_row->addLayout(clock_column, 1);
  time_row->addLayout(times_column);

  auto* toggles = new QHBoxLayout;
  toggles->setSpacing(2);
  toggles->addWidget(recurring_);
  toggles->addWidget(alarm_);
  toggles->addWidget(call_);
  toggles->addStretch();
  toggles->addWidget(suggestions_, 0, Qt::AlignBottom);

  auto* buttons = new QGridLayout;
  buttons->addWidget(ok_, 0, 0);
  buttons->addWidget(delete_, 0, 1);
  buttons->addWidget(reset_, 1, 0);
  buttons->addWidget(graph_, 1, 1);

  auto* day_side = new QVBoxLayout;
  day_side->setContentsMargins(0, 0, 0, 0);
  day_side->addSpacing(4);
  day_side->addLayout(time_row, 2);
  day_side->addSpacing(6);
  day_side->addWidget(editor_, 1);
  day_side->addLayout(toggles);
  day_side->addLayout(buttons);
  day_controls_ = new QWidget(this);
  day_controls_->setLayout(day_side);

  auto* side = new QVBoxLayout;
  side->addLayout(page_buttons);
  side->addWidget(day_controls_, 1);
  side->addStretch(0);  // keeps the page buttons at the top while the controls are hidden

  // ShowMode finds this panel by its object name, so renaming it stops the panel from resizing
  // between modes.
  auto* side_panel = new QWidget(this);
  side_panel->setObjectName("editor_panel");
  side_panel->setLayout(side);
  side_panel->setFixedWidth(kEditorPanelWidth);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 10, 10);
  layout->addWidget(pages_, 1);
  layout->addWidget(side_panel);
}

void CalendarView::Connect() {
  // A drag starts only when the click really selected the row; in linking mode SelectRow changes
  // nothing, so no drag starts.
  connect(page_, &DayPage::RowClicked, this, [this](int row) {
    SelectRow(row);
    // The pressed appointment may be dragged to the speed bar's bin.
    if (editing_->list.selected() == row) context_.frame.BeginDrag(this, kViewCalendar);
  });
  // The links dialog can change the row's links, so the list is reloaded from the store to redraw
  // the markers.
  connect(page_, &DayPage::LinkMarkerClicked, this, [this](int row) {
    const DayRow& linked = editing_->list.row(row);
    ShowItemLinks(context_, this, kViewCalendar, linked.item_id, linked.offset);
    editing_->list.Reload(core_->module.store());
    page_->update();
  });
  connect(page_, &DayPage::CornerClicked, this, &CalendarView::Turn);
  connect(page_, &DayPage::PageSizeChanged, this, [this](int rows) {
    editing_->list.set_page_size(rows);
    page_->update();
  });
  for (OverviewPage* overview : {week_page_, month_page_}) {
    connect(overview, &OverviewPage::DayClicked, this, &CalendarView::OpenDay);
    connect(overview, &OverviewPage::StepRequested, this, &CalendarView::StepOverview);
  }
  // Programmatic row changes are made with this list's signals blocked, so only a user's choice
  // reaches kCmdStartTimeChosen.
  connect(times_, &QListWidget::currentRowChanged, this,
          [this] { HandleCommand(kCmdStartTimeChosen, 0); });
  // The limit is applied first, so TextChanged hands the editor the text after any cut.
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
    KeepEditorLimit();
    HandleCommand(kCmdTextChanged, 0);
  });
  connect(start_time_, &TimeField::timeChanged, this, [this] { StartTimeTyped(); });
  // A typed end time goes straight to the editor; the end field is not redrawn because it already
  // shows the typed value.
  connect(end_time_, &TimeField::timeChanged, this, [this](QTime time) {
    editing_->editor.SetEnd(From24Hour(time.hour(), time.minute()));
    ShowStates();
  });
  connect(suggestions_, &QPushButton::clicked, this, [this] { HandleCommand(kCmdSuggestions, 0); });
  // Each button only issues a command number, so HandleCommand's mode routing also decides what
  // buttons do on the overview pages.
  const std::pair<QAbstractButton*, int> commands[] = {{recurring_, kCmdRecurringToggle},
                                                       {alarm_, kCmdAlarmToggle},
                                                       {call_, kCmdCallToggle},
                                                       {ok_, kCmdStore},
                                                       {delete_, kCmdDeleteAppointment},
                                                       {reset_, kCmdReset},
                                                       {graph_, kCmdGraph},
                                                       {day_button_, kCmdDayPage},
                                                       {week_button_, kCmdWeekPage},
                                                       {month_button_, kCmdMonthPage}};
  for (const auto& [button, command] : commands) {
    connect(button, &QAbstractButton::clicked, this,
            [this, command = command] { HandleCommand(command, 0); });
  }
}

// ---------------------------------------------------------------------------
// Commands

ShortcutTable CalendarView::ExtraShortcuts() const {
  return {{QKeyCombination(Qt::Key_F4), kCmdSuggestions}};
}

// kCmdAlarmsCleared is checked before the mode routing because the alarm markers must be redrawn
// on whichever page is shown. In day mode this means a full Reload; on the overview pages a
// repaint of both pages is enough.
void CalendarView::HandleCommand(int command, int param) {
  if (command == kCmdAlarmsCleared) {
    // The alarms' markers go.
    if (mode_ == kDayMode) return Reload();
    week_page_->update();
    month_page_->update();
    return;
  }
  if (mode_ != kDayMode) return HandleOverviewCommand(command, param);
  switch (command) {
    case kCmdRecurringToggle:
      return RecurringToggle();
    case kCmdAlarmToggle:
      return AlarmToggle();
    case kCmdStartTimeChosen:
      return StartTimeChosen();
    case kCmdTextChanged:
      return TextChanged();
    case kCmdReset:
      return Reset();
    case kCmdStore:
      return Store();
    case kCmdDeleteAppointment:
      return Delete(param);
    case kCmdEnableOk:
      editing_->editor.EnableOk();
      return ShowStates();
    case kCmdCallToggle:
      return CallToggle();
    case kCmdForward12:
      // These three commands are passed on to the frame under other command numbers, with the
      // parameter unchanged.
      return context_.frame.SendCommand(5, param);
    case kCmdForward13:
      return context_.frame.SendCommand(4, param);
    case kCmdForward14:
      return context_.frame.SendCommand(3, param);
    case kCmdCopyText:
      return Copy();
    case kCmdPasteText:
      editor_->paste();
      return;
    case kCmdSuggestions:
      return Suggestions();
    case kCmdRowUp:
      return MoveSelection(-1);
    case kCmdRowDown:
      return MoveSelection(1);
    case kCmdPageBack:
      return Turn(false);
    case kCmdPageOn:
      return Turn(true);
    case kCmdViewRefresh:
      // The view's own announcement to the other views comes back here.
      if (!telling_views_) Reload();
      return;
    case kCmdNextControl:
      focusNextChild();
      return;
    case kCmdPreviousControl:
      focusPreviousChild();
      return;
    // Already on the day page, so there is nothing to switch.
    case kCmdDayPage:
      return;
    case kCmdWeekPage:
      return ShowMode(kWeekMode);
    case kCmdMonthPage:
      return ShowMode(kMonthMode);
    case kCmdGraph:
      return Graph();
    case kCmdViewSearch:
      // The search comes with its own work; until then the command only
      // beeps.
      context_.host.Beep();
      return;
    default:
      return;
  }
}

// The rule dialog opens with its on/off choice set to the opposite of the current rule. A result
// of 1 sets the rule, and any other result lets the editor undo the toggle. The states are redrawn
// either way so the toggle matches the draft.
void CalendarView::RecurringToggle() {
  AppointmentEditor& editor = editing_->editor;
  if (editor.RecurrenceRefused()) return;
  RecurrenceRule rule = editor.draft().rule;
  if (EditRule(this, context_.host, context_.national, !rule.recurring(), &rule,
               editing_->list.date()) == 1) {
    editor.SetRule(rule);
  } else {
    editor.RuleCancelled();
  }
  ShowStates();
}

// Turning the alarm off needs no question. When the alarm question is cancelled, the method
// returns early and the states are not redrawn.
void CalendarView::AlarmToggle() {
  AppointmentEditor& editor = editing_->editor;
  if (editor.alarm_on()) {
    editor.ClearAlarm();
  } else {
    int sound = kNoAlarm;
    int lead = 0;
    if (!AskAlarm(this, context_.host, &core_->workspace.settings(), &sound, &lead)) return;
    editor.SetAlarm(sound, lead);
  }
  ShowStates();
}

// When the editor refuses the chosen row, the fields keep showing the old start.
void CalendarView::StartTimeChosen() {
  AppointmentEditor& editor = editing_->editor;
  if (!editor.ChooseStartTime(times_->currentRow())) return;
  ShowStartTime();
  ShowEndTime();
  ShowStates();
}

// The end field is redrawn as well, because its minimum follows the start and the editor may move
// the end.
void CalendarView::StartTimeTyped() {
  const QTime slot = start_time_->time();
  editing_->editor.TypeStartTime(From24Hour(slot.hour(), slot.minute()));
  ShowStartTime();
  ShowEndTime();
  ShowStates();
}

void CalendarView::TextChanged() {
  editing_->editor.SetText(editor_->toPlainText().toStdString());
  ShowStates();
}

void CalendarView::Reset() {
  editing_->editor.Reset();
  ShowReset();
}

// The editor gets the field's current text before storing. Only a finished store clears the editor
// and tells the other views.
void CalendarView::Store() {
  TakeText();
  if (editing_->editor.Ok().done) AfterEdit();
}

void CalendarView::Delete(int param) {
  // A delete command whose parameter is its own number comes from the speed
  // bar's bin, whose lid is open already, and does not ask.
  const bool from_bin = param == kCmdDeleteAppointment;
  // Only a delete that did not come from the bin asks for confirmation.
  const bool done = editing_->editor.Delete(!from_bin).done;
  if (done) {
    // A delete that did not come from the bin opens the lid itself before the throw. A failed
    // delete from the bin closes the lid again.
    if (!from_bin) context_.frame.LidAnimation(true);
    context_.frame.ThrowAnimation();
    AfterEdit();
  } else if (from_bin) {
    context_.frame.LidAnimation(false);
  }
}

// telling_views_ marks the broadcast as the view's own, so the kCmdViewRefresh echo that arrives
// during the Broadcast call does not reload the day a second time.
void CalendarView::AfterEdit() {
  ShowReset();
  telling_views_ = true;
  context_.frame.Broadcast(kCmdViewRefresh);
  telling_views_ = false;
}

void CalendarView::CallToggle() {
  TakeText();
  const bool add = !editing_->editor.call_on();
  const std::string changed = editing_->editor.CallToggledText();
  // setPlainText is not signal-blocked, so textChanged runs TextChanged, which passes the new text
  // to the editor and redraws the call toggle.
  editor_->setPlainText(QString::fromStdString(changed));  // the call toggle follows the text
  QTextCursor cursor = editor_->textCursor();
  // After the prefix is added, the cursor goes just past it; after the prefix is removed, the
  // cursor goes to the start.
  cursor.setPosition(add ? static_cast<int>(Text(kStrCallPrefix).size()) : 0);
  editor_->setTextCursor(cursor);
  editor_->setFocus();
}

// A selection is copied as usual. With no selection the whole text is copied, and an empty editor
// leaves the clipboard untouched.
void CalendarView::Copy() {
  if (editor_->textCursor().hasSelection()) {
    editor_->copy();
  } else if (!editor_->toPlainText().isEmpty()) {
    QGuiApplication::clipboard()->setText(editor_->toPlainText());
  }
}

void CalendarView::Suggestions() {
  std::string chosen;
  if (!AskSuggestion(this, editing_->editor.Suggestions(), &chosen)) return;
  // The chosen text is inserted at the cursor, not in place of the whole text.
  editor_->insertPlainText(QString::fromStdString(chosen));
  editor_->setFocus();
}

void CalendarView::MoveSelection(int step) {
  if (editing_->editor.MoveSelection(step)) ShowSelected();
}

// The result says whether anything moved. A move to another day also sets the module's date and
// clears the editor; a move within the day only repaints the page.
void CalendarView::Turn(bool forward) {
  const DayAppointmentList::Turn turn = editing_->editor.Turn(forward);
  if (turn == DayAppointmentList::Turn::kNothing) return;
  if (turn == DayAppointmentList::Turn::kDay) {
    // The other dated views and the speed bar follow the Calendar's date.
    core_->module.date() = editing_->list.date();
    ShowReset();
  }
  page_->update();
}

// The start times are rebuilt first, because working hours changed in the options alter the list
// the day is shown against.
void CalendarView::Reload() {
  RebuildStartTimes();
  editing_->editor.ShowDay(core_->module.date());
  ShowReset();
}

// ---------------------------------------------------------------------------
// The week and month pages

void CalendarView::ShowMode(int mode) {
  if (mode == mode_) {
    if (mode != kDayMode) RebuildOverview();
    return;
  }
  mode_ = mode;
  day_button_->SetOn(mode == kDayMode);
  week_button_->SetOn(mode == kWeekMode);
  month_button_->SetOn(mode == kMonthMode);
  day_controls_->setVisible(mode == kDayMode);
  // Without the editor the side panel keeps only the page buttons' width.
  if (auto* side = findChild<QWidget*>("editor_panel")) {
    // On an overview page the panel narrows to the width the page-button row asks for, plus a
    // margin.
    side->setFixedWidth(mode == kDayMode ? kEditorPanelWidth
                                         : side->layout()->itemAt(0)->sizeHint().width() + 24);
  }
  if (mode == kDayMode) {
    pages_->setCurrentWidget(page_);
    Reload();
    return;
  }
  pages_->setCurrentWidget(mode == kWeekMode ? week_page_ : month_page_);
  HandleOverviewCommand(kCmdRebuildPage, 0);
}

// On the overview pages kCmdViewRefresh returns the view to the day page rather than reloading;
// the test expects this for a date changed elsewhere.
void CalendarView::HandleOverviewCommand(int command, int param) {
  switch (command) {
    case kCmdRebuildPage:
      return RebuildOverview();
    case kCmdNextPage:
    case kCmdPageOn:
      return StepOverview(true);
    case kCmdPreviousPage:
    case kCmdPageBack:
      return StepOverview(false);
    case kCmdViewRefresh:
    case kCmdDayPage:
      return ShowMode(kDayMode);
    case kCmdWeekPage:
      return ShowMode(kWeekMode);
    case kCmdMonthPage:
      return ShowMode(kMonthMode);
    case kCmdSuggestions:
      return context_.host.Inform(kStrSuggestionsDayPageOnly);
    case kCmdNextControl:
      focusNextChild();
      return;
    case kCmdPreviousControl:
      focusPreviousChild();
      return;
    default:
      (void)param;
      return;
  }
}

void CalendarView::RebuildOverview() {
  const Date& shown = core_->module.date();
  if (mode_ == kWeekMode) {
    // The week page always starts on the Monday of the shown date's week: for Sunday 9 June 1996
    // that is 3 June.
    week_page_->ShowWeek(WeekStart(shown));
  } else {
    month_page_->ShowMonth(shown);
  }
}

// A week step that has no week to go to beeps and changes nothing. Otherwise the module date moves
// too: from the week of 3 June 1996, forward shows 10 June and the date becomes 10 June. A refused
// month step, such as going back from January 1994 in the test, beeps and keeps the month.
void CalendarView::StepOverview(bool forward) {
  Date& shown = core_->module.date();
  if (mode_ == kWeekMode) {
    std::optional<Date> monday = StepWeek(week_page_->first(), forward);
    if (!monday) return context_.host.Beep();
    week_page_->ShowWeek(*monday);
    // The Calendar's date becomes the week's Monday (its first day in the
    // calendar, for the calendar's first week).
    shown = FirstDayInCalendar(*monday).value_or(shown);
    return;
  }
  Date month = month_page_->first();
  if ((forward ? NextMonth(&month) : PrevMonth(&month)) < 0) return context_.host.Beep();
  month_page_->ShowMonth(month);
  // The month's first day, as set by NextMonth or PrevMonth, becomes the Calendar's date.
  shown = month;
}

// The date is set before the switch, because ShowMode's Reload shows the module's date.
void CalendarView::OpenDay(const Date& date) {
  core_->module.date() = date;
  ShowMode(kDayMode);
}

void CalendarView::Graph() {
  // The working hours are read at each click, so changes made in the options apply without
  // reopening the view.
  const WorkingHours hours = core_->options.ReadWorkingHours();
  FreeTimeDialog dialog(core_->store, context_.host, context_.national, core_->module.date(),
                        hours.from, hours.to, this);
  dialog.exec();
}

// ---------------------------------------------------------------------------
// Drawing the editor

void CalendarView::SelectRow(int row) {
  // While a link is being built a click chooses the appointment as an element.
  if (LinkingState(context_) != 0) {
    const DayRow& clicked = editing_->list.row(row);
    if (clicked.blank()) return;
    if (clicked.recurring()) {
      context_.host.Inform(kStrRecurringNotLinkable);
      return;
    }
    (void)TakeClickWhileLinking(context_, kViewCalendar, clicked.item_id, clicked.offset);
    return;
  }
  if (editing_->editor.SelectRow(row)) ShowSelected();
}

void CalendarView::RebuildStartTimes() {
  editing_->editor.RebuildStartTimes();
  ShowStartTimes();
}

void CalendarView::ShowStartTimes() {
  // Blocked so that clearing and refilling the list does not fire kCmdStartTimeChosen with passing
  // rows.
  const QSignalBlocker block(times_);
  times_->clear();
  for (const TimeEntry& entry : editing_->editor.start_times())
    times_->addItem(QString::fromStdString(entry.text));
}

void CalendarView::ShowReset() {
  {
    // Blocked so that clearing the field does not send an empty text to the editor's draft.
    const QSignalBlocker block(editor_);
    editor_->clear();
  }
  ShowStates();
  ShowStartTime();
  ShowEndTime();
  page_->update();
}

void CalendarView::ShowSelected() {
  const AppointmentEditor& editor = editing_->editor;
  {
    const QSignalBlocker block(editor_);
    editor_->setPlainText(QString::fromStdString(editor.draft().text));
  }
  ShowStates();
  ShowStartTime();
  ShowEndTime();
  page_->update();
}

void CalendarView::ShowStates() {
  const AppointmentEditor& editor = editing_->editor;
  ok_->setEnabled(editor.ok_enabled());
  delete_->setEnabled(editor.delete_enabled());
  recurring_->SetOn(editor.recurring_on());
  alarm_->SetOn(editor.alarm_on());
  call_->SetOn(editor.call_on());
}

void CalendarView::ShowStartTime() {
  const AppointmentEditor& editor = editing_->editor;
  const TimeOfDay& start = editor.draft().start;
  {
    const QSignalBlocker block(times_);
    // When start_index names no row, currentItem is null and the list does not scroll.
    times_->setCurrentRow(editor.start_index());
  }
  if (times_->currentItem() != nullptr)
    times_->scrollToItem(times_->currentItem(), QAbstractItemView::PositionAtCenter);
  {
    const QSignalBlocker block(start_time_);
    start_time_->setTime(QtTimeOf(start));
  }
  // The clock shows what the fields show, from the first moment on.
  clock_->SetTime(start.hour, start.minute);
}

void CalendarView::ShowEndTime() {
  const AppointmentDraft& draft = editing_->editor.draft();
  const QSignalBlocker block(end_time_);
  // The minimum is set before the value, so the end field's lower bound is always the current
  // start.
  end_time_->setMinimumTime(QtTimeOf(draft.start));
  end_time_->setTime(QtTimeOf(draft.end));
}

void CalendarView::TakeText() { editing_->editor.TakeText(editor_->toPlainText().toStdString()); }

// The limit counts UTF-8 bytes, not characters, so text with many non-ASCII letters is cut sooner.
// The cut runs with signals blocked so it does not call itself. The caller then passes the
// shortened text on through kCmdTextChanged.
void CalendarView::KeepEditorLimit() {
  const QString text = editor_->toPlainText();
  constexpr int kLimit = static_cast<int>(kMaxAppointmentText);
  if (text.toUtf8().size() <= kLimit) return;
  const QSignalBlocker block(editor_);
  editor_->setPlainText(CutToUtf8Bytes(text, kLimit));
  editor_->moveCursor(QTextCursor::End);
  context_.host.Beep();
}

// The Calendar window refuses to close; the user only gets a message.
void CalendarView::closeEvent(QCloseEvent* event) {
  event->ignore();
  context_.host.Inform(kStrCalendarCloses);
}

}  // namespace tarvok
