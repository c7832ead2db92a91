// Where an installation lives: the registry of users and one directory per
// user sit in this folder.
#ifndef TARVOK_PLATFORM_INSTALLATION_ROOT_H_
#define TARVOK_PLATFORM_INSTALLATION_ROOT_H_

#include <string>

namespace tarvok {

// $TARVOK_ROOT when set and not empty, else the directory of the running
// executable; never with a trailing "/". Empty when neither can be found.
std::string InstallationRoot();

// The directory of the running executable (companion programs live there).
std::string ExecutableDirectory();

// $TMPDIR when set, else /tmp.
std::string TemporaryDirectory();

}  // namespace tarvok

#endif  // TARVOK_PLATFORM_INSTALLATION_ROOT_H_
