// The bin's three animations as sequences of pictures and pauses. Picture n
// is the bin's picture number n: 0 the closed bin, 1 to 4 the lid opening
// step by step, 5 to 16 an item falling in and the lid shutting behind it.
#ifndef TARVOK_SPEEDBAR_BIN_ANIMATION_H_
#define TARVOK_SPEEDBAR_BIN_ANIMATION_H_

#include <vector>

namespace tarvok {

inline constexpr int kBinPictureCount = 17;

struct AnimationFrame {
  int picture;   // 0..16
  int pause_ms;  // how long the picture stays before the next one
  friend bool operator==(const AnimationFrame&, const AnimationFrame&) = default;
};

enum class BinAnimation { kOpenLid, kCloseLid, kThrow };

// Opening: pictures 0..4, closing: 4..0, each followed by 50 ms. Throwing:
// pictures 5..16 and then 0 twice, 70 ms after the first and 50 ms after
// each of the others.
[[nodiscard]] std::vector<AnimationFrame> AnimationFrames(BinAnimation animation);

}  // namespace tarvok

#endif  // TARVOK_SPEEDBAR_BIN_ANIMATION_H_
