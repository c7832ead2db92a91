/*
 * Builds the Address Book view: a strip of type tabs, three sort buttons, the AddressList page,
 * the "Look For:" row, the card with New/Ok/Delete, and a modeless PictureDialog. The AddressBook
 * holds the type filter, sort index, page and selection, and the AddressCardEditor holds the
 * editing mode. The view turns clicks into calls on these two and then calls Refresh, which
 * redraws the card, the buttons and the list from their state. Most handlers call EndEditing
 * first, so an open New or Change ends before the book's filter, sort, page or selection moves.
 * tab_types_ maps each tab index to a type value and is rebuilt by FillTabs.
 */
#include "address/view/address_view.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "address/view/address_geometry.h"
#include "address/view/address_view_ids.h"
#include "common/result.h"
#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "shell/view/frame_commands.h"
#include "shell/view/item_linking.h"
#include "shell/view/view_kind.h"
#include "users/workspace.h"

namespace tarvok {
namespace {

// FillTabs checks this against kTypeSlots + 1 with a static_assert, so changing the slot count
// stops the build instead of silently mismatching the strip.
constexpr int kTabCount = 7;  // "All" and six types share the strip

// Gives an auto-raised tool button its control id; the sort, picture and search buttons use it,
// and the search button turns auto-raise back off.
QToolButton* Tool(QWidget* parent, int id, const QString& text, const QString& tip) {
  auto* button = new QToolButton(parent);
  SetControlId(button, id);
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  return button;
}

QPushButton* Push(QWidget* parent, int id, const QString& text) {
  auto* button = new QPushButton(text, parent);
  SetControlId(button, id);
  return button;
}

}  // namespace

// Precondition: context.workspace is non-null and holds an AddressModule, because module_
// dereferences the Find result; the registered factory checks both before building.
AddressView::AddressView(const ViewContext& context, QWidget* parent)
    : OrganizerView(kViewAddressBook, parent),
      context_(context),
      module_(*context.workspace->Find<AddressModule>()),
      book_(module_.book()),
      editor_(book_, context.host) {
  setWindowTitle(Text(kStrTitleAddress));
  tabs_ = new QTabBar(this);
  SetControlId(tabs_, kIdAddressTabs);
  tabs_->setExpanding(true);
  tabs_->setDrawBase(true);

  auto* left = new QWidget(this);
  QScreen* screen = QGuiApplication::primaryScreen();
  // 768 is the height used when there is no primary screen; LeftPaneWidth derives the pane width
  // from the screen height.
  left->setFixedWidth(LeftPaneWidth(screen != nullptr ? screen->size().height() : 768));
  auto* sort_row = new QHBoxLayout;
  sort_row->addWidget(new QLabel(tr("Sort by:"), left));
  // The three buttons are auto-exclusive, so checking one unchecks the others; UpdateButtons later
  // sets which one is checked from the book's sort index.
  for (int i = 0; i < 3; ++i) {
    sort_[i] = Tool(left, kIdSortFirst + i, QString::number(i + 1),
                    tr("Order by the type's field %1").arg(i + 1));
    sort_[i]->setCheckable(true);
    sort_[i]->setAutoExclusive(true);
    sort_row->addWidget(sort_[i]);
  }
  sort_row->addStretch();
  show_picture_ = Tool(left, kIdShowPicture, tr("Picture"), tr("Show the entry's picture"));
  show_picture_->setCheckable(true);
  sort_row->addWidget(show_picture_);

  list_ = new AddressList(book_, left);
  SetControlId(list_, kIdAddressList);

  auto* look_row = new QHBoxLayout;
  auto* look_label = new QLabel(tr("Look For:"), left);
  look_for_ = new QLineEdit(left);
  SetControlId(look_for_, kIdLookFor);
  look_for_->setMaxLength(static_cast<int>(kEntryFieldChars));
  look_label->setBuddy(look_for_);
  search_ = Tool(left, kIdSearch, tr("Find"), tr("Find the first entry at or after the text"));
  search_->setAutoRaise(false);
  look_row->addWidget(look_label);
  look_row->addWidget(look_for_, 1);
  look_row->addWidget(search_);

  auto* left_layout = new QVBoxLayout(left);
  left_layout->setContentsMargins(0, 0, 0, 0);
  left_layout->addLayout(sort_row);
  left_layout->addWidget(list_, 1);
  left_layout->addLayout(look_row);

  card_ = new AddressCard(this);
  new_ = Push(this, kIdNewEntry, tr("&New"));
  ok_ = Push(this, kIdOkChange, tr("&Ok"));
  delete_ = Push(this, kIdDeleteEntry, tr("&Delete"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {new_, ok_, delete_}) buttons->addWidget(b);
  auto* right = new QVBoxLayout;
  right->addWidget(card_, 1);
  right->addLayout(buttons);

  auto* body = new QHBoxLayout;
  body->addWidget(left);
  body->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(body, 1);

  // The dialog gets the workspace file system and the user's directory, which it passes to
  // LoadBitmap when it resolves picture paths.
  picture_ = new PictureDialog(book_, context.workspace->fs(), context.workspace->user().directory,
                               context.host, this);

  // currentChanged also fires on setCurrentIndex, so tab changes made in code (ShowEntry,
  // kCmdRefresh) go through SelectTab too; FillTabs blocks the signal while it rebuilds the strip.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { SelectTab(index); });
  for (int i = 0; i < 3; ++i) {
    // Button i sorts by field i (kSortFirstField + i). The result of SetSortIndex is ignored, and
    // Refresh shows whatever order the book now has.
    connect(sort_[i], &QToolButton::clicked, this, [this, i] {
      EndEditing();
      (void)book_.SetSortIndex(kSortFirstField + i);
      Refresh();
    });
  }
  connect(list_, &AddressList::RowClicked, this, [this](int slot) { SelectRow(slot); });
  // The selected entry's links (its marker in the list shows that it has
  // some): the list's context menu, or Ctrl+L.
  auto show_links = [this] {
    // Acts only on a selected entry that already has links; afterwards the card and list are
    // redrawn.
    const AddressEntry* entry = book_.selected_entry();
    if (entry == nullptr || !entry->linked()) return;
    ShowItemLinks(context_, this, kViewAddressBook, entry->id, entry->record_number);
    Refresh();
  };
  auto* links = new QAction(tr("&Links..."), this);
  links->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  // WidgetWithChildrenShortcut makes Ctrl+L fire only while focus is inside this view, not in
  // another view of the frame.
  links->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(links);
  connect(links, &QAction::triggered, this, show_links);
  // ActionsContextMenu turns the list's actions, here only Links, into its right-click menu.
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);
  list_->addAction(links);
  connect(list_, &AddressList::PreviousPage, this, [this] { HandleCommand(kCmdPageUp, 0); });
  connect(list_, &AddressList::NextPage, this, [this] { HandleCommand(kCmdPageDown, 0); });
  connect(search_, &QToolButton::clicked, this, [this] { LookFor(); });
  connect(look_for_, &QLineEdit::returnPressed, this, [this] { LookFor(); });
  connect(new_, &QPushButton::clicked, this, [this] { NewEntry(); });
  connect(ok_, &QPushButton::clicked, this, [this] { OkOrChange(); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteShown(); });
  // On showing, the dialog gets a copy of the selected entry, or nullopt when nothing is selected.
  // Hiding leaves the dialog's entry as it is.
  connect(show_picture_, &QToolButton::toggled, this, [this](bool on) {
    picture_->setVisible(on);
    if (on)
      picture_->SetEntry(book_.selected_entry() != nullptr
                             ? std::optional<AddressEntry>(*book_.selected_entry())
                             : std::nullopt);
  });
  // Keeps the Picture button in step when the dialog is finished by itself rather than through
  // this button.
  connect(picture_, &QDialog::finished, this, [this] { show_picture_->setChecked(false); });
  connect(picture_, &PictureDialog::PictureChanged, this, [this] {
    // The page holds the new path already; the list redraws its mark.
    list_->update();
  });

  // A new view starts at "All", sorted by the first field, on the first page.
  (void)book_.SetTypeFilter(kTypeValueAll);
  (void)book_.SetSortIndex(kSortFirstField);
  // FillTabs runs after the filter is set to All, so it picks tab 0; its signal blocker keeps
  // SelectTab from firing during construction.
  FillTabs();
  Refresh();
}

// Rebuilds the strip from scratch with tab 0 as "All", then one tab per in-use type slot with type
// value slot + 1. Unused slots are skipped, so a tab index and a slot can differ: with slots 0 and
// 2 in use, tab_types_ is {All, 1, 3}. The current tab is the one whose value equals the book's
// filter, or 0 if none does.
void AddressView::FillTabs() {
  QSignalBlocker block(tabs_);
  while (tabs_->count() > 0) tabs_->removeTab(0);
  tab_types_.clear();
  tabs_->addTab(Text(kStrAllTab));
  tab_types_.push_back(kTypeValueAll);
  for (int slot = 0; slot < kTypeSlots; ++slot) {
    TypeRecord type;
    if (module_.types().GetType(slot, &type) != kOk || !type.in_use()) continue;
    tabs_->addTab(QString::fromStdString(type.name));
    tab_types_.push_back(slot + 1);
  }
  static_assert(kTabCount == kTypeSlots + 1);
  int current = 0;
  for (size_t i = 0; i < tab_types_.size(); ++i) {
    if (tab_types_[i] == book_.type_filter()) current = static_cast<int>(i);
  }
  tabs_->setCurrentIndex(current);
}

// Out-of-range indexes, such as -1 from an empty strip, fall back to "All".
int AddressView::TabType(int index) const {
  if (index < 0 || index >= static_cast<int>(tab_types_.size())) return kTypeValueAll;
  return tab_types_[index];
}

void AddressView::SelectTab(int index) {
  EndEditing();
  (void)book_.SetTypeFilter(TabType(index));
  Refresh();
}

// Select fails for an empty row, and then nothing happens beyond ending the edit. If a link in
// progress takes the click, the view only redraws. Otherwise the view redraws and also updates a
// visible picture window.
void AddressView::SelectRow(int slot) {
  EndEditing();
  if (!book_.Select(slot)) return;
  if (const AddressEntry* clicked = book_.selected_entry();
      clicked != nullptr &&
      TakeClickWhileLinking(context_, kViewAddressBook, clicked->id, clicked->record_number)) {
    Refresh();
    return;
  }
  Refresh();
  if (const AddressEntry* entry = book_.selected_entry()) {
    if (picture_->isVisible()) picture_->SetEntry(*entry);
  }
}

void AddressView::NewEntry() {
  // The editor is told whether a link is being made before New starts.
  editor_.set_linking(LinkingState(context_) != 0);
  if (!editor_.New()) return;
  // While the mode is kNew, ShowCard leaves the texts empty, so the card opens blank even when an
  // entry is selected.
  ShowCard();
  card_->SetEditable(true);
  UpdateButtons();
  list_->update();
}

// One button does two jobs. With no edit open it starts Change on the selected entry; otherwise it
// saves the card's texts through Ok.
void AddressView::OkOrChange() {
  if (editor_.mode() == Editing::kNone) {
    editor_.set_linking(LinkingState(context_) != 0);
    if (!editor_.Change()) return;
    card_->SetEditable(true);
    UpdateButtons();
    return;
  }
  AddressEntry saved;
  // A refusal has been told; the card keeps the texts for another try.
  if (editor_.Ok(card_->Texts(), &saved) != kOk) return;
  // sort_index minus kSortFirstField is the field the book sorts by; for example, the second sort
  // button puts the saved entry's fields[1] into Look For.
  look_for_->setText(QString::fromStdString(saved.fields[book_.sort_index() - kSortFirstField]));
  card_->SetEditable(false);
  Refresh();
}

// Does nothing without a selection. The editor asks before deleting, and a No or a refusal leaves
// the entry in place.
void AddressView::DeleteShown() {
  if (book_.selected_entry() == nullptr) return;
  card_->SetEditable(false);
  // A refusal or a No leaves the card showing what it showed.
  editor_.set_linking(LinkingState(context_) != 0);
  (void)editor_.Delete(/*ask=*/true);
  Refresh();
}

// Any open edit is not saved; the card only becomes read-only again.
void AddressView::LookFor() {
  card_->SetEditable(false);
  // A text that finds nothing is cleared for the next try.
  if (!editor_.LookFor(look_for_->text().toStdString())) look_for_->clear();
  Refresh();
}

// kCmdShowLinkedItem carries a record number in param; commands not handled here are ignored.
void AddressView::HandleCommand(int command, int param) {
  if (command == kCmdShowLinkedItem) {
    ShowEntry(param);
    return;
  }
  if (command == kCmdRefresh) {
    // The types may have changed in the type editor.
    EndEditing();
    FillTabs();
    (void)book_.SetTypeFilter(TabType(tabs_->currentIndex()));
    Refresh();
    return;
  }
  // The page keys and the list's arrows.
  if (command == kCmdPageUp || command == kCmdPageDown) {
    (void)param;
    EndEditing();
    // A turn that fails, such as PageDown on the last page, beeps and still redraws.
    bool turned = command == kCmdPageUp ? book_.PrevPage() : book_.NextPage();
    if (!turned) context_.host.Beep();
    Refresh();
  }
}

void AddressView::ShowEntry(int32_t record_number) {
  AddressEntry entry;
  // A record number that reads no entry only beeps: the tab, page and selection stay as they were.
  if (!book_.ReadEntry(record_number, &entry)) return context_.host.Beep();
  EndEditing();
  // A tab of another type would hide the entry: its own tab shows it, ready
  // to be changed ("All" when the type has no tab).
  if (book_.type_filter() != kTypeValueAll && book_.type_filter() != entry.type) {
    auto own = std::find(tab_types_.begin(), tab_types_.end(), static_cast<int>(entry.type));
    // Changing the index fires currentChanged, so SelectTab applies the new filter before GoToKey
    // below searches.
    tabs_->setCurrentIndex(own != tab_types_.end() ? static_cast<int>(own - tab_types_.begin())
                                                   : 0);  // SelectTab follows
  }
  // The page that starts at the entry's sort key; entries with the same key
  // may come first, so the page is turned until it holds the entry.
  if (book_.GoToKey(entry.fields[book_.sort_index() - kSortFirstField])) {
    for (;;) {
      const std::vector<AddressEntry>& page = book_.page();
      auto at = std::find_if(page.begin(), page.end(), [&](const AddressEntry& e) {
        return e.record_number == record_number;
      });
      if (at != page.end()) {
        (void)book_.Select(static_cast<int>(at - page.begin()));
        break;
      }
      if (!book_.NextPage()) break;
    }
  }
  Refresh();
  if (const AddressEntry* shown = book_.selected_entry()) {
    if (picture_->isVisible()) picture_->SetEntry(*shown);
  }
}

// The card uses the selected entry's own type, or the tab's type when nothing is selected. Type
// values are slot + 1, hence the - 1. "All", or a type that cannot be read, gives a blank card
// with no fields.
void AddressView::ShowCard() {
  const AddressEntry* shown = book_.selected_entry();
  int type_value = shown != nullptr ? shown->type : book_.type_filter();
  TypeRecord type;
  if (type_value == kTypeValueAll || module_.types().GetType(type_value - 1, &type) != kOk) {
    card_->Show(0, "", {}, {});
    return;
  }
  std::vector<std::string> names;
  for (int i = 0; i < type.FieldCount(); ++i) names.push_back(type.fields[i].name);
  std::array<std::string, kFieldSlots> texts;
  if (shown != nullptr && editor_.mode() != Editing::kNew) texts = shown->fields;
  card_->Show(type_value, type.name, names, texts);
}

// Enabled states come from the editor's mode; the Ok button reads "Change" when the editor offers
// to change the shown entry.
void AddressView::UpdateButtons() {
  new_->setEnabled(editor_.NewEnabled());
  ok_->setText(editor_.OffersChange() ? tr("&Change") : tr("&Ok"));
  ok_->setEnabled(editor_.OkEnabled());
  delete_->setEnabled(editor_.DeleteEnabled());
  for (int i = 0; i < 3; ++i) sort_[i]->setChecked(book_.sort_index() == kSortFirstField + i);
}

// Ends any New or Change without saving it.
void AddressView::EndEditing() {
  editor_.End();
  card_->SetEditable(false);
}

// The card is drawn first and then the buttons, which depend on the same selection and mode.
void AddressView::Refresh() {
  ShowCard();
  UpdateButtons();
  list_->update();
}

}  // namespace tarvok
