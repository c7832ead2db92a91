#include "users/user_registry.h"

#include <cstdint>
#include <map>

#include "common/coding.h"
#include "common/format.h"
#include "platform/file.h"
#include "platform/profile_text.h"
#include "users/user_name.h"

namespace tarvok {
namespace {

// The registry as it is on disk at one moment. A writer replaces the file in
// one rename, so a plain read always sees a whole file.
ProfileText Snapshot(const std::string& path) {
  std::string contents;
  ReadWholeFile(LocalFileSystem(), path, &contents);
  return ProfileText(contents);
}

// The number a key of USERS stands for: a plain decimal "1", "2", ... as the
// scan asks for them; 0 for any other key.
int UserNumberOfKey(const std::string& key) {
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
  int last = ReadLastUser(text).value_or(0);
  if (last <= 0) return users;
  for (const std::string& key : text.Keys(kUsersSection)) {
    int number = UserNumberOfKey(key);
    if (number < 1 || number > last || users.count(number)) continue;
    std::string name(Utf8Prefix(text.Get(kUsersSection, key).value_or(""), kUserNameMax));
    if (!name.empty()) users[number] = name;
  }
  return users;
}

bool CarriesDefault(const ProfileText& text, const std::string& user) {
  auto value = text.Get(user, kDefaultKey);
  return value && ParseProfileInt(*value) == 1;
}

}  // namespace

UserRegistry::UserRegistry(const std::string& program_directory)
    : file_(JoinPath(program_directory, kRegistryFileName)) {}

std::optional<int> UserRegistry::LastUser() const { return ReadLastUser(Snapshot(path())); }

std::vector<RegisteredUser> UserRegistry::Users() const {
  std::vector<RegisteredUser> users;
  for (auto& [number, name] : PresentUsers(Snapshot(path()))) users.push_back({number, name});
  return users;
}

int UserRegistry::CountUsers() const {
  return static_cast<int>(PresentUsers(Snapshot(path())).size());
}

std::optional<std::string> UserRegistry::FindUser(const std::string& name) const {
  for (auto& [number, present] : PresentUsers(Snapshot(path()))) {
    if (SameUserName(present, name)) return present;
  }
  return std::nullopt;
}

std::optional<std::string> UserRegistry::FindDefaultUser() const {
  ProfileText text = Snapshot(path());
  for (auto& [number, name] : PresentUsers(text)) {
    if (CarriesDefault(text, name)) return name;
  }
  return std::nullopt;
}

void UserRegistry::SetDefaultUser(int mark, const std::string& user) const {
  ProfileText text = Snapshot(path());
  if (!ReadLastUser(text)) return;
  // Every carrier loses the mark, so that clearing it always leaves none.
  for (auto& [number, name] : PresentUsers(text)) {
    if (CarriesDefault(text, name)) file_.DeleteKey(name, kDefaultKey);
  }
  if (mark != -1 && !user.empty()) file_.Write(user, kDefaultKey, "1");
}

std::optional<int> UserRegistry::NumberForNewUser(const std::string& name) const {
  ProfileText text = Snapshot(path());
  int last = ReadLastUser(text).value_or(0);
  if (last <= 0) return 1;
  std::map<int, std::string> users = PresentUsers(text);
  for (auto& [number, present] : users) {
    if (SameUserName(present, name)) return std::nullopt;
  }
  int gap = 1;
  while (users.count(gap)) ++gap;
  if (gap < last) return gap;
  if (last == INT32_MAX) return std::nullopt;
  return last + 1;
}

bool UserRegistry::AddUser(int number, const std::string& name) const {
  int last = LastUser().value_or(0);
  if (number > last) last = number;
  return file_.WriteAll(kUsersSection,
                        {{kLastUserKey, Format("%d", last)}, {Format("%d", number), name}}) &&
         file_.Write(name, kDirKey, name);
}

void UserRegistry::RemoveUser(const std::string& name) const {
  ProfileText text = Snapshot(path());
  std::optional<int> number;
  for (auto& [n, present] : PresentUsers(text)) {
    if (present == name) {
      number = n;
      break;
    }
  }
  file_.DeleteSection(name);
  if (number) file_.DeleteKey(kUsersSection, Format("%d", *number));
  std::map<int, std::string> left = PresentUsers(Snapshot(path()));
  int highest = left.empty() ? 0 : left.rbegin()->first;
  file_.Write(kUsersSection, kLastUserKey, Format("%d", highest));
}

bool UserRegistry::RegisterSampleUser() const {
  return file_.WriteAll(kUsersSection, {{kLastUserKey, "1"}, {"1", kSampleUserName}}) &&
         file_.Write(kSampleUserName, kDirKey, kSampleUserName);
}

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
