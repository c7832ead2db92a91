/*
 * Builds and drives the To Do view: a paged list of the activities for the shown day or month,
 * above an editor for one activity. ShowList reads a page from the module's store and copies each
 * row into item roles, which RowDelegate paints. The editing state lives in a TaskEditor, and
 * ShowEditor copies its draft back into the controls after each change. Buttons, text edits and
 * frame commands all end in HandleCommand. The showing_ flag is raised while the code itself
 * changes the list or the controls, so that the selection signal does not treat those changes as
 * clicks.
 */
#include "todo/view/todo_view.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/date_picker.h"
#include "common/view/focus_cycle.h"
#include "dates/date.h"
#include "dates/date_text.h"
#include "shell/view/frame_commands.h"
#include "shell/view/item_linking.h"
#include "shell/view/view_kind.h"
#include "todo/task_editor.h"
#include "todo/todo_module.h"
#include "todo/view/task_row_lines.h"
#include "todo/view/todo_dialogs.h"
#include "todo/view/todo_view_ids.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// What a row of the list holds besides its index.
enum Role {
  kSpanRole = Qt::UserRole,  // the first line
  kTextRole,
  // The record's priority. PaintBadge draws kCompletedPriority and above as a tick.
  kPriorityRole,
  kBarRole,    // palette index of the bar, -1 for white
  kEmptyRole,  // the text of an empty list
};

// The badge's size in logical pixels, used in the rows and on the priority buttons.
constexpr int kBadgeSize = 24;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The priority picture: a round badge with the figure, warmer for the more
// urgent priorities; a tick for a completed activity.
void PaintBadge(QPainter* painter, const QRect& r, int priority) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  QColor fill;
  // A priority at or above kCompletedPriority marks a finished activity, which gets a grey badge.
  if (priority >= kCompletedPriority) {
    fill = QColor(150, 150, 150);
  } else {
    // 1 red, through orange and yellow-green, to 9 blue.
    const int hue = 0 + (priority - 1) * 26;
    // Priority 5 gives hue 104. Saturation and value stay fixed, so only the hue tells the
    // priorities apart.
    fill = QColor::fromHsv(hue, 200, 215);
  }
  painter->setPen(QPen(fill.darker(140), 1));
  painter->setBrush(fill);
  // Inset by one pixel, so the antialiased outline is not clipped at the rectangle's edge.
  painter->drawEllipse(QRectF(r).adjusted(1, 1, -1, -1));
  QFont font = painter->font();
  font.setBold(true);
  // The figure takes three fifths of the badge height: 14 pixels on a 24-pixel badge.
  font.setPixelSize(r.height() * 3 / 5);
  painter->setFont(font);
  painter->setPen(Qt::white);
  painter->drawText(
      r, Qt::AlignCenter,
      priority >= kCompletedPriority ? QStringLiteral("\u2713") : QString::number(priority));
  painter->restore();
}

QIcon PriorityIcon(int priority) {
  // Drawn at twice the size with a device pixel ratio of 2. The icon keeps 24 logical pixels but
  // stays sharp on high-density screens, and PaintBadge still works in logical coordinates.
  QPixmap pixmap(kBadgeSize * 2, kBadgeSize * 2);
  pixmap.setDevicePixelRatio(2);
  // Transparent, so only the round badge shows on the button.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  PaintBadge(&painter, QRect(0, 0, kBadgeSize, kBadgeSize), priority);
  return QIcon(pixmap);
}

