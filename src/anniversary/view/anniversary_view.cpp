/*
 * Builds the Anniversary page from Qt widgets and turns each user action into a command for
 * HandleCommand, which hands it to one small method per command. Those methods change the
 * AnniversaryEditor or the module's quarter. They then call ShowQuarter to refill the three month
 * lists from the store, and ShowEditor to copy the editor's draft into the date label, the text
 * box, the category buttons and the OK and Delete buttons. Each month row carries its list line,
 * and the record's month and self offset are read back from it when the row is chosen. The
 * showing_ flag is raised while the view fills its own controls, so the signals this causes are
 * not taken for user choices.
 */
#include "anniversary/view/anniversary_view.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "anniversary/anniversary_editor.h"
#include "anniversary/anniversary_list_line.h"
#include "anniversary/anniversary_module.h"
#include "anniversary/anniversary_quarter.h"
#include "anniversary/anniversary_suggestions.h"
#include "anniversary/view/anniversary_page_geometry.h"
#include "anniversary/view/anniversary_view_ids.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/date_picker.h"
#include "common/view/focus_cycle.h"
#include "common/view/utf8_limit.h"
#include "dates/date.h"
#include "dates/date_text.h"
#include "shell/view/frame_commands.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// What a row of a month list holds besides its line.
enum Role {
  // SelectRow and Ok parse this line back into the record's key; the other roles only feed
  // RowDelegate.
  kLineRole = Qt::UserRole,  // the list line (anniversary_list_line.h)
  kDayRole,
  kWeekdayRole,
  kTextRole,
};

constexpr int kIconSize = 20;
constexpr int kCategoryIconSize = 28;

// The resource files are numbered from 1: kFirstCategory uses the _1 picture, the next category
// _2, and so on.
QIcon CategoryIcon(int category) {
  return QIcon(
      QStringLiteral(":/icons/anniversary_category_%1.svg").arg(category - kFirstCategory + 1));
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Draws a row in columns: the day, the week day, the category picture and
// the text.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The style draws only the row's background and selection, with text and icon removed, so the
    // columns below are not drawn twice.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter,
                                        option.widget);
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    QRect r = option.rect.adjusted(4, 0, -4, 0);
    const QFontMetrics metrics(option.font);
    // The column widths come from the widths of "00" and "Wednesday" in the row's font, so the
    // columns stay aligned from row to row.
    const int day_width = metrics.horizontalAdvance(QStringLiteral("00")) + 6;
    const int weekday_width = metrics.horizontalAdvance(QStringLiteral("Wednesday")) + 8;
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->drawText(QRect(r.left(), r.top(), day_width, r.height()),
                      Qt::AlignVCenter | Qt::AlignRight, index.data(kDayRole).toString());
    painter->setFont(option.font);
    int x = r.left() + day_width + 6;
    painter->setPen(
        option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
    painter->drawText(QRect(x, r.top(), weekday_width, r.height()), Qt::AlignVCenter,
                      index.data(kWeekdayRole).toString());
    x += weekday_width;
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    icon.paint(painter, QRect(x, r.top() + (r.height() - kIconSize) / 2, kIconSize, kIconSize));
    x += kIconSize + 6;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The text takes the space left up to the right edge and is cut with an ellipsis when it does
    // not fit.
    const QString text =
        metrics.elidedText(index.data(kTextRole).toString(), Qt::ElideRight, r.right() - x);
    painter->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignVCenter, text);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Each row is at least 26 pixels high, so the 20-pixel icon, centred, has 3 pixels above and
    // below.
    size.setHeight(std::max(size.height(), kIconSize + 6));
    return size;
  }
};

}  // namespace

// The workspace must hold an AnniversaryModule, which is dereferenced here. The quarter shown and
// the current date belong to that module, not to the view.
AnniversaryView::AnniversaryView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewAnniversary, parent),
      context_(context),
      module_(*context.workspace->Find<AnniversaryModule>()),
      editor_(std::make_unique<AnniversaryEditor>(module_.service(), context.host)) {
  module_.service().set_sound_on(context.workspace->settings().SoundOn());
  // The controls must exist before Connect wires them and before ShowQuarter and Reset fill them.
  // Reset ends by putting the editor's state into the controls.
  BuildControls();
  Connect();
  ShowQuarter();
  Reset();
}

