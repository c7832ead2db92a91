// The index of the help topics: which page shows a help file at a key.
//
// The index is a text of lines "help file <TAB> key <TAB> page", the page
// relative to the help folder. Help file names compare without regard to case
// and without a window suffix ("tarvok.hlp>sec" is "tarvok.hlp"); keys are the
// exact texts the program passes, an empty key naming the file's contents.
#ifndef TARVOK_SHELL_VIEW_HELP_TOPICS_H_
#define TARVOK_SHELL_VIEW_HELP_TOPICS_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarvok {

inline constexpr char kMainHelpFile[] = "tarvok.hlp";
// The main contents page, for help files the index does not know.
inline constexpr char kHelpContentsPage[] = "index.html";

class HelpTopics {
 public:
  // Reads the index; lines without two tabs are skipped.
  static HelpTopics Parse(std::string_view index);

  // The page the index lists for `file` at `key` (an empty key: the file's
  // contents page), or nullopt when it lists none. A page may end in
  // "#anchor", a place on the page.
  std::optional<std::string> Find(std::string_view file, std::string_view key) const;

  // The page of `file` at `key`: the key's page; for a key the index does not
  // list, the file's contents page; for a file it does not know, the main
  // contents page.
  std::string Resolve(std::string_view file, std::string_view key) const;

  // "Back.hlp>sec" -> "back.hlp".
  static std::string NormalFileName(std::string_view file);

 private:
  std::map<std::pair<std::string, std::string>, std::string> pages_;
};

}  // namespace tarvok

#endif  // TARVOK_SHELL_VIEW_HELP_TOPICS_H_