// Draws a row in two lines: the priority picture, the span (or completion)
// line on its colour bar, struck through for a completed activity, and the
// text under it.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    // The placeholder row of an empty page carries only kEmptyRole. It is drawn as centred italic
    // text and nothing else.
    const QString empty = index.data(kEmptyRole).toString();
    if (!empty.isEmpty()) {
      QFont font = option.font;
      font.setItalic(true);
      painter->setFont(font);
      painter->setPen(option.palette.color(QPalette::PlaceholderText));
      painter->drawText(option.rect, Qt::AlignCenter, empty);
      painter->restore();
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    // The delegate draws every part of the row, so it paints the selection itself.
    if (selected) painter->fillRect(option.rect, option.palette.highlight());
    // Leaves 6 pixels of margin left and right, and 3 above and below.
    const QRect r = option.rect.adjusted(6, 3, -6, -3);
    const QFontMetrics metrics(option.font);
    // Each of the row's two lines is one font height plus 2 pixels.
    const int line = metrics.height() + 2;
    // The badge is centred vertically: a row 40 pixels high puts it 8 pixels below r's top.
    PaintBadge(painter,
               QRect(r.left(), r.top() + (r.height() - kBadgeSize) / 2, kBadgeSize, kBadgeSize),
               index.data(kPriorityRole).toInt());
    // The bar and the text start 8 pixels to the right of the badge.
    const int x = r.left() + kBadgeSize + 8;

    // The bar and its line.
    const int bar = index.data(kBarRole).toInt();
    const QColor bar_colour = QColor::fromRgb(PaletteRgb(bar < 0 ? 13 : bar));
    const QRect bar_rect(x, r.top(), r.right() - x, line);
    painter->fillRect(bar_rect, bar_colour);
    painter->setPen(QColor(160, 160, 160));
    painter->drawRect(bar_rect.adjusted(0, 0, -1, -1));
    // The link marker at the bar's right end.
    const QIcon marker = index.data(Qt::DecorationRole).value<QIcon>();
    // The marker fills a square one line high at the bar's right end, over the span's area.
    if (!marker.isNull()) marker.paint(painter, QRect(bar_rect.right() - line, bar_rect.top(), line, line));
    // Text is black on a completed activity's white bar and on the entries BlackTextOn names; it
    // is white on the rest.
    const bool black = bar < 0 || BlackTextOn(bar);
    painter->setPen(black ? Qt::black : Qt::white);
    const QString span = index.data(kSpanRole).toString();
    const QRect span_rect = bar_rect.adjusted(4, 0, -4, 0);
    painter->drawText(span_rect, Qt::AlignVCenter | Qt::AlignLeft, span);
    if (bar < 0) {
      // Completed: the line struck through in grey.
      const int width = metrics.horizontalAdvance(span);
      const int y = span_rect.center().y() + 1;
      painter->setPen(QPen(QColor(120, 120, 120), 1.5));
      painter->drawLine(span_rect.left(), y, span_rect.left() + width, y);
    }

    // The text.
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The text follows the palette's selected colours, so it stays readable on the highlight. Its
    // line starts 2 pixels below the bar and is inset 4 pixels from each end of the bar.
    const QRect text_rect(x + 4, r.top() + line + 2, r.right() - x - 8, line);
    // Text wider than the row ends in an ellipsis; the full text stays in the item's tool tip.
    const QString text =
        metrics.elidedText(index.data(kTextRole).toString(), Qt::ElideRight, text_rect.width());
    painter->drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetrics metrics(option.font);
    // Two lines plus 10 pixels of padding: with a 16-pixel font, 2 * 18 + 10 = 46.
    const int height = 2 * (metrics.height() + 2) + 10;
    // The empty-page row is twice as tall, so its message stands apart.
    if (!index.data(kEmptyRole).toString().isEmpty()) return {200, height * 2};
    // A row is never shorter than a badge with 4 pixels above and below.
    return {200, std::max(height, kBadgeSize + 8)};
  }
};

}  // namespace

TodoView::TodoView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewToDo, parent),
      context_(context),
      module_(*context.workspace->Find<TodoModule>()),
      editor_(std::make_unique<TaskEditor>(module_.service(), module_.store(), context.host)) {
  // The service gets the workspace's sound setting before any command can reach it.
  module_.service().set_sound_on(context.workspace->settings().SoundOn());
  BuildControls();
  Connect();
  // Opens on the day list for the module's date. Reset then starts a fresh draft on that date and
  // clears the selection.
  ShowList(TaskListMode::kDay, 0);
  Reset();
}

TodoView::~TodoView() = default;

