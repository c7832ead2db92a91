/*
 * Turns typed text into a user name, compares names with ASCII case folded, and decides whether a
 * name can stand as registry key, section and directory at once.
 */
#include "users/user_name.h"

#include <cctype>

#include "common/coding.h"

namespace tarvok {
namespace {

char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string NormalizeUserName(std::string_view typed) {
  std::string name(Utf8Prefix(typed, kUserNameMax));
  size_t blank = name.find(' ');
  // Only the first blank goes, so "a b c" becomes "ab c"; trimming then handles blanks at the
  // ends, and an all-blank input gives an empty name.
  if (blank != std::string::npos) name.erase(blank, 1);
  size_t begin = name.find_first_not_of(' ');
  if (begin == std::string::npos) return std::string();
  size_t end = name.find_last_not_of(' ');
  return name.substr(begin, end - begin + 1);
}

bool SameUserName(std::string_view a, std::string_view b) {
  // Both are cut to nine bytes, so two longer names that agree in their first nine bytes count as
  // the same user.
  a = a.substr(0, kUserNameMax + 1);
  b = b.substr(0, kUserNameMax + 1);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

bool IsUsableUserName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Compared through SameUserName, so "users" and "Users" are refused as well.
  if (SameUserName(name, "USERS")) return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == '[' || c == ']' || c == '"')
      return false;
  }
  return true;
}

}  // namespace tarvok
