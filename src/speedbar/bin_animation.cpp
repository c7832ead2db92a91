/*
 * Builds each bin animation as an ordered list of frames, each a picture number and the pause
 * after it, for the speed bar to play from first to last.
 */
#include "speedbar/bin_animation.h"

namespace tarvok {
namespace {

constexpr int kLidStepMs = 50;
constexpr int kFirstThrowStepMs = 70;
constexpr int kLastLidPicture = 4;
constexpr int kFirstThrowPicture = 5;

}  // namespace

std::vector<AnimationFrame> AnimationFrames(BinAnimation animation) {
  std::vector<AnimationFrame> frames;
  switch (animation) {
    case BinAnimation::kOpenLid:
      for (int picture = 0; picture <= kLastLidPicture; ++picture)
        frames.push_back({picture, kLidStepMs});
      break;
    case BinAnimation::kCloseLid:
      for (int picture = kLastLidPicture; picture >= 0; --picture)
        frames.push_back({picture, kLidStepMs});
      break;
    case BinAnimation::kThrow:
      for (int picture = kFirstThrowPicture; picture < kBinPictureCount; ++picture)
        frames.push_back({picture, kLidStepMs});
      // The throw ends on the closed picture twice, so 5..16 plus these two gives 14 frames.
      frames.push_back({0, kLidStepMs});
      frames.push_back({0, kLidStepMs});
      // The first pause is raised after the loop; the vector is never empty here, so front() is
      // valid.
      frames.front().pause_ms = kFirstThrowStepMs;
      break;
  }
  return frames;
}

}  // namespace tarvok
