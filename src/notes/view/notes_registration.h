// How the Notes plug into the frame: their view (command 130).
#ifndef TARVOK_NOTES_VIEW_NOTES_REGISTRATION_H_
#define TARVOK_NOTES_VIEW_NOTES_REGISTRATION_H_

#include "shell/view/view_registry.h"

namespace tarvok {

void RegisterNotesModule(ViewRegistry& registry);

}  // namespace tarvok

#endif  // TARVOK_NOTES_VIEW_NOTES_REGISTRATION_H_
