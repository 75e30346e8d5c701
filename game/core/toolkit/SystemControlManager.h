#pragma once
// Device questions the studio's layouts ask: a tablet, or a phone taller than the classic 16:9.

#include <string_view>

#include "engine/Fields.h"

namespace engine {
class Engine;
}

namespace game::toolkit {

class SystemControlManager : public engine::Asset {
  ENGINE_ASSET(SystemControlManager)

 public:
  /// Designer switches kept for layout checks in the editor; the questions below do not read them.
  bool isIpadDebug = false;
  bool isAboveDebug = false;

  /// The device model names a tablet of that family. A desktop build has no handset model
  /// (DeviceModel), so it is always false here.
  bool IsIpad() const { return IsIpad(DeviceModel()); }
  static bool IsIpad(std::string_view deviceModel);
  /// The model this build runs on, as a handset would report it.
  static std::string_view DeviceModel() { return "PC"; }
  /// The screen's height / width is not strictly between 1.7 and 1.8 (not a 16:9 phone).
  static bool AboveIphone8(engine::Engine& engine);

  void Fields(engine::FieldVisitor& v) override {
    v.Field("isIpadDebug", isIpadDebug);
    v.Field("isAboveDebug", isAboveDebug);
  }
};

}  // namespace game::toolkit