void TodoView::BuildControls() {
  // The object name is the window class registered for the view kind.
  setObjectName(FindViewKind(kViewToDo)->window_class);
  setWindowTitle(Text(kStrTitleToDo));
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(12, 10, 12, 10);
  page->setSpacing(8);

  // The heading: the shown day or month, the page, and the list buttons.
  auto* top = new QHBoxLayout;
  previous_ = new QToolButton(this);
  previous_->setArrowType(Qt::LeftArrow);
  previous_->setToolTip(tr("Previous page, day or month"));
  next_ = new QToolButton(this);
  next_->setArrowType(Qt::RightArrow);
  next_->setToolTip(tr("Next page, day or month"));
  heading_ = new QLabel(this);
  heading_->setObjectName(kTodoHeadingName);
  QFont heading_font = heading_->font();
  // The heading is bold and 1.3 times the default size.
  heading_font.setPointSizeF(heading_font.pointSizeF() * 1.3);
  heading_font.setBold(true);
  heading_->setFont(heading_font);
  // The arrows stay where they are whatever the heading says.
  heading_->setMinimumWidth(
      QFontMetrics(heading_font).horizontalAdvance(QStringLiteral("Wednesday, 30/12/2000")));
  page_label_ = new QLabel(this);
  day_button_ = new QToolButton(this);
  day_button_->setText(tr("&Day"));
  month_button_ = new QToolButton(this);
  month_button_->setText(tr("&Month"));
  SetControlId(day_button_, kTodoDayList);
  SetControlId(month_button_, kTodoMonthList);
  // In an exclusive group only one of Day and Month is checked; ShowList sets which.
  auto* modes = new QButtonGroup(this);
  for (QToolButton* b : {day_button_, month_button_}) {
    b->setCheckable(true);
    b->setMinimumWidth(70);
    modes->addButton(b);
  }
  top->addWidget(previous_);
  top->addWidget(heading_);
  top->addWidget(next_);
  top->addSpacing(12);
  top->addWidget(page_label_);
  top->addStretch();
  top->addWidget(day_button_);
  top->addWidget(month_button_);
  page->addLayout(top);

  list_ = new QListWidget(this);
  SetControlId(list_, kTodoList);
  // RowDelegate draws each row from the roles ShowList sets.
  list_->setItemDelegate(new RowDelegate(list_));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows differ in height, since the empty-page row is taller, so uniform sizes are off.
  list_->setUniformItemSizes(false);
  list_->setMinimumHeight(200);
  page->addWidget(list_, 1);

  // The editor.
  auto* editor = new QFrame(this);
  editor->setFrameShape(QFrame::StyledPanel);
  auto* rows = new QVBoxLayout(editor);

  // The date box: two halves, start and end.
  auto* date_row = new QHBoxLayout;
  date_row->setSpacing(0);
  start_ = new QPushButton(this);
  end_ = new QPushButton(this);
  SetControlId(start_, kTodoStartDate);
  SetControlId(end_, kTodoEndDate);
  start_->setToolTip(tr("Change the start date in the Mini Calendar"));
  end_->setToolTip(tr("Change the end date in the Mini Calendar"));
  for (QPushButton* b : {start_, end_}) {
    b->setMinimumWidth(150);
    b->setAutoDefault(false);
  }
  date_row->addWidget(start_);
  date_row->addWidget(end_);
  date_row->addSpacing(12);
  text_ = new QLineEdit(this);
  SetControlId(text_, kTodoText);
  text_->setPlaceholderText(tr("What is to be done"));
  suggestions_ = new QPushButton(tr("&Suggestions..."), this);
  SetControlId(suggestions_, kTodoSuggestions);
  suggestions_->setAutoDefault(false);
  date_row->addWidget(text_, 1);
  date_row->addSpacing(6);
  date_row->addWidget(suggestions_);
  rows->addLayout(date_row);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(tr("Priority:"), this));
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  // One checkable button per priority from kLowestPriority to kHighestPriority. Each gets its
  // priority as control id and group id, and priorities_ holds it at priority - 1.
  for (int priority = kLowestPriority; priority <= kHighestPriority; ++priority) {
    auto* button = new QToolButton(this);
    SetControlId(button, priority);
    button->setCheckable(true);
    button->setIcon(PriorityIcon(priority));
    button->setIconSize(QSize(kBadgeSize, kBadgeSize));
    button->setToolTip(tr("Priority %1").arg(priority));
    button->setAutoRaise(true);
    group->addButton(button, priority);
    priorities_[priority - 1] = button;
    bottom->addWidget(button);
  }
  bottom->addStretch();
  ok_ = new QPushButton(Text(kStrOkButton), this);
  delete_ = new QPushButton(Text(kStrDeleteButton), this);
  reset_ = new QPushButton(Text(kStrResetButton), this);
  finish_ = new QPushButton(tr("&Finish"), this);
  return_ = new QPushButton(tr("Re&turn"), this);
  finish_->setToolTip(tr("Finish the activity on the shown day"));
  return_->setToolTip(tr("Return to the completed activity"));
  SetControlId(ok_, kTodoOk);
  SetControlId(delete_, kTodoDelete);
  SetControlId(reset_, kTodoReset);
  SetControlId(finish_, kTodoFinish);
  SetControlId(return_, kTodoReturn);
  ok_->setDefault(true);
  for (QPushButton* b : {ok_, delete_, reset_, finish_, return_}) bottom->addWidget(b);
  rows->addLayout(bottom);
  page->addWidget(editor);

  // These five take focus both by tab and by click.
  for (QWidget* w : std::initializer_list<QWidget*>{list_, start_, end_, text_, ok_}) {
    w->setFocusPolicy(Qt::StrongFocus);
  }
}

