/*
 * Converts a string-table entry, held as UTF-8, into a QString.
 */
#include "common/view/control_id.h"

#include "common/string_table.h"

namespace tarvok {

QString Text(int string_id) {
  std::string_view text = String(string_id);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvok
