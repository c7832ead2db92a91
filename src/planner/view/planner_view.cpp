/*
 * Builds the Planner view: the year grid on the left and a panel on the right bound to a
 * ProjectForm. Grid signals and panel controls call the form, and every change ends in ShowForm,
 * which copies the form's state back into the widgets and the grid's selection. The showing_ flag
 * is set while ShowForm writes the widgets, so the change signals those writes cause are not sent
 * back to the form. Linking state is read from the context at each Ok and Delete press, and
 * refresh commands reread the mark colours.
 */
#include "planner/view/planner_view.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/format.h"
#include "common/string_ids.h"
#include "common/string_table.h"
#include "common/view/date_picker.h"
#include "planner/colour_index.h"
#include "planner/planner_module.h"
#include "planner/project_form.h"
#include "planner/view/planner_grid.h"
#include "shell/view/frame_commands.h"
#include "shell/view/item_linking.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// An unknown index, such as the placeholder's 0, gives a white swatch.
QIcon Swatch(int colour) {
  QPixmap pixmap(28, 14);
  std::optional<ColourRgb> rgb = ColourOf(colour);
  pixmap.fill(rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor(Qt::white));
  QPainter painter(&pixmap);
  painter.setPen(Qt::darkGray);
  painter.drawRect(0, 0, 27, 13);
  return QIcon(pixmap);
}

// For example, "From:" with 3 June 1996 gives "From: 3/6/1996".
QString DateButtonText(const char* label, const Date& date) {
  return QString::fromStdString(Format("%s %d/%d/%d", label, date.day, date.month, date.year));
}

}  // namespace

PlannerView::PlannerView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewPlanner, parent),
      context_(context),
      planner_(context.workspace->Find<PlannerModule>()) {
  setObjectName("PlannerClass");
  // The form starts on the planner's date; its sound setting is read only once, here.
  form_ = std::make_unique<ProjectForm>(planner_->service(), context.host, planner_->date());
  form_->set_sound_on(context.workspace->settings().SoundOn());
  DayDirectory& directory = context.workspace->day_directory();
  // The reader captures the workspace's day directory by reference and ignores ReadSlot's result,
  // so a failed read paints a default DaySlot.
  grid_ = new PlannerGrid([&directory](int day) {
    DaySlot slot;
    (void)directory.ReadSlot(day, &slot);
    return slot;
  });
  grid_->set_year(planner_->date().year);
  grid_->set_marks(planner_->options().ReadMarks());

  projects_mode_ = new QPushButton(tr("Projects"));
  overview_mode_ = new QPushButton(tr("Overview"));
  projects_mode_->setObjectName("bmp_CardPlanner1");
  overview_mode_->setObjectName("bmp_CardPlanner2");
  for (QPushButton* b : {projects_mode_, overview_mode_}) b->setCheckable(true);
  // The group makes the two checkable mode buttons exclusive, so exactly one mode shows as
  // pressed.
  auto* modes = new QButtonGroup(this);
  modes->addButton(projects_mode_);
  modes->addButton(overview_mode_);
  projects_mode_->setChecked(true);
  auto* year = new QLabel(QString::number(planner_->date().year));
  year->setStyleSheet("font-weight: bold; font-size: 14pt;");
  auto* top = new QHBoxLayout;
  top->addWidget(year);
  top->addStretch();
  top->addWidget(projects_mode_);
  top->addWidget(overview_mode_);

  auto* left = new QVBoxLayout;
  left->addLayout(top);
  left->addWidget(grid_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addWidget(BuildPanel());

  connect(projects_mode_, &QPushButton::clicked, this,
          [this] { grid_->set_mode(PlannerGrid::Mode::kProjects); });
  connect(overview_mode_, &QPushButton::clicked, this,
          [this] { grid_->set_mode(PlannerGrid::Mode::kOverview); });
  connect(grid_, &PlannerGrid::DayPressed, this, [this](const Date& day) {
    form_->SelectDay(day);
    ShowForm();
  });
  connect(grid_, &PlannerGrid::DragExtended, this, [this](const Date& day) {
    form_->DragTo(day);
    ShowForm();
  });
  form_->SelectDay(planner_->date());
  ShowForm();
}

PlannerView::~PlannerView() = default;

QWidget* PlannerView::BuildPanel() {
  auto* panel = new QWidget;
  panel->setObjectName("PlannerMiniClass");
  panel->setFixedWidth(240);
  from_ = new QPushButton;
  to_ = new QPushButton;
  colours_ = new QComboBox;
  colours_->setIconSize(QSize(28, 14));
  // The placeholder's data is 0, which matches the form's "no colour" value, so ShowForm can
  // select it by data.
  colours_->addItem(tr("(choose a colour)"), 0);
  for (uint8_t colour : kProjectColours) colours_->addItem(Swatch(colour), QString(), colour);
  text_ = new QPlainTextEdit;
  text_->setPlaceholderText(tr("What the project is about"));
  projects_ = new QListWidget;
  ok_ = new QPushButton(tr("&Ok"));
  delete_ = new QPushButton(tr("&Delete"));
  reset_ = new QPushButton(tr("&Reset"));
  from_->setObjectName("from");
  to_->setObjectName("to");
  colours_->setObjectName("colours");
  text_->setObjectName("text");
  projects_->setObjectName("projects");
  ok_->setObjectName("ok");
  delete_->setObjectName("delete");
  reset_->setObjectName("reset");

  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(from_);
  layout->addWidget(to_);
  layout->addWidget(new QLabel(tr("Colour:")));
  layout->addWidget(colours_);
  layout->addWidget(new QLabel(tr("Text:")));
  layout->addWidget(text_, 2);
  layout->addWidget(new QLabel(tr("Projects of the day:")));
  layout->addWidget(projects_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(delete_);
  buttons->addWidget(reset_);
  layout->addLayout(buttons);
  // The tab keys cycle through the seven controls.
  QWidget::setTabOrder(from_, to_);
  QWidget::setTabOrder(to_, colours_);
  QWidget::setTabOrder(colours_, text_);
  QWidget::setTabOrder(text_, projects_);
  QWidget::setTabOrder(projects_, ok_);
  QWidget::setTabOrder(ok_, delete_);
  QWidget::setTabOrder(delete_, reset_);
  // Without this, Tab would type into the text instead of moving along the tab order.
  text_->setTabChangesFocus(true);

  connect(from_, &QPushButton::clicked, this, [this] { ChooseDate(true); });
  connect(to_, &QPushButton::clicked, this, [this] { ChooseDate(false); });
  connect(colours_, &QComboBox::activated, this, [this](int index) {
    const int colour = colours_->itemData(index).toInt();
    // Choosing the placeholder does not clear a chosen colour; ShowForm then puts the list back on
    // the form's colour.
    if (colour != 0) form_->SetColour(colour);
    ShowForm();
  });
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    // ShowForm's setPlainText also emits textChanged; the flag keeps that echo away from the form.
    if (showing_) return;
    QString text = text_->toPlainText();
    std::string bytes = text.toStdString();
    if (bytes.size() > kMaxProjectText) {
      // Longer texts are not kept: the edit is cut to what is stored.
      bytes = ProjectTextOf(StartCopyText(bytes));
      showing_ = true;
      text_->setPlainText(QString::fromStdString(bytes));
      text_->moveCursor(QTextCursor::End);
      showing_ = false;
    }
    form_->SetText(bytes);
    // Only Ok is updated here rather than calling ShowForm, so the edit and its cursor are left
    // alone while typing.
    ok_->setEnabled(form_->ok_enabled());
  });
  OfferItemLinks(context_, projects_, [this](int row) -> std::optional<LinkedRow> {
    // Rows map one to one to the form's entries, because ShowForm adds them in entry order.
    if (row < 0 || row >= static_cast<int>(form_->entries().size())) return std::nullopt;
    const PlannerProject& p = form_->entries()[row].project;
    return LinkedRow{kViewPlanner, p.item_id, p.start_offset, p.linked()};
  });
  connect(projects_, &QListWidget::currentRowChanged, this, [this](int row) {
    // ShowForm's clear and setCurrentRow emit this signal, and clear gives row -1; both are
    // ignored.
    if (showing_ || row < 0) return;
    form_->Load(static_cast<size_t>(row));
    if (const auto& loaded = form_->loaded();
        loaded && TakeClickWhileLinking(context_, kViewPlanner, loaded->project.item_id,
                                        loaded->project.start_offset)) {
      form_->Reset();
    }
    ShowForm();
  });
  connect(ok_, &QPushButton::clicked, this, [this] {
    // Linking state is read at each press, so Allowed refuses with the linking message while links
    // are being made.
    form_->set_linking(LinkingState(context_) != 0);
    (void)form_->Ok();
    ShowForm();
  });
  connect(delete_, &QPushButton::clicked, this, [this] {
    form_->set_linking(LinkingState(context_) != 0);
    (void)form_->Delete();
    ShowForm();
  });
  connect(reset_, &QPushButton::clicked, this, [this] {
    form_->Reset();
    ShowForm();
  });
  return panel;
}

