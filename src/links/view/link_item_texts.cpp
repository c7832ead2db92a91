/*
 * Turns items and kinds into what the links' windows display, and moves projects into and out of a
 * combo box. The two text functions read the item through the module's LinkableItems source. The
 * icon and colour functions look the kind up in the registered view kinds. A project is stored in
 * the combo as entry text, which SelectedProject parses back to the project id.
 */
#include "links/view/link_item_texts.h"

#include <QComboBox>

#include "common/string_ids.h"
#include "common/view/control_id.h"
#include "links/link_texts.h"
#include "shell/view/view_kind.h"

namespace tarvok {

QString SummaryText(LinksModule& links, const ItemRef& item, const NationalSettings& national) {
  LinkableItems* items = links.items();
  // The result is "?" both when the module has no item source and when the item cannot be read.
  std::optional<LinkedItem> read = items != nullptr ? items->Read(item) : std::nullopt;
  if (!read) return QStringLiteral("?");
  return QString::fromStdString(ItemSummary(item.kind, *read, national));
}

QString HeaderText(LinksModule& links, const ItemRef& item, const NationalSettings& national) {
  LinkableItems* items = links.items();
  std::optional<LinkedItem> read = items != nullptr ? items->Read(item) : std::nullopt;
  if (!read) return QStringLiteral("?");
  return QString::fromStdString(ItemHeader(item.kind, *read, national));
}

QIcon KindIcon(int kind) {
  // The first view kind whose command equals `kind` supplies the icon. An unknown kind gets an
  // empty QIcon.
  for (const ViewKind& view : kViewKinds) {
    if (view.command == kind) return QIcon(QString::fromUtf8(view.icon));
  }
  return QIcon();
}

QColor KindColour(int kind) {
  for (const ViewKind& view : kViewKinds) {
    if (view.command == kind) {
      // Band colours that are light would not read on a white cell.
      const QColor band(view.band_colour.red, view.band_colour.green, view.band_colour.blue);
      // QColor::darker(220) divides the brightness by 2.2, so a band of lightness 200 is darkened,
      // while one of lightness 100 is used as it stands.
      return band.lightness() > 120 ? band.darker(220) : band;
    }
  }
  // An unknown kind is drawn in black.
  return Qt::black;
}

QString KindName(int kind) {
  switch (kind) {
    case kItemAppointment:
      return Text(2145);
    case kItemTask:
      return Text(2146);
    case kItemPlannerProject:
      return Text(2148);
    case kItemAddress:
      return Text(2149);
    case kItemNote:
      return Text(2150);
    default:
      // Any other kind gets an empty title.
      return QString();
  }
}

void FillProjects(QComboBox* combo, LinksModule& links) {
  // Clearing first lets the combo be refilled without entries being doubled.
  combo->clear();
  for (const LinkProject& p : links.projects().List()) {
    const std::string entry = ProjectEntryText({p.offset, p.id, p.name});
    combo->addItem(QString::fromStdString(p.name), QString::fromStdString(entry));
  }
}

int32_t SelectedProject(const QComboBox* combo) {
  if (combo->currentIndex() < 0) return -1;
  std::optional<ProjectEntry> entry =
      ParseProjectEntryText(combo->currentData().toString().toStdString());
  return entry ? entry->id : -1;
}

}  // namespace tarvok
