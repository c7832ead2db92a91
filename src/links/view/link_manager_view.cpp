/*
 * Builds the Link Manager: a project combo, four buttons and a scroll area that holds the
 * LinkCanvas. Choosing a project goes through ProjectChosen, which tells the module the manager's
 * project and loads the canvas. Any change of links reaches the view through the service's
 * on_change callback, which reloads the canvas and broadcasts a date refresh; the destructor
 * clears that callback. Delete mode lives on the canvas. While it is on, the other controls are
 * disabled, and the actions that would conflict with it return early. The search dialog is created
 * on first use and kept as a child of the view.
 */
#include "links/view/link_manager_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/result.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "links/view/link_item_texts.h"
#include "links/view/link_project_dialog.h"
#include "links/view/links_view_ids.h"
#include "links/view/new_link_dialog.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {

LinkSearchDialog::LinkSearchDialog(const ViewContext& context, LinksModule& links,
                                   LinkCanvas& canvas, QWidget* parent)
    : QDialog(parent, Qt::Tool), context_(context), links_(links), canvas_(canvas) {
  setObjectName("DLG_SERCHLINK");
  setWindowTitle(tr("Search links"));
  text_ = NumberedEdit(kIdSearchText, 49, false, this);
  auto* prev = NumberedButton(tr("<< &Prev"), kIdSearchPrev, this);
  auto* next = NumberedButton(tr("&Next >>"), kIdSearchNext, this);
  // Next is the default button, so pressing Enter in the text steps forward.
  next->setDefault(true);
  connect(prev, &QPushButton::clicked, this, &LinkSearchDialog::Prev);
  connect(next, &QPushButton::clicked, this, &LinkSearchDialog::Next);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new QLabel(tr("Find:"), this));
  layout->addWidget(text_, 1);
  layout->addWidget(prev);
  layout->addWidget(next);
}

void LinkSearchDialog::Next() {
  if (links_.items() == nullptr) return;
  // The search receives the current model, so its matches refer to the cells shown now.
  // ProjectChosen resets it when the project changes.
  std::optional<CellPosition> match =
      search_.Next(canvas_.model(), *links_.items(), text_->text().toStdString());
  if (!match) {
    context_.host.Inform(kStrNoMoreMatches);
    return;
  }
  // A match is selected by its item's location, the same path that command 206 takes, which also
  // scrolls the cell into view.
  canvas_.SelectLocation(canvas_.model().cell(*match).location);
}

void LinkSearchDialog::Prev() {
  // Prev is given neither the model nor the text, so it depends entirely on the state that search_
  // built up in earlier Next calls.
  std::optional<CellPosition> match = search_.Prev();
  if (!match) {
    context_.host.Inform(kStrNoEarlierMatches);
    return;
  }
  canvas_.SelectLocation(canvas_.model().cell(*match).location);
}

LinkManagerView::LinkManagerView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewLinkManager, parent),
      context_(context),
      links_(*context.workspace->Find<LinksModule>()) {
  setObjectName("LinkManagerClass");
  projects_ = new QComboBox(this);
  SetControlId(projects_, kIdProjectCombo);
  projects_->setMinimumWidth(220);
  new_link_ = NumberedButton(tr("&New link"), kIdManagerNewLink, this);
  search_ = NumberedButton(tr("Se&arch"), kIdManagerSearch, this);
  delete_ = NumberedButton(tr("&Delete"), kIdManagerDelete, this);
  edit_projects_ = NumberedButton(tr("Pro&jects..."), kIdManagerProjects, this);
  new_link_->setIcon(QIcon(":/icons/tool_link.svg"));
  search_->setIcon(QIcon(":/icons/tool_search.svg"));

  auto* menu = new QMenu(delete_);
  menu->setObjectName("MENU_LINKMNGDEL");
  QAction* one = menu->addAction(tr("Delete &One link"));
  one->setObjectName(CommandName(kCmdDeleteOneLink));
  QAction* all = menu->addAction(tr("Delete &All links"));
  all->setObjectName(CommandName(kCmdDeleteAllLinks));
  connect(one, &QAction::triggered, this, &LinkManagerView::ToggleDeleteMode);
  connect(all, &QAction::triggered, this, &LinkManagerView::DeleteAllLinks);
  // Outside delete mode the button opens its menu just below itself instead of acting at once.
  connect(delete_, &QPushButton::clicked, this, [this, menu] {
    // In delete mode the button leaves it at once.
    if (canvas_->delete_mode()) {
      ToggleDeleteMode();
      return;
    }
    menu->popup(delete_->mapToGlobal(QPoint(0, delete_->height())));
  });
  connect(new_link_, &QPushButton::clicked, this, &LinkManagerView::NewLink);
  connect(search_, &QPushButton::clicked, this, &LinkManagerView::OpenSearch);
  connect(edit_projects_, &QPushButton::clicked, this, &LinkManagerView::EditProjects);

  canvas_ = new LinkCanvas(context_, links_, this);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(canvas_);
  scroll_->setWidgetResizable(true);
  scroll_->setBackgroundRole(QPalette::Dark);
  // The margins are half the cell's size plus 10, so the whole cell and a 10-pixel border become
  // visible. For a 120×48 cell they are 70 and 34.
  connect(canvas_, &LinkCanvas::CellShown, this,
          [this](QRect rect) { scroll_->ensureVisible(rect.center().x(), rect.center().y(),
                                                      rect.width() / 2 + 10,
                                                      rect.height() / 2 + 10); });

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(tr("Link Project:"), this));
  bar->addWidget(projects_);
  bar->addSpacing(12);
  bar->addWidget(new_link_);
  bar->addWidget(search_);
  bar->addWidget(delete_);
  bar->addWidget(edit_projects_);
  bar->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(bar);
  layout->addWidget(scroll_, 1);

  // This call already runs ProjectChosen itself, with signals blocked, so the canvas is loaded
  // before the signal connection below exists.
  FillProjects(0);
  connect(projects_, &QComboBox::currentIndexChanged, this, &LinkManagerView::ProjectChosen);
  // Every change of links shows at once (command 205 while the manager is
  // open), and the items' views draw their markers again.
  links_.service().set_on_change([this] {
    canvas_->Reload();
    context_.frame.Broadcast(kCmdRefreshDate);
  });
}

