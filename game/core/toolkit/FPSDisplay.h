#pragma once
// A frame-time overlay for development builds: a dark blue label at the top left of the
// screen, "12.3 ms (81 fps)", from a smoothed frame time.
//
// The label is an interface object of its own (a root overlay canvas made at start, drawn
// above everything else), switched on and off with this component and destroyed with it.

#include <string>

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

namespace game::toolkit {

class FPSDisplay : public engine::Component {
  ENGINE_COMPONENT(FPSDisplay)

 public:
  /// Smoothed unscaled frame time, seconds: each frame it moves a tenth of the way to the
  /// frame's own time.
  float deltaTime = 0;

  /// The label text for a smoothed frame time: milliseconds to one decimal, frames per second
  /// to none.
  static std::string LabelText(float deltaTime);
  /// Label height and font size, pixels, for a screen height: (h × 2 + 2000) / 100, whole numbers.
  static int LabelHeight(int screenHeight);
  /// The label (null before start).
  engine::ui::Text* Label() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Object> canvas_;
  engine::Ref<engine::ui::Text> label_;
};

}  // namespace game::toolkit