void TodoView::Connect() {
  // Link requests map a row to the activity's id and record offset. The empty-page placeholder, or
  // any row outside page_, gives nothing.
  OfferItemLinks(context_, list_, [this](int row) -> std::optional<LinkedRow> {
    if (row < 0 || row >= static_cast<int>(page_.rows.size())) return std::nullopt;
    const TaskRecord& r = page_.rows[row].record;
    return LinkedRow{kViewToDo, r.item_id, r.self_offset, r.linked()};
  });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
    // Ignored while showing_ is set, so ShowList, Reset and ShowEditor can change the list without
    // loading a row into the editor.
    if (!showing_) SelectRow();
  });
  // textEdited fires only on the user's typing, not on setText. So when ShowEditor writes the
  // draft back, this handler does not run again.
  connect(text_, &QLineEdit::textEdited, this, [this] { HandleCommand(kTodoText, 0); });
  // Return in the text field acts as OK.
  connect(text_, &QLineEdit::returnPressed, this, [this] { HandleCommand(kTodoOk, 0); });
  // Each button sends the same command number a menu or key would, so HandleCommand is the one
  // place commands are acted on. The arrows send kCmdLeft and kCmdRight, so they page and step
  // exactly like those keys.
  const std::array<std::pair<QAbstractButton*, int>, 12> buttons = {{
      {ok_, kTodoOk},
      {delete_, kTodoDelete},
      {reset_, kTodoReset},
      {finish_, kTodoFinish},
      {return_, kTodoReturn},
      {start_, kTodoStartDate},
      {end_, kTodoEndDate},
      {day_button_, kTodoDayList},
      {month_button_, kTodoMonthList},
      {suggestions_, kTodoSuggestions},
      {previous_, kCmdLeft},
      {next_, kCmdRight},
  }};
  for (const auto& [button, command] : buttons) {
    // command = command copies the binding's value into each closure.
    connect(button, &QAbstractButton::clicked, this,
            [this, command = command] { HandleCommand(command, 0); });
  }
  for (QToolButton* button : priorities_) {
    // The priority is read back from the button's object name; ShowEditor compares the same name
    // with the draft.
    const int priority = button->objectName().toInt();
    connect(button, &QToolButton::clicked, this, [this, priority] { HandleCommand(priority, 0); });
  }
}