AnniversaryView::~AnniversaryView() = default;

int AnniversaryView::quarter_month() const { return module_.quarter_month(); }

void AnniversaryView::BuildControls() {
  setWindowTitle(Text(kStrTitleAnniversary));
  auto* page = new QVBoxLayout(this);
  // Room for the page corners, which turn the quarter.
  page->setContentsMargins(kPageCornerSize + 8, kPageCornerSize + 4, kPageCornerSize + 8,
                           kPageCornerSize + 4);
  page->setSpacing(10);

  auto* months = new QGridLayout;
  months->setHorizontalSpacing(12);
  for (int i = 0; i < 3; ++i) {
    month_names_[i] = new QLabel(this);
    QFont font = month_names_[i]->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    month_names_[i]->setFont(font);
    month_names_[i]->setAlignment(Qt::AlignCenter);
    lists_[i] = new QListWidget(this);
    // The three lists take consecutive control ids starting at kAnniversaryMonthList1, and
    // HandleCommand turns those ids back into a list index.
    SetControlId(lists_[i], kAnniversaryMonthList1 + i);
    lists_[i]->setItemDelegate(new RowDelegate(lists_[i]));
    lists_[i]->setSelectionMode(QAbstractItemView::SingleSelection);
    lists_[i]->setMinimumSize(220, 180);
    months->addWidget(month_names_[i], 0, i);
    months->addWidget(lists_[i], 1, i);
  }
  year_ = new QLabel(this);
  year_->setObjectName(kAnniversaryYearLabelName);
  year_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* top = new QHBoxLayout;
  top->addStretch();
  top->addWidget(year_);
  page->addLayout(top);
  page->addLayout(months, 3);

  // The editor: the date, the text and the categories on the left, the
  // suggestions on the right.
  auto* editor = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* date_row = new QHBoxLayout;
  date_label_ = new QLabel(this);
  date_label_->setObjectName(kAnniversaryDateLabelName);
  date_label_->setMinimumWidth(140);
  QFont date_font = date_label_->font();
  date_font.setBold(true);
  date_label_->setFont(date_font);
  date_button_ = new QPushButton(Text(kStrDateLabel) + QStringLiteral("..."), this);
  SetControlId(date_button_, kAnniversaryDate);
  date_button_->setToolTip(tr("Choose the day in the Mini Calendar"));
  text_ = new QLineEdit(this);
  SetControlId(text_, kAnniversaryText);
  text_->setValidator(new Utf8LimitValidator(static_cast<int>(kMaxAnniversaryText), text_));
  text_->setPlaceholderText(tr("What happens on that day"));
  date_row->addWidget(date_button_);
  date_row->addWidget(date_label_);
  date_row->addWidget(text_, 1);
  left->addLayout(date_row);

  auto* category_row = new QHBoxLayout;
  category_row->setSpacing(4);
  auto* group = new QButtonGroup(this);
  // The group is exclusive, so checking one category button unchecks the others.
  group->setExclusive(true);
  for (int i = 0; i < kCategoryCount; ++i) {
    const int category = kFirstCategory + i;
    auto* button = new QToolButton(this);
    // The category number serves as both the button's control id and its group id; Connect and
    // ShowEditor read it back from the object name.
    SetControlId(button, category);
    button->setCheckable(true);
    button->setIcon(CategoryIcon(category));
    button->setIconSize(QSize(kCategoryIconSize, kCategoryIconSize));
    button->setText(Text(kStrCategoryFirst + i));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(88, 64);  // one size, whether the caption takes one line or two
    button->setToolTip(Text(kStrCategoryFirst + i).replace('\n', ' '));
    group->addButton(button, category);
    categories_[i] = button;
    category_row->addWidget(button);
  }
  category_row->addStretch();
  left->addLayout(category_row);

  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(Text(kStrOkButton), this);
  reset_ = new QPushButton(Text(kStrResetButton), this);
  delete_ = new QPushButton(Text(kStrDeleteButton), this);
  SetControlId(ok_, kAnniversaryOk);
  SetControlId(reset_, kAnniversaryReset);
  SetControlId(delete_, kAnniversaryDelete);
  ok_->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(reset_);
  buttons->addWidget(delete_);
  left->addLayout(buttons);
  editor->addLayout(left, 3);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(tr("Suggestions"), this));
  suggestions_ = new QListWidget(this);
  SetControlId(suggestions_, kAnniversarySuggestions);
  suggestions_->setMinimumWidth(200);
  // Entries that do not parse are left out. Each item keeps the raw entry in Qt::UserRole, so
  // SuggestionChosen parses that entry again instead of the display text, which shows the date in
  // the user's national order.
  for (const std::string& text : AnniversarySuggestionTexts()) {
    std::optional<AnniversarySuggestion> s = ParseAnniversarySuggestion(text);
    if (!s) continue;
    auto* item = new QListWidgetItem(
        QStringLiteral("%1  (%2)")
            .arg(Q(s->name), Q(DayMonthNameText(context_.national.date_order, s->day, s->month))));
    item->setData(Qt::UserRole, Q(text));
    suggestions_->addItem(item);
  }
  right->addWidget(suggestions_);
  editor->addLayout(right, 1);
  page->addLayout(editor, 2);

  // The tab cycle is the view's own (500, 501).
  for (QWidget* w : std::initializer_list<QWidget*>{lists_[0], lists_[1], lists_[2], text_, ok_,
                                                    reset_, delete_, date_button_, suggestions_}) {
    // Only these widgets take focus from a click or Tab. MoveFocus cycles through the same widgets
    // in the same order, so the two lists must change together.
    w->setFocusPolicy(Qt::StrongFocus);
  }
}

