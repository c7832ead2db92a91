// The user's own programs: the items of the Tools menu, kept in user.mli.
//
//   SECTION       KEY       VALUE
//   User_Program  N_name    the name shown in the menu (up to 80 characters)
//                 N         the program, file or web address (up to 260)
//                 N_www     "1" when N is a web page, "0" otherwise
//
// for N = 1 to 49. An item exists when its name key exists; a new item takes
// the lowest number whose name key is absent, and when all 49 are in use no
// item is added.
#ifndef TARVOK_PROGRAMS_USER_PROGRAMS_H_
#define TARVOK_PROGRAMS_USER_PROGRAMS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"

namespace tarvok {

inline constexpr char kUserProgramSection[] = "User_Program";
inline constexpr int kFirstUserProgram = 1;
inline constexpr int kLastUserProgram = 49;
inline constexpr size_t kUserProgramNameLimit = 80;
inline constexpr size_t kUserProgramTargetLimit = 260;

struct UserProgram {
  int number = 0;
  std::string name;
  std::string target;  // empty for a new item
  bool www = false;

  friend bool operator==(const UserProgram&, const UserProgram&) = default;
};

// Why a name or target cannot be stored, or "" when it can: too long, or a
// line break, which would cut the settings line in two.
[[nodiscard]] std::string UserProgramNameProblem(std::string_view name);
[[nodiscard]] std::string UserProgramTargetProblem(std::string_view target);

class UserPrograms {
 public:
  // `file` is the user's user.mli; it must outlive this object.
  explicit UserPrograms(const ProfileFile& file) : file_(file) {}

  [[nodiscard]] const std::string& path() const { return file_.path(); }

  // Every item in number order; nullopt when the file cannot be read.
  [[nodiscard]] std::optional<std::vector<UserProgram>> List() const;
  // Item n, or nullopt when it does not exist (or cannot be read).
  [[nodiscard]] std::optional<UserProgram> Find(int number) const;

  // Stores `name` with an empty target under the lowest free number and
  // returns that number; 0 when all 49 are in use (nothing added), -1 when
  // the file cannot be written.
  [[nodiscard]] int Add(std::string_view name) const;
  // Writes the name, target and web-page flag of `item.number`.
  [[nodiscard]] bool Change(const UserProgram& item) const;
  // Removes the three keys of item n.
  [[nodiscard]] bool Delete(int number) const;

 private:
  const ProfileFile& file_;
};

// The lowest number 1..49 that `items` leave free, or 0.
[[nodiscard]] int LowestFreeNumber(const std::vector<UserProgram>& items);

}  // namespace tarvok

#endif  // TARVOK_PROGRAMS_USER_PROGRAMS_H_
