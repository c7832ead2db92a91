// An installation of users who can send each other messages: the registry
// and, for each user, a directory with a fresh user.mli.
#ifndef TARVOK_TESTING_MESSAGES_TESTING_H_
#define TARVOK_TESTING_MESSAGES_TESTING_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file.h"
#include "testing/file_bytes.h"
#include "testing/fresh_user_settings.h"
#include "users/user_registry.h"

namespace tarvok {

// Registers `names` (numbered from 1) in the installation at `root`, each with
// its own directory and a user.mli as the first opening writes it.
inline void AddMailUsers(const std::string& root, const std::vector<std::string>& names) {
  UserRegistry registry(root);
  ASSERT_TRUE(registry.CreateIfMissing());
  int number = 1;
  for (const std::string& name : names) {
    ASSERT_TRUE(registry.AddUser(number++, name));
    ASSERT_TRUE(LocalFileSystem().MakeDirectory(JoinPath(root, name)));
    WriteFileBytes(JoinPath(JoinPath(root, name), "user.mli"), kFreshUserSettings);
  }
}

}  // namespace tarvok

#endif  // TARVOK_TESTING_MESSAGES_TESTING_H_