void AnniversaryView::Connect() {
  for (int i = 0; i < 3; ++i) {
    // A selection change made while showing_ is set is not a command, and neither is one that
    // leaves the list with nothing selected.
    connect(lists_[i], &QListWidget::itemSelectionChanged, this, [this, i] {
      if (!showing_ && !lists_[i]->selectedItems().isEmpty()) HandleCommand(i + 1, 0);
    });
  }
  // textEdited fires only on user edits, not on the setText in ShowEditor, so showing the draft
  // does not feed it back to the editor.
  connect(text_, &QLineEdit::textEdited, this, [this] { HandleCommand(kAnniversaryText, 0); });
  connect(ok_, &QPushButton::clicked, this, [this] { HandleCommand(kAnniversaryOk, 0); });
  connect(reset_, &QPushButton::clicked, this, [this] { HandleCommand(kAnniversaryReset, 0); });
  connect(delete_, &QPushButton::clicked, this, [this] { HandleCommand(kAnniversaryDelete, 0); });
  connect(date_button_, &QPushButton::clicked, this,
          [this] { HandleCommand(kAnniversaryDate, 0); });
  // Both activating an item and a plain click on it choose a suggestion.
  connect(suggestions_, &QListWidget::itemActivated, this,
          [this] { HandleCommand(kAnniversarySuggestions, 0); });
  connect(suggestions_, &QListWidget::itemClicked, this,
          [this] { HandleCommand(kAnniversarySuggestions, 0); });
  for (QToolButton* button : categories_) {
    // The category comes back from the object name that SetControlId gave the button in
    // BuildControls.
    const int category = button->objectName().toInt();
    connect(button, &QToolButton::clicked, this, [this, category] { HandleCommand(category, 0); });
  }
}

// Only Delete reads param. A command that matches no case is taken as a category when
// IsValidCategory accepts it, and is otherwise ignored.
void AnniversaryView::HandleCommand(int command, int param) {
  switch (command) {
    case kAnniversaryMonthList1:
    case kAnniversaryMonthList2:
    case kAnniversaryMonthList3:
      SelectRow(command - kAnniversaryMonthList1);
      return;
    case kAnniversaryText:
      TextChanged();
      return;
    case kAnniversaryOk:
      Ok();
      return;
    case kAnniversaryReset:
      Reset();
      return;
    case kAnniversaryDelete:
      Delete(param);
      return;
    case kAnniversaryDate:
      AskDate();
      return;
    case kAnniversarySuggestions:
      SuggestionChosen();
      return;
    case kCmdCopy:
      text_->copy();
      return;
    // The pasted text goes to the editor at once, as a typed edit would.
    case kCmdPaste:
      text_->paste();
      TextChanged();
      return;
    case kCmdRefresh:
      ShowQuarter();
      return;
    case kCmdNextField:
      MoveFocus(1);
      return;
    case kCmdPrevField:
      MoveFocus(-1);
      return;
    case kCmdLeft:
      StepQuarter(-1);
      return;
    case kCmdRight:
      StepQuarter(1);
      return;
    default:
      if (IsValidCategory(command)) ChooseCategory(command);
      return;
  }
}