void TodoView::HandleCommand(int command, int param) {
  // Priority buttons use their priority as command number, so that range is tested before the
  // switch.
  if (command >= kLowestPriority && command <= kHighestPriority) {
    SetPriority(command);
    return;
  }
  switch (command) {
    case kTodoOk:
      Ok();
      return;
    case kTodoDelete:
      Delete(param);
      return;
    case kTodoReset:
      Reset();
      return;
    case kTodoText:
      TextChanged();
      return;
    case kTodoReturn:
      Return();
      return;
    case kTodoFinish:
      Finish();
      return;
    case kTodoStartDate:
    case kTodoEndDate:
      AskDate(command);
      return;
    case kTodoDayList:
      ShowList(TaskListMode::kDay, 0);
      // A draft the user has changed is kept across the switch. An unchanged one restarts on the
      // shown date.
      if (!editor_->changed()) Reset();
      return;
    case kTodoMonthList:
      // Switching to months moves the shown date to the first of the month, so a later switch back
      // to days shows that day.
      module_.date().day = 1;
      ShowList(TaskListMode::kMonth, 0);
      if (!editor_->changed()) Reset();
      return;
    case kTodoForward30:
      context_.frame.SendCommand(5);
      return;
    case kTodoForward31:
      context_.frame.SendCommand(4);
      return;
    case kTodoForward32:
      context_.frame.SendCommand(3);
      return;
    case kCmdCopy:
      text_->copy();
      return;
    case kCmdPaste:
      text_->paste();
      // TextChanged runs right after the paste, so the draft holds the pasted text whether or not
      // a signal reported it.
      TextChanged();
      return;
    case kCmdRefresh:
      // The shown date may have changed: the list of the mode in force.
      ShowList(mode_, 0);
      return;
    case kTodoReloadMonth:
      // Reloads the month list at page 0, whichever mode was showing.
      ShowList(TaskListMode::kMonth, 0);
      return;
    case kTodoSuggestions:
      Suggestions();
      return;
    case kCmdNextField:
      MoveFocus(1);
      return;
    case kCmdPrevField:
      MoveFocus(-1);
      return;
    case kCmdUp:
      SelectNeighbour(-1);
      return;
    case kCmdDown:
      SelectNeighbour(1);
      return;
    case kCmdLeft:
      Step(-1);
      return;
    case kCmdRight:
      Step(1);
      return;
    default:
      return;
  }
}

TaskContext TodoView::Context() const {
  // The editor gets the shown date, and whether a link is being made; any nonzero LinkingState
  // counts as linking.
  return TaskContext{module_.date(), LinkingState(context_) != 0};
}

