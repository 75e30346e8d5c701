#pragma once
// A light. The greybox backend uses directional lights (shining along the transform's +z)
// and the ambient light of RenderSettings; point and spot lights are kept as data.

#include "engine/Component.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1, Spot = 2 };

class Light : public Component {
  ENGINE_COMPONENT(Light)

 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  /// Brightness multiplier (1 = the colour as given).
  float intensity = 1;
  /// World units, for point and spot lights.
  float range = 10;
  /// Full cone angle in degrees, for spot lights.
  float spotAngle = 30;

  void Fields(FieldVisitor& v) override {
    v.Enum("type", type);
    v.Field("color", color);
    v.Field("intensity", intensity);
    v.Field("range", range);
    v.Field("spotAngle", spotAngle);
  }
};

}  // namespace engine
