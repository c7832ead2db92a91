#include "messages/recipient_list.h"

#include <cctype>

#include "common/string_ids.h"

namespace tarvok {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> SplitRecipients(const std::string& list) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) names.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

bool HasRecipient(const std::string& list, const std::string& name) {
  for (const std::string& listed : SplitRecipients(list)) {
    if (SameName(listed, name)) return true;
  }
  return false;
}

int AddRecipient(std::string& list, const std::string& name) {
  if (HasRecipient(list, name)) return kStrAlreadyRecipient;
  if (!list.empty()) list += ",";
  list += name;
  return 0;
}

}  // namespace tarvok
