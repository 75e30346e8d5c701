#pragma once
// What pays a golden drone's bolts once its video has rewarded. The interface finds it on the
// drone's object (beside its Barrow), so the drone's own behaviour stays with the drone.

namespace game {

class GoldenDroneRewardReceiver {
 public:
  virtual ~GoldenDroneRewardReceiver() = default;
  /// The drone's reward after a watched video; called once per rewarded video.
  virtual void GoldenDroneAfterAd() = 0;
};

}  // namespace game
