// Where an installation lives: the registry of users and one directory per
// user sit in this folder.
#ifndef TARVOK_PLATFORM_INSTALLATION_ROOT_H_
#define TARVOK_PLATFORM_INSTALLATION_ROOT_H_

#include <string>

namespace tarvok {

// $TARVOK_ROOT when set and not empty, else the directory of the running
// executable; never with a trailing "/". Empty when neither can be found.
[[nodiscard]] std::string InstallationRoot();

// The directory of the running executable (companion programs live there).
[[nodiscard]] std::string ExecutableDirectory();

// Whether the account running the program owns `path` (the installation
// root: whoever set up the installation may clear what blocks its users).
[[nodiscard]] bool OwnedByThisAccount(const std::string& path);

// $TMPDIR when set, else /tmp.
[[nodiscard]] std::string TemporaryDirectory();

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_INSTALLATION_ROOT_H_