void PlannerView::ChooseDate(bool start) {
  Date date = start ? form_->start() : form_->end();
  // The form changes only when DatePicker returns 1; otherwise the dates stay as they were.
  if (DatePicker(this, context_.host, &date) != 1) return;
  (void)(start ? form_->SetStart(date) : form_->SetEnd(date));
  ShowForm();
}

void PlannerView::ShowForm() {
  showing_ = true;
  from_->setText(DateButtonText("From:", form_->start()));
  to_->setText(DateButtonText("To:", form_->end()));
  const int index = colours_->findData(form_->colour());
  colours_->setCurrentIndex(index < 0 ? 0 : index);
  // Rewriting only when the text differs keeps the cursor where it is after each keystroke.
  if (text_->toPlainText().toStdString() != form_->text())
    text_->setPlainText(QString::fromStdString(form_->text()));
  projects_->clear();
  int loaded_row = -1;
  for (size_t i = 0; i < form_->entries().size(); ++i) {
    const FormEntry& entry = form_->entries()[i];
    std::string line = Format("%d/%d-%d/%d ", entry.project.start.day, entry.project.start.month,
                              entry.project.end.day, entry.project.end.month) +
                       entry.text.substr(0, entry.text.find('\n'));
    if (entry.project.linked()) line += String(kStrLinkMarker);
    projects_->addItem(
        new QListWidgetItem(Swatch(entry.project.colour), QString::fromStdString(line)));
    // The loaded row is found by comparing projects, so it stays highlighted after the list is
    // rebuilt.
    if (form_->loaded() && form_->loaded()->project == entry.project)
      loaded_row = static_cast<int>(i);
  }
  // A row of -1 clears the highlight when no project is loaded.
  projects_->setCurrentRow(loaded_row);
  ok_->setEnabled(form_->ok_enabled());
  delete_->setEnabled(form_->delete_enabled());
  grid_->set_selection(form_->start(), form_->end());
  showing_ = false;
}

void PlannerView::HandleCommand(int command, int) {
  if (command == kCmdRefresh) {
    // Rereading the marks picks up colours written by the options dialog, which sends this refresh
    // after Ok.
    grid_->set_marks(planner_->options().ReadMarks());
    grid_->update();
  }
}

}  // namespace tarvok
