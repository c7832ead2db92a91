// The text of an initialisation file as lines, with the lookups and edits
// that keep every line not concerned exactly as it was.
#ifndef TARVOK_PLATFORM_PROFILE_TEXT_H_
#define TARVOK_PLATFORM_PROFILE_TEXT_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvok {

class ProfileText {
 public:
  explicit ProfileText(std::string_view contents);

  [[nodiscard]] std::string ToString() const;

  [[nodiscard]] std::optional<std::string> Get(std::string_view section,
                                               std::string_view key) const;
  [[nodiscard]] std::vector<std::string> Keys(std::string_view section) const;
  [[nodiscard]] bool HasSection(std::string_view section) const;

  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Both return whether anything was removed.
  [[nodiscard]] bool DeleteKey(std::string_view section, std::string_view key);
  [[nodiscard]] bool DeleteSection(std::string_view section);

 private:
  // Line index of the section's header, or -1.
  [[nodiscard]] int FindSection(std::string_view section) const;
  // One past the section's last line (the next header or the end).
  [[nodiscard]] int SectionEnd(int header) const;
  [[nodiscard]] int FindKey(int header, std::string_view key) const;

  std::vector<std::string> lines_;
  bool final_newline_ = true;
};

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_PROFILE_TEXT_H_
