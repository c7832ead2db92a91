/*
 * Lists the partners one item has in a chosen link project, with Break Link and Go to. Fill
 * rebuilds the list from LinkService::Partners whenever the combo changes, and each row keeps an
 * entry text that SelectedPartner parses back into an ItemRef. The combo index is shared with the
 * linking session: it is read at construction and written back in the destructor.
 */
#include "links/view/item_links_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/result.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "common/view/dialog_parts.h"
#include "links/link_texts.h"
#include "links/view/link_item_texts.h"
#include "links/view/links_view_ids.h"
#include "shell/view/item_linking.h"

namespace tarvok {

// Makes the item current in its owning module when items are wired, then asks the frame to show
// it: the item's kind as a command, a date refresh, then the linked-item command with the item's
// location.
void GoToItem(const ViewContext& context, LinksModule& links, const ItemRef& item) {
  if (links.items() != nullptr) links.items()->MakeCurrent(item);
  context.frame.SendCommand(item.kind);
  context.frame.SendCommand(kCmdRefreshDate);
  context.frame.SendCommand(kCmdShowLinkedItem, item.location);
}

ItemLinksDialog::ItemLinksDialog(const ViewContext& context, LinksModule& links,
                                 const ItemRef& item, QWidget* parent)
    : QDialog(parent), context_(context), links_(links), item_(item) {
  setObjectName("dlg_Link");
  setWindowTitle(tr("Link ..."));
  setMinimumSize(420, 300);

  projects_ = new QComboBox(this);
  SetControlId(projects_, kIdProjectCombo);
  FillProjects(projects_, links_);
  // The remembered index is clamped to the last entry, or to 0 when the combo is empty; e.g. a
  // remembered 5 with 3 projects selects index 2.
  projects_->setCurrentIndex(
      std::min(links_.session().remembered_index(), std::max(0, projects_->count() - 1)));
  connect(projects_, &QComboBox::currentIndexChanged, this, &ItemLinksDialog::Fill);

  partners_ = new QListWidget(this);
  SetControlId(partners_, kIdPartnerList);
  partners_->setIconSize(QSize(24, 24));
  partners_->setAlternatingRowColors(true);
  connect(partners_, &QListWidget::itemDoubleClicked, this, &ItemLinksDialog::GoTo);
  none_ = new QLabel(Text(kStrNoLinksInProject), this);
  SetControlId(none_, kIdNoLinksText);
  none_->setAlignment(Qt::AlignCenter);

  break_ = NumberedButton(tr("&Break Link"), kIdBreakLink, this);
  go_to_ = NumberedButton(tr("&Go to"), kIdGoTo, this);
  QPushButton* cancel = NumberedButton(tr("Cancel"), kIdCancel, this);
  go_to_->setDefault(true);
  connect(break_, &QPushButton::clicked, this, &ItemLinksDialog::BreakLink);
  connect(go_to_, &QPushButton::clicked, this, &ItemLinksDialog::GoTo);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* header = new QLabel(SummaryText(links_, item_, context_.national), this);
  header->setStyleSheet("font-weight: bold;");
  layout->addWidget(header);
  layout->addWidget(projects_);
  layout->addWidget(partners_, 1);
  layout->addWidget(none_, 1);
  layout->addLayout(ButtonRow({break_, go_to_, cancel}));
  // The index was set before the signal was connected, so the list is filled once by hand here.
  Fill();
}

ItemLinksDialog::~ItemLinksDialog() { links_.session().remember_index(projects_->currentIndex()); }

void ItemLinksDialog::Fill() {
  partners_->clear();
  const int32_t project = SelectedProject(projects_);
  std::optional<std::vector<LinkRecord>> records =
      project >= 0 ? links_.service().Partners(item_.id, project) : std::nullopt;
  for (const LinkRecord& r : records.value_or(std::vector<LinkRecord>())) {
    const QString summary = SummaryText(links_, r.second, context_.national);
    // The entry keeps its LinkEntryText: partner's kind, id, this item's id,
    // partner's location.
    const std::string entry =
        LinkEntryText({r.second.kind, r.second.id, item_.id, r.second.location, ""});
    // A multi-line summary is flattened onto one row, each line break becoming three spaces.
    auto* row = new QListWidgetItem(KindIcon(r.second.kind), QString(summary).replace('\n', "   "),
                                    partners_);
    row->setData(Qt::UserRole, QString::fromStdString(entry));
  }
  // An empty list is swapped for the no-links label and both actions are disabled, so Break Link
  // and Go to only act with a row.
  const bool empty = partners_->count() == 0;
  partners_->setVisible(!empty);
  none_->setVisible(empty);
  break_->setEnabled(!empty);
  go_to_->setEnabled(!empty);
  if (!empty) partners_->setCurrentRow(0);
}

std::optional<ItemRef> ItemLinksDialog::SelectedPartner() const {
  QListWidgetItem* row = partners_->currentItem();
  if (row == nullptr) return std::nullopt;
  std::optional<LinkEntry> entry =
      ParseLinkEntryText(row->data(Qt::UserRole).toString().toStdString());
  if (!entry) return std::nullopt;
  // In the stored entry, a is the partner's id and c its location, as Fill wrote them.
  return ItemRef{entry->kind, entry->a, entry->c};
}

void ItemLinksDialog::BreakLink() {
  std::optional<ItemRef> partner = SelectedPartner();
  if (!partner) return;
  (void)links_.service().DeleteLink(item_.id, partner->id, SelectedProject(projects_),
                                    kStrDeleteItemLink);
  // The service's result is ignored; the list is re-read either way, and the dialog closes once
  // the item has no partners left in this project.
  Fill();
  if (partners_->count() == 0) accept();
}

void ItemLinksDialog::GoTo() {
  std::optional<ItemRef> partner = SelectedPartner();
  if (!partner) return;
  accept();
  GoToItem(context_, links_, *partner);
}

}  // namespace tarvok
