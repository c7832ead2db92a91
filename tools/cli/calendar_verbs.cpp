#include "verbs.h"

namespace tarvok::cli {

std::vector<Verb> CalendarVerbs() { return {}; }

}  // namespace tarvok::cli