void TodoView::ShowList(TaskListMode mode, int page) {
  // mode_ is set first, so refresh and Step keep reading the same mode.
  mode_ = mode;
  const Date shown = module_.date();
  // page_ keeps the rows as read. List row i stands for page_.rows[i] until the next ShowList.
  page_ = module_.store().ReadPage(mode, shown, page);
  Date today = shown;
  // today starts as the shown date and falls back to it when the workspace cannot give today. In
  // that case the bars are coloured against the shown date.
  if (context_.workspace->today().Get(&today) < 0) today = shown;
  // The colours are read on every call, so a change in the options dialog shows at the next
  // refresh.
  const TodoColours colours = module_.options().ReadColours();

  // showing_ covers clear() and the refill, so the selection signal they raise is not taken as a
  // click.
  showing_ = true;
  list_->clear();
  for (const TaskRow& row : page_.rows) {
    auto* item = new QListWidgetItem(list_);
    item->setData(kSpanRole, Q(TaskSpanLine(row.record, context_.national.date_order)));
    item->setData(kTextRole, Q(row.text));
    item->setData(kPriorityRole, row.record.priority);
    item->setData(kBarRole, BarColour(row.record, today, colours));
    item->setToolTip(Q(row.text));
    // The icon goes into Qt::DecorationRole, which RowDelegate paints as the link marker.
    if (row.record.linked()) item->setIcon(QIcon(":/icons/tool_link.svg"));
  }
  // An empty page gets one row with no flags, so it can be neither selected nor focused.
  if (page_.rows.empty()) {
    auto* item = new QListWidgetItem(list_);
    item->setFlags(Qt::NoItemFlags);
    item->setData(kEmptyRole,
                  Text(mode == TaskListMode::kDay ? kStrNoToDoForDay : kStrNoToDoForMonth));
  }
  const bool day = mode == TaskListMode::kDay;
  day_button_->setChecked(day);
  month_button_->setChecked(!day);
  // Finish and Return appear only in the day list, where they act on the shown day.
  finish_->setVisible(day);
  return_->setVisible(day);
  if (day) {
    heading_->setText(
        QStringLiteral("%1, %2").arg(Q(WeekdayName(Weekday(shown.year, shown.month, shown.day))),
                                     Q(ShortDateText(context_.national.date_order, shown))));
  } else {
    heading_->setText(QStringLiteral("%1 %2").arg(Q(MonthName(shown.month))).arg(shown.year));
  }
  // page_ counts from 0, so the first of three pages reads "Page 1 of 3". With a single page the
  // label is empty.
  page_label_->setText(page_.many_pages()
                           ? tr("Page %1 of %2").arg(page_.page + 1).arg(page_.page_count())
                           : QString());
  showing_ = false;
  // The editor is refreshed last, so its buttons match the list just shown.
  ShowEditor();
}

void TodoView::SelectRow() {
  const int row = list_->currentRow();
  // Returns on the placeholder row of an empty page, which is row 0 with no rows, and when the
  // current row is not selected, as after clearSelection.
  if (row < 0 || row >= static_cast<int>(page_.rows.size()) || list_->selectedItems().isEmpty()) {
    return;
  }
  const TaskRecord& clicked = page_.rows[row].record;
  // While a link is being made, the click picks the link's target instead of loading the row into
  // the editor.
  if (TakeClickWhileLinking(context_, kViewToDo, clicked.item_id, clicked.self_offset)) return;
  editor_->Select(page_.rows[row]);
  ShowEditor();
}

void TodoView::TextChanged() {
  editor_->SetText(text_->text().toStdString());
  ShowEditor();
}

void TodoView::Stored() {
  // After a store, the same page is reloaded and a fresh draft started, and the other views are
  // told to refresh.
  ShowList(mode_, page_.page);
  Reset();
  context_.frame.Broadcast(kCmdRefresh);
}

void TodoView::Ok() {
  const TaskOutcome outcome = editor_->Ok(Context());
  // When the editor did not store, its draft stays as it is and only the controls are refreshed.
  if (outcome.done) {
    Stored();
    return;
  }
  ShowEditor();
}

void TodoView::Delete(int param) {
  // A param of kTodoDeleteUnasked deletes without confirmation; any other param asks first.
  const TaskOutcome outcome = editor_->Delete(Context(), /*confirm=*/param != kTodoDeleteUnasked);
  if (outcome.done) {
    Stored();
    return;
  }
  ShowEditor();
}

void TodoView::Finish() {
  const TaskOutcome outcome = editor_->Finish(Context());
  if (outcome.done) {
    Stored();
    return;
  }
  ShowEditor();
}

void TodoView::Return() {
  const TaskOutcome outcome = editor_->Return(Context());
  if (outcome.done) {
    Stored();
    return;
  }
  ShowEditor();
}

void TodoView::Reset() {
  // The fresh draft is based on the shown date. The selection is cleared under showing_, so
  // clearing it does not load a row.
  editor_->Reset(module_.date());
  showing_ = true;
  list_->clearSelection();
  list_->setCurrentRow(-1);
  showing_ = false;
  ShowEditor();
}

void TodoView::AskDate(int command) {
  if (editor_->completed()) {
    // Refused by the editor with its message, before a calendar opens.
    ChooseDate(command, command == kTodoStartDate ? editor_->draft().start : editor_->draft().end);
    return;
  }
  Date date = command == kTodoStartDate ? editor_->draft().start : editor_->draft().end;
  // DatePicker returns 1 only when a date was chosen; anything else leaves the draft as it is.
  if (DatePicker(this, context_.host, &date) != 1) return;
  ChooseDate(command, date);
}