void AnniversaryView::ShowQuarter() {
  // Clearing and refilling the lists changes their selection; showing_ keeps those changes from
  // reaching SelectRow.
  showing_ = true;
  const int first = module_.quarter_month();
  const int year = module_.date().year;
  year_->setText(QString::number(year));
  for (int i = 0; i < 3; ++i) {
    const int month = first + i;
    month_names_[i]->setText(Q(MonthName(month)));
    QListWidget* list = lists_[i];
    list->clear();
    // One row more than kMaxMonthRows is read only to tell that the month overflows. The extra row
    // is dropped, and each overflowing month beeps and informs once per refill.
    std::vector<StoredAnniversary> rows = module_.store().ReadMonth(month, kMaxMonthRows + 1);
    if (rows.size() > kMaxMonthRows) {
      // The list is full: the month stops there.
      rows.resize(kMaxMonthRows);
      context_.host.Beep();
      context_.host.Inform(kStrMonthListFull);
    }
    for (const StoredAnniversary& a : rows) {
      auto* item = new QListWidgetItem(list);
      // The line carries the record's key for SelectRow and Ok. The tooltip keeps the full text,
      // while the row shows the text as AnniversaryLineText shapes it.
      item->setData(kLineRole, Q(AnniversaryListLine(a.record, a.text, year)));
      item->setData(kDayRole, QStringLiteral("%1").arg(a.record.day, 2, 10, QLatin1Char('0')));
      item->setData(kWeekdayRole, Q(AnniversaryWeekdayName(year, month, a.record.day)));
      item->setData(kTextRole, Q(AnniversaryLineText(a.text)));
      item->setData(Qt::DecorationRole, CategoryIcon(a.record.category));
      item->setToolTip(Q(a.text));
    }
  }
  showing_ = false;
  update();
}

void AnniversaryView::SelectRow(int list_index) {
  QListWidget* list = lists_[list_index];
  if (list->selectedItems().isEmpty()) return;
  // Only one row across the three lists stays selected. The others are cleared under showing_ so
  // that clearing them does not start SelectRow again.
  showing_ = true;
  for (int i = 0; i < 3; ++i) {
    if (i != list_index) lists_[i]->clearSelection();
  }
  showing_ = false;
  std::optional<AnniversaryLineKey> key = ParseAnniversaryListLine(
      list->selectedItems().first()->data(kLineRole).toString().toStdString());
  if (!key) return;
  // The row is looked up by month and self offset, the two parts of the key that Find takes.
  std::optional<StoredAnniversary> found = module_.store().Find(key->month, key->self_offset);
  if (!found) {
    // Changed behind the view's back: show what is stored now.
    ShowQuarter();
    return;
  }
  editor_->Select(*found);
  ShowEditor();
}

void AnniversaryView::TextChanged() {
  // Every keystroke goes to the editor, and ShowEditor then updates which buttons are enabled.
  editor_->SetText(text_->text().toStdString());
  ShowEditor();
}

void AnniversaryView::Ok() {
  AnniversaryOutcome outcome = editor_->Ok();
  if (outcome.done) {
    const int month = outcome.stored->record.month;
    const int first = module_.quarter_month();
    ShowQuarter();
    // Example: with the quarter starting in month 4, a record stored in month 5 is in the middle
    // list, lists_[1]. A record stored outside the quarter is not scrolled to.
    if (month >= first && month < first + 3) {
      // The stored anniversary's row, brought into sight.
      QListWidget* list = lists_[month - first];
      for (int row = 0; row < list->count(); ++row) {
        auto key =
            ParseAnniversaryListLine(list->item(row)->data(kLineRole).toString().toStdString());
        if (key && key->self_offset == outcome.stored->record.self_offset) {
          list->scrollToItem(list->item(row));
        }
      }
    }
  }
  ShowEditor();
}

