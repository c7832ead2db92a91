// printf-style formatting into a std::string: the system's texts are printf
// formats ("%s - %s", "0%d:0%d"), and they are used as they stand.
#ifndef TARVOK_COMMON_FORMAT_H_
#define TARVOK_COMMON_FORMAT_H_

#include <string>

namespace tarvok {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tarvok

#endif  // TARVOK_COMMON_FORMAT_H_
