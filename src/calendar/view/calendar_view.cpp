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
#include <QTimeEdit>
#include <QVBoxLayout>

#include "calendar/appointment_store.h"
#include "calendar/appointment_text.h"
#include "calendar/calendar_module.h"
#include "calendar/calendar_options.h"
#include "calendar/calendar_service.h"
#include "calendar/day_appointment_list.h"
#include "calendar/view/alarm_dialog.h"
#include "calendar/view/analogue_clock.h"
#include "calendar/view/calendar_view_ids.h"
#include "calendar/view/conflict_dialog.h"
#include "calendar/view/day_page.h"
#include "calendar/view/recurring_dialog.h"
#include "calendar/view/series_scope_dialog.h"
#include "calendar/view/suggestions_dialog.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "common/view/toggle_button.h"
#include "common/view/utf8_limit.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

QTime QtTimeOf(const TimeOfDay& time) { return QTime(To24Hour(time) % 24, time.minute); }

}  // namespace

// The view's state over the workspace's Calendar module, which answers
// clashes through this view's dialog while the view is open.
struct CalendarView::Core {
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
  ~Core() { module.set_chooser(nullptr); }

  EditContext Context() {
    service.set_sound_on(workspace.settings().SoundOn());
    // A link being built refuses every edit; the link builder is not part of
    // the organizer yet, so no link is ever being built.
    return EditContext{list.date(), false};
  }

  Workspace& workspace;
  CalendarModule& module;
  AppointmentStore& store;
  CalendarOptions& options;
  QtConflictChooser chooser;
  CalendarService& service;
  DayAppointmentList list;
  AppointmentDraft draft;
  std::optional<StoredAppointment> selected;  // the selected row's appointment
  std::vector<TimeEntry> start_times;
};

CalendarView::CalendarView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewCalendar, parent), context_(context) {
  setObjectName(kCalendarClassName);
  setWindowTitle(Text(kStrTitleCalendar));
  core_ = std::make_unique<Core>(*context_.workspace, this, context_.national);
  BuildControls();
  Connect();
  RebuildStartTimes();
  core_->list.Load(core_->store, core_->module.date());
  core_->list.set_page_size(page_->Layout().page_size);
  Reset();
  // The frame and the speed bar follow the shown date.
  context_.frame.PostCommand(kCmdViewRefresh);
}

CalendarView::~CalendarView() = default;

const DayAppointmentList& CalendarView::list() const { return core_->list; }
const AppointmentDraft& CalendarView::draft() const { return core_->draft; }

// ---------------------------------------------------------------------------
// Building

void CalendarView::BuildControls() {
  page_ = new DayPage(core_->list, context_.national, this);

  day_button_ = new ToggleButton(kCmdDayPage, ":/icons/page_day_up.svg",
                                 ":/icons/page_day_down.svg", tr("Day"), this);
  week_button_ = new ToggleButton(kCmdWeekPage, ":/icons/page_week_up.svg",
                                  ":/icons/page_week_down.svg", tr("Week"), this);
  month_button_ = new ToggleButton(kCmdMonthPage, ":/icons/page_month_up.svg",
                                   ":/icons/page_month_down.svg", tr("Month"), this);
  day_button_->SetOn(true);
  // The week and month pages come with their own work.
  week_button_->setEnabled(false);
  month_button_->setEnabled(false);

  clock_ = new AnalogueClock(this);
  clock_->setFixedSize(132, 132);

  times_ = new QListWidget(this);
  SetControlId(times_, kCtlStartTimeList);
  times_->setFixedWidth(fontMetrics().horizontalAdvance("00:00pm") + 44);
  times_->setMinimumHeight(132);

  end_time_ = new QTimeEdit(this);
  end_time_->setObjectName("end_time");
  end_time_->setDisplayFormat(context_.national.clock_style == ClockStyle::k12Hour ? "hh:mm ap"
                                                                                   : "HH:mm");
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

  ok_ = NumberedButton(Text(kStrOkButton), kCmdStore, this);
  delete_ = NumberedButton(Text(kStrDeleteButton), kCmdDeleteAppointment, this);
  reset_ = NumberedButton(Text(kStrResetButton), kCmdReset, this);
  graph_ = NumberedButton(Text(kStrGraphButton), kCmdGraph, this);
  // The free-time overview comes with the week and month pages.
  graph_->setEnabled(false);

  // The right-hand column: page buttons, clock and times, editor, buttons.
  auto* page_buttons = new QHBoxLayout;
  page_buttons->setSpacing(2);
  page_buttons->addWidget(day_button_);
  page_buttons->addWidget(week_button_);
  page_buttons->addWidget(month_button_);
  page_buttons->addStretch();

  auto* start_label = new QLabel(tr("&Starts:"), this);
  start_label->setBuddy(times_);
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

  auto* buttons = new QGridLayout;
  buttons->addWidget(ok_, 0, 0);
  buttons->addWidget(delete_, 0, 1);
  buttons->addWidget(reset_, 1, 0);
  buttons->addWidget(graph_, 1, 1);

  auto* side = new QVBoxLayout;
  side->addLayout(page_buttons);
  side->addSpacing(4);
  side->addLayout(time_row, 2);
  side->addSpacing(6);
  side->addWidget(editor_, 1);
  side->addLayout(toggles);
  side->addLayout(buttons);

  auto* side_panel = new QWidget(this);
  side_panel->setObjectName("editor_panel");
  side_panel->setLayout(side);
  side_panel->setFixedWidth(340);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 10, 10);
  layout->addWidget(page_, 1);
  layout->addWidget(side_panel);
}

