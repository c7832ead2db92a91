/*
 * Stores the view's kind; all command handling belongs to subclasses.
 */
#include "shell/view/organizer_view.h"

namespace tarvok {

OrganizerView::OrganizerView(int kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

}  // namespace tarvok
