#include "common/host.h"

#include <cstdlib>

#include "common/string_table.h"

namespace tarvok {

void Host::Inform(int id) { Inform(id, std::string(String(id))); }

bool Host::Ask(int id) { return Ask(id, std::string(String(id))); }

void Host::Fatal(int id) {
  Fatal(id, std::string(String(id)));
  std::abort();  // not reached: implementations of Fatal never return
}

}  // namespace tarvok