void CalendarView::Connect() {
  connect(page_, &DayPage::RowClicked, this, &CalendarView::SelectRow);
  connect(page_, &DayPage::CornerClicked, this, &CalendarView::Turn);
  connect(page_, &DayPage::PageSizeChanged, this, [this](int rows) {
    core_->list.set_page_size(rows);
    page_->update();
  });
  connect(times_, &QListWidget::currentRowChanged, this,
          [this] { HandleCommand(kCmdStartTimeChosen, 0); });
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
    KeepEditorLimit();
    HandleCommand(kCmdTextChanged, 0);
  });
  connect(end_time_, &QTimeEdit::timeChanged, this, [this](QTime time) {
    core_->draft.end = From24Hour(time.hour(), time.minute());
    EnableOkWithText();
  });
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

void CalendarView::HandleCommand(int command, int param) {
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
      ok_->setEnabled(true);
      return;
    case kCmdCallToggle:
      return CallToggle();
    case kCmdForward12:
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
    case kCmdDayPage:
      return;
    case kCmdGraph:
    case kCmdWeekPage:
    case kCmdMonthPage:
    case kCmdViewSearch:
      // The free-time overview, the week and month pages and the search come
      // with their own work; until then the commands only beep.
      context_.host.Beep();
      return;
    default:
      return;
  }
}

void CalendarView::RecurringToggle() {
  Core& core = *core_;
  const bool row_had_rule = core.selected && core.selected->record.recurring();
  // A linked single appointment cannot become a series (1044).
  if (core.selected && !row_had_rule &&
      core.service.RefuseRecurrenceIfLinked(core.selected->record))
    return;
  RecurrenceRule rule = core.draft.rule;
  if (EditRule(this, context_.host, context_.national, !rule.recurring(), &rule,
               core.list.date()) == 1) {
    core.draft.rule = rule;
    recurring_->SetOn(true);
  } else if (!row_had_rule) {
    core.draft.rule = RecurrenceRule::Cleared();
    recurring_->SetOn(false);
  }
  EnableOkWithText();
}

void CalendarView::AlarmToggle() {
  AppointmentDraft& draft = core_->draft;
  if (alarm_->on()) {
    draft.alarm_sound = kNoAlarm;
    draft.alarm_lead = 0;
    alarm_->SetOn(false);
  } else {
    int sound = kNoAlarm;
    int lead = 0;
    if (!AskAlarm(this, context_.host, &core_->workspace.settings(), &sound, &lead)) return;
    draft.alarm_sound = sound;
    draft.alarm_lead = lead;
    alarm_->SetOn(true);
  }
  EnableOkWithText();
}

