// The user registry orgusers.ini in the installation root.
//
//   [USERS]
//   LASTUSER=3          highest user number in use; "0" or absent: no user
//   1=Ann               the name registered under each number; gaps allowed
//   3=Cy
//   [Ann]               one section per user, named after the user
//   DIR=Ann             the user's directory name, always the user name
//   default=1           on the default user only
//   LastDate=5-3-1997   the end of the user's previous run (day-month-year)
//   LastTime=14:5       (24-hour hour:minute)
//
// Scans run over the numbers 1 to LASTUSER in increasing order; a number whose
// key is absent or empty holds no user.
//
// Every change is one read-modify-write of the file under its exclusive lock,
// so two copies of the program adding or deleting users at the same moment
// never lose each other's change. Reads wait for a writer to finish.
#ifndef TARVOK_USERS_USER_REGISTRY_H_
#define TARVOK_USERS_USER_REGISTRY_H_

#include <optional>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "users/last_moment.h"

namespace tarvok {

// Frozen names of the registry (stored in files: do not change).
inline constexpr char kRegistryFileName[] = "orgusers.ini";
inline constexpr char kUsersSection[] = "USERS";
inline constexpr char kLastUserKey[] = "LASTUSER";
inline constexpr char kDirKey[] = "DIR";
inline constexpr char kDefaultKey[] = "default";
// The directory whose presence registers the sample user on a first run.
inline constexpr char kSampleUserName[] = "Example";

// How many users an installation may have.
inline constexpr int kMaxUsers = 5;

struct RegisteredUser {
  int number = 0;
  std::string name;
};

// What AddNewUser did.
enum class AddUserResult {
  kAdded,
  kNameTaken,  // a present user has the name (without regard to case)
  kFull,       // the installation already has its most users
  kFailed,     // the registry could not be read or written; nothing changed
};

class UserRegistry {
 public:
  // `program_directory` is the installation root.
  explicit UserRegistry(const std::string& program_directory, FileSystem& fs = LocalFileSystem());

  [[nodiscard]] const std::string& path() const { return file_.path(); }
  [[nodiscard]] const ProfileFile& file() const { return file_; }

  [[nodiscard]] bool Readable() const { return file_.Readable(); }
  // Creates an empty registry when none exists; false when it cannot.
  [[nodiscard]] bool CreateIfMissing() const { return file_.CreateIfMissing(); }

  // The present users in number order; nullopt when the registry cannot be
  // read (the readers below then see an empty registry).
  [[nodiscard]] std::optional<std::vector<RegisteredUser>> ReadUsers() const;

  // LASTUSER, or nullopt when the key is absent.
  [[nodiscard]] std::optional<int> LastUser() const;
  // The present users in number order.
  [[nodiscard]] std::vector<RegisteredUser> Users() const;
  // The number of present users among 1 .. LASTUSER.
  [[nodiscard]] int CountUsers() const;

  // The registered spelling of the user `name` names (without regard to
  // case), or nullopt when nobody of that name is registered.
  [[nodiscard]] std::optional<std::string> FindUser(const std::string& name) const;

  // The first user (in number order) whose section carries default = 1.
  [[nodiscard]] std::optional<std::string> FindDefaultUser() const;
  // Clears the default mark; then, unless `mark` is -1, sets it on `user`.
  // Does nothing at all when LASTUSER is absent. False when the registry
  // could not be written (nothing changed).
  [[nodiscard]] bool SetDefaultUser(int mark, const std::string& user) const;

  // The number a new user would get: 1 for an empty registry, else the first
  // gap below LASTUSER, else LASTUSER + 1. nullopt when a present name equals
  // `name` without regard to case (the scan stops there).
  [[nodiscard]] std::optional<int> NumberForNewUser(const std::string& name) const;
  // Registers `name` under the number NumberForNewUser gives (LASTUSER
  // becomes the larger of the two) with DIR = name, when fewer than
  // `max_users` users are present. Numbering, the checks and the write are
  // one step under the registry's lock. *number (when given) receives the
  // number on kAdded.
  [[nodiscard]] AddUserResult AddNewUser(const std::string& name, int max_users,
                                         int* number = nullptr) const;
  // Registers `name` under `number` as it is given (LASTUSER becomes the
  // larger of the two), with DIR = name. False when the file cannot be
  // written.
  [[nodiscard]] bool AddUser(int number, const std::string& name) const;
  // Removes the user's section and key and sets LASTUSER to the highest
  // number still in use ("0" when none). False when the registry could not
  // be written (nothing changed).
  [[nodiscard]] bool RemoveUser(const std::string& name) const;

  // Registers the sample user as user 1 (on a new, empty registry).
  [[nodiscard]] bool RegisterSampleUser() const;

  // The stored LastDate and LastTime texts of a user, nullopt when absent.
  [[nodiscard]] std::optional<std::string> LastDate(const std::string& user) const;
  [[nodiscard]] std::optional<std::string> LastTime(const std::string& user) const;
  // Records the end of a run: the LastDate and LastTime texts (their format
  // and reading rules are in users/last_moment.h).
  [[nodiscard]] bool WriteLastMoment(const std::string& user, const std::string& last_date,
                                     const std::string& last_time) const;

 private:
  ProfileFile file_;
};

}  // namespace tarvok

#endif  // TARVOK_USERS_USER_REGISTRY_H_
