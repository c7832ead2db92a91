// The integer results that Tarvok's operations report at their interfaces.
#ifndef TARVOK_COMMON_RESULT_H_
#define TARVOK_COMMON_RESULT_H_

namespace tarvok {

inline constexpr int kOk = 1;          // success
inline constexpr int kFail = -1;       // failure or not found
inline constexpr int kDuplicate = -2;  // an equal key already sits in a day-store chain

}  // namespace tarvok

#endif  // TARVOK_COMMON_RESULT_H_