void CalendarView::StartTimeChosen() {
  const int index = times_->currentRow();
  if (index < 0 || index >= static_cast<int>(core_->start_times.size())) return;
  // The entry's own time: the text of a 12-hour clock ("01:00pm") read back at
  // its colon would give the wrong half of the day.
  const TimeOfDay start = core_->start_times[index].time;
  core_->draft.start = core_->draft.end = start;
  clock_->SetTime(start.hour, start.minute);
  ShowEndTime();
  EnableOkWithText();
}

void CalendarView::TextChanged() {
  const std::string text = editor_->toPlainText().toStdString();
  ok_->setEnabled(!text.empty());
  call_->SetOn(IsCallText(text));
}

void CalendarView::Reset() {
  Core& core = *core_;
  core.list.ClearSelection();
  core.selected.reset();
  core.draft = AppointmentDraft{};
  core.draft.start = core.draft.end = From24Hour(core.options.ReadWorkingHours().from, 0);
  is_new_ = true;
  ok_->setEnabled(false);
  delete_->setEnabled(false);
  {
    const QSignalBlocker block(editor_);
    editor_->clear();
  }
  recurring_->SetOn(false);
  alarm_->SetOn(false);
  call_->SetOn(false);
  clock_->SetTime(0, 0);
  {
    const QSignalBlocker block(times_);
    times_->setCurrentRow(times_->count() > 0 ? 0 : -1);
  }
  if (times_->currentItem() != nullptr) times_->scrollToItem(times_->currentItem());
  ShowEndTime();
  page_->update();
}

void CalendarView::Store() {
  if (!ok_->isEnabled()) {
    context_.host.Beep();
    return;
  }
  Core& core = *core_;
  core.draft.text = editor_->toPlainText().toStdString();
  const EditContext edit = core.Context();
  EditOutcome outcome;
  if (is_new_ || !core.selected) {
    outcome = core.service.StoreNew(edit, core.draft);
  } else {
    SeriesScope scope = SeriesScope::kJustThisOne;
    if (CalendarService::NeedsChangeScope(core.selected->record, core.draft)) {
      scope = static_cast<SeriesScope>(AskChangeScope(this));
      if (scope == SeriesScope::kCancel) return;
    }
    outcome = core.service.Change(edit, *core.selected, core.draft, scope);
  }
  if (outcome.done) AfterEdit(outcome);
}

void CalendarView::Delete(int param) {
  Core& core = *core_;
  if (!delete_->isEnabled() || !core.selected) {
    context_.host.Beep();
    return;
  }
  const EditContext edit = core.Context();
  EditOutcome outcome;
  if (core.selected->record.recurring()) {
    const auto scope = static_cast<SeriesScope>(AskDeleteScope(this));
    if (scope == SeriesScope::kCancel) return;
    outcome = core.service.Delete(edit, *core.selected, true, scope);
  } else {
    // A delete command whose parameter is its own number does not ask.
    outcome = core.service.Delete(edit, *core.selected, param != kCmdDeleteAppointment);
  }
  if (outcome.done) AfterEdit(outcome);
}

void CalendarView::AfterEdit(const EditOutcome& outcome) {
  Core& core = *core_;
  core.list.Reload(core.store);
  if (outcome.stored > 0) {
    const int row = core.list.RowOf(outcome.time);
    if (row >= 0) core.list.ScrollToRow(row);
  }
  Reset();
  telling_views_ = true;
  context_.frame.Broadcast(kCmdViewRefresh);
  telling_views_ = false;
}

void CalendarView::CallToggle() {
  const std::string text = editor_->toPlainText().toStdString();
  const bool add = !call_->on();
  const std::string changed = add ? WithCallPrefix(text) : WithoutCallPrefix(text);
  editor_->setPlainText(QString::fromStdString(changed));  // the call toggle follows the text
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(add ? static_cast<int>(Text(kStrCallPrefix).size()) : 0);
  editor_->setTextCursor(cursor);
  editor_->setFocus();
}

void CalendarView::Copy() {
  if (editor_->textCursor().hasSelection()) {
    editor_->copy();
  } else if (!editor_->toPlainText().isEmpty()) {
    QGuiApplication::clipboard()->setText(editor_->toPlainText());
  }
}

