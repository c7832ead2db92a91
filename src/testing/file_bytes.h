// Whole files as byte strings, for tests that check or prepare stored bytes.
#ifndef TARVOK_TESTING_FILE_BYTES_H_
#define TARVOK_TESTING_FILE_BYTES_H_

#include <string>
#include <string_view>

namespace tarvok {

// The whole contents of the file at `path`; a file that cannot be read fails
// the running test and gives "".
std::string FileBytes(const std::string& path);

// Creates or replaces the file at `path` holding exactly `bytes`; a failure
// fails the running test.
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace tarvok

#endif  // TARVOK_TESTING_FILE_BYTES_H_
