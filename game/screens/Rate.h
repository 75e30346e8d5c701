#pragma once
// The rate-us popup. Its stars and the store link come with the rate-us issue; until then it
// opens over the start of the level and its Later closes it.

#include "engine/Component.h"
#include "engine/ui/ButtonCallReceiver.h"

namespace game {

class Rate : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(Rate)
 public:
  /// Closes the popup and gives the start of the level back.
  void Close();
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;
};

}  // namespace game
