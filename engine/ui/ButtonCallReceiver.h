#pragma once
// How a click bound in a scene file reaches game code (see ButtonCall). A component that is
// the target of such bindings also derives from this and answers the calls by name:
//
//   class UIManagerGorvane : public engine::Component, public engine::ui::ButtonCallReceiver {
//     bool OnButtonCall(const engine::ui::ButtonCall& call) override {
//       if (call.method == "Pause") { Pause(); return true; }
//       if (call.method == "StarButtonClicked") { StarButtonClicked(call.argument); return true; }
//       return false;
//     }
//   };
//
// A call that no receiver handles is logged as an error (with the button's path and the method).

#include "engine/ui/ButtonCall.h"

namespace engine::ui {

class ButtonCallReceiver {
 public:
  virtual ~ButtonCallReceiver() = default;
  /// Return true when `call` was handled. Destroying objects from here is safe.
  virtual bool OnButtonCall(const ButtonCall& call) = 0;
};

}  // namespace engine::ui
