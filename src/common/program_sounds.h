// The program's sounds by code, as Host::PlaySound takes them.
#ifndef TARVOK_COMMON_PROGRAM_SOUNDS_H_
#define TARVOK_COMMON_PROGRAM_SOUNDS_H_

namespace tarvok {

inline constexpr int kSoundStored = 1;      // an item was stored
inline constexpr int kSoundDeleted = 2;     // an item was deleted
inline constexpr int kSoundAlarmFirst = 3;  // Alarm1 .. Alarm5 are codes 3 .. 7
inline constexpr int kSoundAlarmLast = 7;
inline constexpr int kSoundPageTurn = 8;
inline constexpr int kSoundAttention = 9;   // before a question
inline constexpr int kSoundTheme = 10;

}  // namespace tarvok

#endif  // TARVOK_COMMON_PROGRAM_SOUNDS_H_
