/*
 * Parses the help index into a map keyed by the normalized file name and the exact key, and
 * answers lookups from it. Resolve tries the key itself, then the file's empty key (its contents
 * page), then the main contents page.
 */
#include "shell/view/help_topics.h"

namespace tarvok {
namespace {

// Only trailing carriage returns and spaces go, so a line ending in "\r\n" still gives a clean
// page name; leading blanks stay.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string HelpTopics::NormalFileName(std::string_view file) {
  // find gives npos when there is no '>', and substr(0, npos) then keeps the whole name. Only
  // ASCII A to Z are lowered below.
  file = file.substr(0, file.find('>'));
  std::string name(file);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

HelpTopics HelpTopics::Parse(std::string_view index) {
  HelpTopics topics;
  while (!index.empty()) {
    size_t end = index.find('\n');
    std::string_view line = index.substr(0, end);
    // A last line without a newline is still read; after it index is empty and the loop stops.
    index = end == std::string_view::npos ? std::string_view() : index.substr(end + 1);
    size_t tab1 = line.find('\t');
    if (tab1 == std::string_view::npos) continue;
    size_t tab2 = line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    std::string_view page = Trimmed(line.substr(tab2 + 1));
    if (page.empty()) continue;
    // A repeated file and key pair keeps the page of its last line.
    topics.pages_[{NormalFileName(line.substr(0, tab1)),
                   std::string(line.substr(tab1 + 1, tab2 - tab1 - 1))}] = std::string(page);
  }
  return topics;
}

std::optional<std::string> HelpTopics::Find(std::string_view file, std::string_view key) const {
  auto it = pages_.find({NormalFileName(file), std::string(key)});
  if (it == pages_.end()) return std::nullopt;
  return it->second;
}

std::string HelpTopics::Resolve(std::string_view file, std::string_view key) const {
  if (std::optional<std::string> page = Find(file, key)) return *page;
  if (std::optional<std::string> contents = Find(file, "")) return *contents;
  return kHelpContentsPage;
}

}  // namespace tarvok
