#include "verbs.h"

namespace tarvok::cli {

std::vector<Verb> WorkspaceVerbs() { return {}; }

}  // namespace tarvok::cli
