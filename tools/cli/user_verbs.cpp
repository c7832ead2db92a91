#include "verbs.h"

namespace tarvok::cli {

std::vector<Verb> UserVerbs() { return {}; }

}  // namespace tarvok::cli
