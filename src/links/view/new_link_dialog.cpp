/*
 * Builds a dialog with two alike halves, each a radio group of the five item kinds, a search text
 * and a result list, plus a project combo. Search fills both lists through the links module's item
 * search. Each row keeps its location, id and kind, and Chosen reads them back into an ItemRef.
 * CreateLink then drives the linking session as two clicks would: it opens the builder if needed
 * and switches the session to the dialog's project just for this link. Afterwards the builder's
 * own project is back.
 */
#include "links/view/new_link_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/result.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "links/view/link_builder.h"
#include "links/view/link_item_texts.h"
#include "links/view/links_view_ids.h"

namespace tarvok {
namespace {

// Longest search text either half accepts, passed to NumberedEdit.
constexpr int kSearchTextMax = 99;

}  // namespace

NewLinkDialog::NewLinkDialog(const ViewContext& context, LinksModule& links, int project_index,
                             QWidget* parent)
    : QDialog(parent), context_(context), links_(links) {
  setObjectName("DLG_NEWLINK");
  setWindowTitle(tr("New Link"));
  setMinimumSize(640, 420);

  projects_ = new QComboBox(this);
  SetControlId(projects_, kIdProjectCombo);
  FillProjects(projects_, links_);
  // Keeps the requested index inside the combo: with two projects, 5 becomes 1 and -1 becomes 0.
  // With an empty combo, max(0, -1) makes the range 0..0.
  projects_->setCurrentIndex(std::clamp(project_index, 0, std::max(0, projects_->count() - 1)));

  search_ = NumberedButton(tr("&Search"), kIdSearch, this);
  create_ = NumberedButton(tr("&Create link"), kIdCreateLink, this);
  QPushButton* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  icon_ = new QLabel(this);
  SetControlId(icon_, kIdLinkIcon);
  icon_->setPixmap(QIcon(":/icons/tool_link.svg").pixmap(28, 28));
  connect(search_, &QPushButton::clicked, this, &NewLinkDialog::Search);
  connect(create_, &QPushButton::clicked, this, &NewLinkDialog::CreateLink);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* halves = new QHBoxLayout;
  halves->addWidget(
      MakeHalf(tr("First link item"), kIdFirstRadio, kIdFirstText, kIdFirstList, &first_));
  halves->addWidget(icon_);
  halves->addWidget(
      MakeHalf(tr("Second link item"), kIdSecondRadio, kIdSecondText, kIdSecondList, &second_));
  auto* project_row = new QHBoxLayout;
  project_row->addWidget(new QLabel(tr("Link Project:"), this));
  project_row->addWidget(projects_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(halves, 1);
  layout->addLayout(project_row);
  layout->addLayout(ButtonRow({search_, create_, cancel}));
  // Enter runs a search rather than creating a link.
  search_->setDefault(true);
  // Sets the starting state: both texts are empty, so Search is disabled, and no row is chosen, so
  // Create link is disabled.
  UpdateButtons();
}

QWidget* NewLinkDialog::MakeHalf(const QString& title, int first_radio, int text_id, int list_id,
                                 Half* half) {
  auto* box = new QGroupBox(title, this);
  // The button ids are the item kinds themselves, so checkedId() later gives the kind to search
  // with no lookup.
  half->kinds = new QButtonGroup(box);
  auto* radios = new QGridLayout;
  for (int i = 0; i < static_cast<int>(kNewLinkKinds.size()); ++i) {
    auto* radio = new QRadioButton(KindName(kNewLinkKinds[i]), box);
    radio->setIcon(KindIcon(kNewLinkKinds[i]));
    SetControlId(radio, first_radio + i);
    half->kinds->addButton(radio, kNewLinkKinds[i]);
    // Two radios per row: indexes 0 and 1 fill row 0, and index 4 (Planner) sits alone in row 2.
    radios->addWidget(radio, i / 2, i % 2);
    // The first kind starts checked, so checkedId() has a kind even before the user picks one.
    if (i == 0) radio->setChecked(true);
  }
  half->text = NumberedEdit(text_id, kSearchTextMax, false, box);
  half->text->setPlaceholderText(tr("Text to look for"));
  half->results = new QListWidget(box);
  SetControlId(half->results, list_id);
  half->results->setIconSize(QSize(20, 20));
  half->results->setWordWrap(true);
  // Typing and choosing a row both change which buttons are allowed, so each re-runs
  // UpdateButtons.
  connect(half->text, &QLineEdit::textChanged, this, &NewLinkDialog::UpdateButtons);
  connect(half->results, &QListWidget::currentRowChanged, this, &NewLinkDialog::UpdateButtons);
  auto* layout = new QVBoxLayout(box);
  layout->addLayout(radios);
  layout->addWidget(half->text);
  layout->addWidget(half->results, 1);
  return box;
}

void NewLinkDialog::UpdateButtons() {
  // Search needs text in both halves. Create link and its icon need a current row in both lists.
  search_->setEnabled(!first_.text->text().isEmpty() && !second_.text->text().isEmpty());
  const bool both = first_.results->currentRow() >= 0 && second_.results->currentRow() >= 0;
  create_->setEnabled(both);
  icon_->setEnabled(both);
}

void NewLinkDialog::FillHalf(Half& half) {
  half.results->clear();
  LinkableItems* items = links_.items();
  // Without an item index the list stays empty after the clear above.
  if (items == nullptr) return;
  const int kind = half.kinds->checkedId();
  for (const ItemRef& hit : items->Search(kind, half.text->text().toStdString())) {
    // The entry begins with the item's location and id.
    const QString summary = SummaryText(links_, hit, context_.national);
    auto* row =
        new QListWidgetItem(KindIcon(kind), QString(summary).replace('\n', "  -  "), half.results);
    // Location and id are kept as text, for example location 100 and id 2 as "100 2", and Chosen
    // splits them again.
    row->setData(Qt::UserRole, QStringLiteral("%1 %2").arg(hit.location).arg(hit.id));
    // The kind is stored per row because the radios may change after the search.
    row->setData(Qt::UserRole + 1, kind);
  }
}

void NewLinkDialog::Search() {
  first_.results->clear();
  second_.results->clear();
  // The host's wait state brackets both searches.
  context_.host.BeginWait();
  FillHalf(first_);
  FillHalf(second_);
  context_.host.EndWait();
  // After the clear no row is current, so Create link is disabled until a row is picked in each
  // list.
  UpdateButtons();
}

std::optional<ItemRef> NewLinkDialog::Chosen(const Half& half) const {
  QListWidgetItem* row = half.results->currentItem();
  if (row == nullptr) return std::nullopt;
  const QStringList numbers = row->data(Qt::UserRole).toString().split(' ');
  // Any text that does not split into exactly two parts gives no item.
  if (numbers.size() != 2) return std::nullopt;
  // ItemRef takes kind, id, location, so the second number is the id and the first the location.
  // "100 2" gives id 2 at location 100.
  return ItemRef{row->data(Qt::UserRole + 1).toInt(), numbers[1].toInt(), numbers[0].toInt()};
}

void NewLinkDialog::CreateLink() {
  std::optional<ItemRef> a = Chosen(first_);
  std::optional<ItemRef> b = Chosen(second_);
  const int32_t project = SelectedProject(projects_);
  // Nothing happens without a row in both lists or when no project is selected (a negative index).
  if (!a || !b || project < 0) return;
  LinkingSession& session = links_.session();
  // The session's own project is saved here and restored at the end, so the builder keeps the
  // project the user chose there.
  const int32_t previous = session.project();
  // The link runs through the builder, so one is opened when none is.
  if (OpenLinkBuilder() == nullptr) StartLinking(context_);
  session.set_project(project);
  // Disabled while the link is made, so its buttons cannot start a second link meanwhile.
  setEnabled(false);
  // BeginLink and CompleteLink stand for the two item clicks. The outcome is dropped, and the
  // dialog stays open for another link.
  if (session.state() == 0) session.Start();
  session.BeginLink(*a);
  (void)session.CompleteLink(*b);
  setEnabled(true);
  session.set_project(previous);
}

}  // namespace tarvok
