/*
 * Reads and edits the user registry: a profile text whose USERS section maps decimal numbers to
 * names and holds kLastUserKey, plus one section per user. Readers take a snapshot of the file and
 * derive the present users from it with PresentUsers, so one answer always comes from one
 * consistent copy. Writers hand file_.Update a callback that checks and edits the text it is
 * given, so a check and the change it guards, such as the name and capacity checks in AddNewUser,
 * happen on the same text. A new user gets the lowest free number below kLastUserKey, otherwise
 * kLastUserKey plus one.
 */
#include "users/user_registry.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "common/coding.h"
#include "common/format.h"
#include "platform/file.h"
#include "platform/profile_text.h"
#include "users/user_name.h"

namespace tarvok {
namespace {

// The registry as it is on disk at one moment, read under its shared lock
// (waiting for a writer); an empty registry when it cannot be read.
ProfileText Snapshot(const ProfileFile& file) {
  std::optional<ProfileText> text = file.Read();
  return text ? std::move(*text) : ProfileText("");
}

// The number a key of USERS stands for: a plain decimal "1", "2", ... as the
// scan asks for them; 0 for any other key.
int UserNumberOfKey(const std::string& key) {
  // At most nine digits, so n stays within int: "12" gives 12, while "012", "1a" and "" give 0 and
  // never match a user.
  if (key.empty() || key.size() > 9 || key[0] == '0') return 0;
  int n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<int> ReadLastUser(const ProfileText& text) {
  auto value = text.Get(kUsersSection, kLastUserKey);
  if (!value) return std::nullopt;
  return ParseProfileInt(*value);
}

// The present users among 1 .. LASTUSER, by number. Built from the keys the
// file holds, so a damaged LASTUSER cannot make the scan run for long.
std::map<int, std::string> PresentUsers(const ProfileText& text) {
  std::map<int, std::string> users;
  // A missing kLastUserKey, or a value of 0 or below, means no users at all, whatever numbered
  // keys remain.
  int last = ReadLastUser(text).value_or(0);
  if (last <= 0) return users;
  for (const std::string& key : text.Keys(kUsersSection)) {
    int number = UserNumberOfKey(key);
    // Keys above LASTUSER are ignored, and a number met twice keeps the first name found for it.
    if (number < 1 || number > last || users.count(number)) continue;
    // Names are cut to kUserNameMax bytes; an empty value leaves its number free.
    std::string name(Utf8Prefix(text.Get(kUsersSection, key).value_or(""), kUserNameMax));
    if (!name.empty()) users[number] = name;
  }
  return users;
}

bool CarriesDefault(const ProfileText& text, const std::string& user) {
  auto value = text.Get(user, kDefaultKey);
  return value && ParseProfileInt(*value) == 1;
}

// The number for `name` in `text`: see UserRegistry::NumberForNewUser.
std::optional<int> NumberFor(const ProfileText& text, const std::string& name) {
  int last = ReadLastUser(text).value_or(0);
  // With nothing recorded, the first user gets 1 without any name check.
  if (last <= 0) return 1;
  std::map<int, std::string> users = PresentUsers(text);
  for (auto& [number, present] : users) {
    if (SameUserName(present, name)) return std::nullopt;
  }
  // Lowest unused number: users {1,2,4} under LASTUSER 4 give 3; users {1,2,3} under LASTUSER 3
  // reach gap 4, which is not below last, so last + 1 = 4 is returned.
  int gap = 1;
  while (users.count(gap)) ++gap;
  if (gap < last) return gap;
  // Going past INT32_MAX is refused with nullopt, the same result as a taken name.
  if (last == INT32_MAX) return std::nullopt;
  return last + 1;
}

}  // namespace

UserRegistry::UserRegistry(const std::string& program_directory, FileSystem& fs)
    : file_(JoinPath(program_directory, kRegistryFileName), fs) {}

// Unlike the snapshot readers, an unreadable file gives nullopt here rather than an empty list;
// Users() turns that back into an empty list.
std::optional<std::vector<RegisteredUser>> UserRegistry::ReadUsers() const {
  std::optional<ProfileText> text = file_.Read();
  if (!text) return std::nullopt;
  std::vector<RegisteredUser> users;
  for (auto& [number, name] : PresentUsers(*text)) users.push_back({number, name});
  return users;
}

std::optional<int> UserRegistry::LastUser() const { return ReadLastUser(Snapshot(file_)); }

std::vector<RegisteredUser> UserRegistry::Users() const {
  return ReadUsers().value_or(std::vector<RegisteredUser>());
}

int UserRegistry::CountUsers() const {
  return static_cast<int>(PresentUsers(Snapshot(file_)).size());
}

std::optional<std::string> UserRegistry::FindUser(const std::string& name) const {
  for (auto& [number, present] : PresentUsers(Snapshot(file_))) {
    // Returns the name as stored, which may differ in case from `name`.
    if (SameUserName(present, name)) return present;
  }
  return std::nullopt;
}

std::optional<std::string> UserRegistry::FindDefaultUser() const {
  ProfileText text = Snapshot(file_);
  for (auto& [number, name] : PresentUsers(text)) {
    // Users are visited by ascending number, so the lowest-numbered carrier of the mark is
    // returned.
    if (CarriesDefault(text, name)) return name;
  }
  return std::nullopt;
}

bool UserRegistry::SetDefaultUser(int mark, const std::string& user) const {
  return file_.Update(
      [&](ProfileText& text) {
        // Without a kLastUserKey the callback returns false and edits nothing.
        if (!ReadLastUser(text)) return false;
        // Every carrier loses the mark, so that clearing it always leaves none.
        bool changed = false;
        for (auto& [number, name] : PresentUsers(text)) {
          if (CarriesDefault(text, name)) changed |= text.DeleteKey(name, kDefaultKey);
        }
        // A mark of -1 or an empty user only clears; otherwise the key is set in `user`'s section
        // even when no numbered key lists that user.
        if (mark != -1 && !user.empty()) {
          text.Set(user, kDefaultKey, "1");
          changed = true;
        }
        return changed;
      },
      false);
}

std::optional<int> UserRegistry::NumberForNewUser(const std::string& name) const {
  return NumberFor(Snapshot(file_), name);
}

AddUserResult UserRegistry::AddNewUser(const std::string& name, int max_users, int* number) const {
  AddUserResult result = AddUserResult::kFailed;
  int given = 0;
  bool written = file_.Update([&](ProfileText& text) {
    std::optional<int> free = NumberFor(text, name);
    if (!free) {
      result = AddUserResult::kNameTaken;
      return false;
    }
    // The name check comes first, so a duplicate name is reported as taken even when the registry
    // is full.
    if (static_cast<int>(PresentUsers(text).size()) >= max_users) {
      result = AddUserResult::kFull;
      return false;
    }
    // kLastUserKey never shrinks here: filling gap 3 under LASTUSER 4 keeps 4.
    int last = std::max(ReadLastUser(text).value_or(0), *free);
    text.Set(kUsersSection, kLastUserKey, Format("%d", last));
    text.Set(kUsersSection, Format("%d", *free), name);
    text.Set(name, kDirKey, name);
    result = AddUserResult::kAdded;
    given = *free;
    return true;
  });
  if (!written) return AddUserResult::kFailed;
  // `number` is written only when the user was added and the pointer is not null.
  if (result == AddUserResult::kAdded && number != nullptr) *number = given;
  return result;
}

bool UserRegistry::AddUser(int number, const std::string& name) const {
  return file_.Update([&](ProfileText& text) {
    // Nothing checks whether `number` or `name` is already in use; an existing key for that number
    // is overwritten.
    int last = std::max(ReadLastUser(text).value_or(0), number);
    text.Set(kUsersSection, kLastUserKey, Format("%d", last));
    text.Set(kUsersSection, Format("%d", number), name);
    text.Set(name, kDirKey, name);
    return true;
  });
}

bool UserRegistry::RemoveUser(const std::string& name) const {
  return file_.Update([&](ProfileText& text) {
    std::optional<int> number;
    for (auto& [n, present] : PresentUsers(text)) {
      // The number is found by exact comparison, unlike the case-folded lookups above.
      if (present == name) {
        number = n;
        break;
      }
    }
    (void)text.DeleteSection(name);  // already absent is as good as removed
    if (number) (void)text.DeleteKey(kUsersSection, Format("%d", *number));
    std::map<int, std::string> left = PresentUsers(text);
    // kLastUserKey is recomputed from the users left: removing 4 from {1,2,4} gives 2, and
    // removing the only user gives 0.
    int highest = left.empty() ? 0 : left.rbegin()->first;
    text.Set(kUsersSection, kLastUserKey, Format("%d", highest));
    return true;
  });
}

// Number 1 is written whatever name it held before.
bool UserRegistry::RegisterSampleUser() const { return AddUser(1, kSampleUserName); }

std::optional<std::string> UserRegistry::LastDate(const std::string& user) const {
  return file_.Get(user, kLastDateKey);
}

std::optional<std::string> UserRegistry::LastTime(const std::string& user) const {
  return file_.Get(user, kLastTimeKey);
}

bool UserRegistry::WriteLastMoment(const std::string& user, const std::string& last_date,
                                   const std::string& last_time) const {
  return file_.WriteAll(user, {{kLastDateKey, last_date}, {kLastTimeKey, last_time}});
}

}  // namespace tarvok