void TodoView::ChooseDate(int command, const Date& date) {
  if (command == kTodoStartDate) {
    editor_->SetStart(date);
  } else {
    editor_->SetEnd(date);
  }
  ShowEditor();
}

void TodoView::Suggestions() {
  TodoSuggestionsDialog dialog(module_.options().Suggestions(), this);
  // An accepted dialog with nothing selected counts as no choice.
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.chosen().empty();
  // Cancel empties the text.
  editor_->SetText(chosen ? dialog.chosen() : std::string());
  ShowEditor();
  text_->setFocus();
}

void TodoView::SetPriority(int priority) {
  editor_->SetPriority(priority);
  ShowEditor();
}

void TodoView::Step(int direction) {
  // Steps through the pages of the current list first; the date moves only past the first or the
  // last page.
  if (direction < 0 && page_.page > 0) {
    ShowList(mode_, page_.page - 1);
    return;
  }
  // With 3 pages, page 1 goes to page 2, and page 2 moves on to the next day or month.
  if (direction > 0 && page_.page + 1 < page_.page_count()) {
    ShowList(mode_, page_.page + 1);
    return;
  }
  Date date = module_.date();
  int moved;
  if (mode_ == TaskListMode::kDay) {
    moved = direction < 0 ? PrevDay(&date) : NextDay(&date);
  } else {
    moved = direction < 0 ? PrevMonth(&date) : NextMonth(&date);
  }
  // When the date cannot move any further, the step is refused with a beep.
  if (moved < 0) {
    context_.host.Beep();
    return;
  }
  // This is the module's date, so the change holds for the module as a whole, not just this view.
  module_.date() = date;
  // The previous day or month opens on its last page.
  ShowList(mode_, direction < 0 ? static_cast<int>(kMaxTaskPages) : 0);
  // An unchanged draft follows the new date; a draft being edited is kept.
  if (!editor_->changed()) Reset();
}

void TodoView::SelectNeighbour(int direction) {
  const int count = static_cast<int>(page_.rows.size());
  if (count == 0) return;
  int row = list_->currentRow();
  // With no selection, Down starts at the first row and Up at the last.
  if (row < 0 || list_->selectedItems().isEmpty()) {
    row = direction > 0 ? 0 : count - 1;
  } else {
    // Clamped at both ends: Down on the last of 5 rows stays on row 4.
    row = std::clamp(row + direction, 0, count - 1);
  }
  // setCurrentRow selects the row, and the selection signal then loads it through SelectRow.
  list_->setCurrentRow(row);
}

void TodoView::MoveFocus(int direction) {
  // The four editor controls, those enabled.
  MoveFocusInCycle({start_, text_, ok_, list_}, direction);
}

void TodoView::ShowEditor() {
  // showing_ is raised while the controls are written, so that no selection change is taken as a
  // click.
  showing_ = true;
  const TaskDraft& draft = editor_->draft();
  const DateOrder order = context_.national.date_order;
  start_->setText(tr("Start: %1").arg(Q(ShortDateText(order, draft.start))));
  end_->setText(tr("End: %1").arg(Q(ShortDateText(order, draft.end))));
  const QString text = Q(draft.text);
  // The text is written only when it differs. Typing ends here after each key, so this keeps the
  // cursor where it was.
  if (text_->text() != text) text_->setText(text);
  for (QToolButton* button : priorities_) {
    // Only the button whose priority equals the draft's is checked.
    button->setChecked(button->objectName().toInt() == draft.priority);
  }
  // The editor decides which buttons can be used.
  ok_->setEnabled(editor_->ok_enabled());
  delete_->setEnabled(editor_->delete_enabled());
  finish_->setEnabled(editor_->finish_enabled());
  return_->setEnabled(editor_->return_enabled());
  showing_ = false;
}

}  // namespace tarvok
