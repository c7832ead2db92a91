#include "app/registered_modules.h"

namespace tarvok {

void RegisterModules(ViewRegistry& registry) {
  // Each module adds its registration here, one call each.
}

}  // namespace tarvok
