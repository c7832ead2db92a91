// What the links' windows show of an item: its summary and its kind's icon
// and colour.
#ifndef TARVOK_LINKS_VIEW_LINK_ITEM_TEXTS_H_
#define TARVOK_LINKS_VIEW_LINK_ITEM_TEXTS_H_

#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QString>

#include "links/links_module.h"
#include "platform/national_settings.h"

namespace tarvok {

// The item's two-line summary; "?" when it cannot be read.
QString SummaryText(LinksModule& links, const ItemRef& item, const NationalSettings& national);
// The first line of a Link Manager cell.
QString HeaderText(LinksModule& links, const ItemRef& item, const NationalSettings& national);
// The icon of the item's module (its view's icon).
QIcon KindIcon(int kind);
// The colour of the module's caption band.
QColor KindColour(int kind);
// The module's name (the Link Manager's column titles).
QString KindName(int kind);

// The projects in a combo box: the ProjectEntryText as data, the name shown.
void FillProjects(QComboBox* combo, LinksModule& links);
// The project of the combo's current entry; -1 when none.
int32_t SelectedProject(const QComboBox* combo);

}  // namespace tarvok

#endif  // TARVOK_LINKS_VIEW_LINK_ITEM_TEXTS_H_
