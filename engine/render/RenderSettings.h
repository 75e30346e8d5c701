#pragma once
// The scene's sky, fog and ambient light, per engine (`engine.Service<RenderSettings>()`).
// Logic writes them (the level builder picks a sky and switches fog); the render backend
// reads them every frame.

#include <memory>

#include "engine/Fields.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear = 0, Exponential = 1, ExponentialSquared = 2 };

class RenderSettings {
 public:
  /// The sky behind everything when no sky material is set.
  Color skyColor{0.45f, 0.62f, 0.85f, 1};
  /// The sky material; the greybox backend draws it as its colour. Null: `skyColor`.
  std::shared_ptr<Material> skybox;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::Linear;
  /// World units from the camera, for linear fog.
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  /// For the exponential modes.
  float fogDensity = 0.01f;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1};
  float ambientIntensity = 1;

  /// The sky as drawn: the sky material's colour, or `skyColor` without one.
  Color SkyColor() const { return skybox ? skybox->GetColor() : skyColor; }

  void Fields(FieldVisitor& v) {
    v.Field("skyColor", skyColor);
    v.Field("skybox", skybox);
    v.Field("fog", fog);
    v.Field("fogColor", fogColor);
    v.Enum("fogMode", fogMode);
    v.Field("fogStartDistance", fogStartDistance);
    v.Field("fogEndDistance", fogEndDistance);
    v.Field("fogDensity", fogDensity);
    v.Field("ambientLight", ambientLight);
    v.Field("ambientIntensity", ambientIntensity);
  }
};

}  // namespace engine