void CalendarView::Suggestions() {
  std::string chosen;
  if (!AskSuggestion(this, core_->options.Suggestions(), &chosen)) return;
  editor_->insertPlainText(QString::fromStdString(chosen));
  editor_->setFocus();
}

void CalendarView::MoveSelection(int step) {
  const DayAppointmentList& list = core_->list;
  if (list.count() == 0) return;
  int row = list.selected();
  if (row < 0) {
    row = step > 0 ? list.first_visible() : list.last_visible();
  } else {
    row += step;
  }
  if (row < 0 || row >= list.count()) return;
  if (row < list.first_visible() || row > list.last_visible()) core_->list.ScrollToRow(row);
  SelectRow(row);
}

void CalendarView::Turn(bool forward) {
  Core& core = *core_;
  const DayAppointmentList::Turn turn =
      forward ? core.list.TurnForward(core.store) : core.list.TurnBack(core.store);
  if (turn == DayAppointmentList::Turn::kNothing) return;
  if (turn == DayAppointmentList::Turn::kDay) {
    // The other dated views and the speed bar follow the Calendar's date.
    core.module.date() = core.list.date();
    Reset();
  }
  page_->update();
}

void CalendarView::Reload() {
  Core& core = *core_;
  RebuildStartTimes();
  const Date date = core.module.date();
  if (date == core.list.date()) {
    core.list.Reload(core.store);
  } else {
    core.list.Load(core.store, date);
  }
  Reset();
}

// ---------------------------------------------------------------------------
// The editor

void CalendarView::SelectRow(int row) {
  Core& core = *core_;
  if (!core.list.Select(row)) return;
  const DayRow& day_row = core.list.row(row);
  // The row keeps only the first 99 bytes of the text; the editor gets the
  // whole text, or a change would cut it.
  std::optional<StoredAppointment> appointment = core.store.FindAt(core.list.date(), day_row.start);
  if (!appointment) appointment = core.list.Appointment(row);
  core.selected = appointment;
  core.draft = AppointmentDraft::Of(*appointment);
  is_new_ = false;
  {
    const QSignalBlocker block(editor_);
    editor_->setPlainText(QString::fromStdString(appointment->text));
  }
  ok_->setEnabled(false);
  delete_->setEnabled(true);
  alarm_->SetOn(appointment->record.has_alarm());
  recurring_->SetOn(appointment->record.recurring());
  call_->SetOn(IsCallText(appointment->text));
  {
    const QSignalBlocker block(times_);
    times_->setCurrentRow(StartTimeIndex(core.start_times, core.draft.start));
  }
  if (times_->currentItem() != nullptr)
    times_->scrollToItem(times_->currentItem(), QAbstractItemView::PositionAtCenter);
  clock_->SetTime(core.draft.start.hour, core.draft.start.minute);
  ShowEndTime();
  page_->update();
}

void CalendarView::RebuildStartTimes() {
  core_->start_times =
      StartTimeList(core_->options.ReadWorkingHours(), context_.national.clock_style);
  const QSignalBlocker block(times_);
  times_->clear();
  for (const TimeEntry& entry : core_->start_times)
    times_->addItem(QString::fromStdString(entry.text));
}

void CalendarView::ShowEndTime() {
  const QSignalBlocker block(end_time_);
  end_time_->setMinimumTime(QtTimeOf(core_->draft.start));
  end_time_->setTime(QtTimeOf(core_->draft.end));
}

void CalendarView::EnableOkWithText() {
  if (!editor_->toPlainText().isEmpty()) ok_->setEnabled(true);
}

void CalendarView::KeepEditorLimit() {
  const QString text = editor_->toPlainText();
  constexpr int kLimit = static_cast<int>(kMaxAppointmentText);
  if (text.toUtf8().size() <= kLimit) return;
  const QSignalBlocker block(editor_);
  editor_->setPlainText(CutToUtf8Bytes(text, kLimit));
  editor_->moveCursor(QTextCursor::End);
  context_.host.Beep();
}

void CalendarView::closeEvent(QCloseEvent* event) {
  event->ignore();
  context_.host.Inform(kStrCalendarCloses);
}

}  // namespace tarvok