void AnniversaryView::Reset() {
  editor_->Reset();
  showing_ = true;
  // The selection is cleared under showing_ so that no row is read back into the editor.
  for (QListWidget* list : lists_) list->clearSelection();
  showing_ = false;
  ShowEditor();
}

void AnniversaryView::Delete(int param) {
  // The Delete button sends param 0, so it asks for confirmation; only a caller that passes
  // kAnniversaryDelete as param skips it.
  AnniversaryOutcome outcome = editor_->Delete(/*confirm=*/param != kAnniversaryDelete);
  if (outcome.done) ShowQuarter();
  ShowEditor();
}

void AnniversaryView::AskDate() {
  Date start = module_.date();
  if (editor_->has_date()) {
    start.month = editor_->draft().month;
    // A drafted 29 February in a common year starts the picker on 28 February, because that day
    // does not exist in the module's year.
    start.day =
        IsValidDay(editor_->draft().day, start.month, start.year) ? editor_->draft().day : 28;
  }
  DatePickerDialog picker(context_.host, start, this);
  // Cancelling changes nothing. Only the chosen month and day go to the editor; the year is
  // dropped.
  if (picker.exec() != QDialog::Accepted) return;
  ChooseDate(picker.selected().month, picker.selected().day);
}

void AnniversaryView::ChooseDate(int month, int day) {
  editor_->SetDate(month, day);
  ShowEditor();
}

void AnniversaryView::SuggestionChosen() {
  QListWidgetItem* item = suggestions_->currentItem();
  if (item == nullptr) return;
  std::optional<AnniversarySuggestion> suggestion =
      ParseAnniversarySuggestion(item->data(Qt::UserRole).toString().toStdString());
  if (!suggestion) return;
  // Reset comes first, so the suggestion is taken into a cleared editor with no list row selected.
  Reset();
  editor_->TakeSuggestion(*suggestion);
  ShowEditor();
}

void AnniversaryView::ChooseCategory(int category) {
  editor_->SetCategory(category);
  ShowEditor();
}

void AnniversaryView::StepQuarter(int direction) {
  const int first = module_.quarter_month();
  const int next = direction > 0 ? NextQuarter(first) : PrevQuarter(first);
  // At the first or last quarter the step returns the same month, and nothing is redrawn.
  if (next == first) return;
  module_.set_quarter_month(next);
  ShowQuarter();
}

void AnniversaryView::MoveFocus(int direction) {
  MoveFocusInCycle(
      {lists_[0], lists_[1], lists_[2], text_, ok_, reset_, delete_, date_button_, suggestions_},
      direction);
}

void AnniversaryView::ShowEditor() {
  showing_ = true;
  date_label_->setText(Q(editor_->DateLabel(context_.national.date_order)));
  const QString text = Q(editor_->draft().text);
  // Comparing first keeps setText from moving the cursor to the end while the user types.
  if (text_->text() != text) text_->setText(text);
  for (QToolButton* button : categories_) {
    // setChecked does not emit clicked, so marking the draft's category does not come back as a
    // command.
    button->setChecked(button->objectName().toInt() == editor_->draft().category);
  }
  ok_->setEnabled(editor_->ok_enabled());
  delete_->setEnabled(editor_->delete_enabled());
  showing_ = false;
}

void AnniversaryView::paintEvent(QPaintEvent* event) {
  OrganizerView::paintEvent(event);
  QPainter painter(this);
  const int s = kPageCornerSize;
  // The corners are drawn after the base paint so the pictures lie on top, in the same squares
  // that PageCornerAt tests.
  QIcon(QStringLiteral(":/icons/page_turn_prev.svg")).paint(&painter, QRect(0, 0, s, s));
  QIcon(QStringLiteral(":/icons/page_turn_next.svg"))
      .paint(&painter, QRect(width() - s, height() - s, s, s));
}

void AnniversaryView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // A press in a corner turns the quarter through HandleCommand with kCmdLeft or kCmdRight; any
  // other press goes to the base view.
  switch (PageCornerAt(width(), height(), p.x(), p.y())) {
    case PageCorner::kPrevious:
      HandleCommand(kCmdLeft, 0);
      break;
    case PageCorner::kNext:
      HandleCommand(kCmdRight, 0);
      break;
    case PageCorner::kNone:
      OrganizerView::mousePressEvent(event);
      break;
  }
}

}  // namespace tarvok