LinkManagerView::~LinkManagerView() { links_.service().set_on_change(nullptr); }

void LinkManagerView::FillProjects(int select) {
  // Blocking the combo's signals keeps each added entry from triggering ProjectChosen.
  // ProjectChosen is called once at the end instead.
  const QSignalBlocker block(projects_);
  tarvok::FillProjects(projects_, links_);
  // The index is clamped into range, so select 5 with three entries picks index 2. On an empty
  // combo no entry is current, SelectedProject returns -1, and the canvas loads project 0.
  projects_->setCurrentIndex(std::clamp(select, 0, std::max(0, projects_->count() - 1)));
  ProjectChosen();
}

void LinkManagerView::ProjectChosen() {
  const int32_t project = SelectedProject(projects_);
  links_.set_manager_project(std::max(0, project));
  // Results found in the previous project's model would point at the wrong cells.
  if (search_dialog_ != nullptr) search_dialog_->Reset();
  canvas_->Load(std::max(0, project));
}

void LinkManagerView::NewLink() {
  // HandleCommand can reach this while the button is disabled, so delete mode is checked here too.
  if (canvas_->delete_mode()) return;
  NewLinkDialog dialog(context_, links_, projects_->currentIndex(), this);
  dialog.exec();
  // The canvas is reloaded whether or not a link was made.
  canvas_->Reload();
}

void LinkManagerView::OpenSearch() {
  if (canvas_->delete_mode()) return;
  if (search_dialog_ == nullptr) search_dialog_ = new LinkSearchDialog(context_, links_, *canvas_, this);
  // Just above the canvas.
  const QPoint at = scroll_->mapToGlobal(QPoint(0, 0));
  // adjustSize runs first so that height() is final before it is used to place the dialog 8 pixels
  // above the canvas. y is clamped at 0 near the top of the screen.
  search_dialog_->adjustSize();
  search_dialog_->move(at.x() + 20, std::max(0, at.y() - search_dialog_->height() - 8));
  search_dialog_->show();
  search_dialog_->raise();
}

void LinkManagerView::ToggleDeleteMode() {
  const bool on = !canvas_->delete_mode();
  canvas_->set_delete_mode(on);
  // Only the Delete button stays enabled, because it is the way out of delete mode.
  for (QWidget* control : {static_cast<QWidget*>(projects_), static_cast<QWidget*>(new_link_),
                           static_cast<QWidget*>(search_), static_cast<QWidget*>(edit_projects_)}) {
    control->setEnabled(!on);
  }
  delete_->setText(on ? tr("End &Delete") : tr("&Delete"));
}

void LinkManagerView::DeleteAllLinks() {
  if (!context_.host.Ask(kStrDeleteProjectLinks)) return;
  if (links_.service().DeleteProjectLinks(SelectedProject(projects_)) != kOk)
    context_.host.Inform(kStrLinkDeleteFailed);
  // The canvas is reloaded even after a failure, so it shows what remains.
  canvas_->Reload();
}

void LinkManagerView::EditProjects() {
  if (canvas_->delete_mode()) return;
  LinkProjectDialog dialog(context_, links_, projects_->currentIndex(), this);
  dialog.exec();
  // The combo is refilled only when the dialog stored something, and the refill returns to the
  // first project.
  if (dialog.stored()) FillProjects(0);
}

void LinkManagerView::HandleCommand(int command, int param) {
  QScrollBar* v = scroll_->verticalScrollBar();
  QScrollBar* h = scroll_->horizontalScrollBar();
  switch (command) {
    case kCmdCanvasReload:
      // Here `param` is the project id, not a combo index.
      canvas_->Load(param);
      break;
    case kCmdCanvasSelect:
      canvas_->SelectLocation(param);
      break;
    case kCmdRefreshDate:
      canvas_->Reload();
      break;
    case kCmdLineUp:
      v->setValue(v->value() - v->singleStep());
      break;
    case kCmdLineDown:
      v->setValue(v->value() + v->singleStep());
      break;
    case kCmdLineLeft:
      h->setValue(h->value() - h->singleStep());
      break;
    case kCmdLineRight:
      h->setValue(h->value() + h->singleStep());
      break;
    case kCmdPageDown:
      v->setValue(v->value() + v->pageStep());
      break;
    case kCmdPageUp:
      v->setValue(v->value() - v->pageStep());
      break;
    case kIdManagerNewLink:
      NewLink();
      break;
    case kIdManagerSearch:
      OpenSearch();
      break;
    case kIdManagerDelete:
      // Going through click() makes the command behave like the button: it ends delete mode or
      // opens the menu.
      delete_->click();
      break;
    case kIdManagerProjects:
      EditProjects();
      break;
    default:
      break;
  }
}

}  // namespace tarvok
