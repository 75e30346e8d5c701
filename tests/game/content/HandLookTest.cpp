// A hand looks the same wherever it is shown: the arm in play, the machine and the unlock
// showcase show its model, and the shop's picture of it is drawn in the model's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/game/GameTestEngine.h"

namespace fs = std::filesystem;

namespace {

class HandLookTest : public ::testing::Test {
 protected:
  HandLookTest() : dir(gametest::FreshDataDir("handlook")), e(gametest::MakeGameEngine(dir)) {}
  ~HandLookTest() override {
    e.reset();
    fs::remove_all(dir);
  }
  /// The share of the picture's opaque pixels within a shade of `c` (the picture's light
  /// falls from the top, so the body's colour varies by a tenth either way).
  static double Share(const engine::Texture& t, engine::Color c) {
    const auto& p = t.Pixels();
    int opaque = 0, near = 0;
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
      if (p[i + 3] < 250) continue;
      ++opaque;
      bool close = true;
      const float want[3] = {c.r * 255, c.g * 255, c.b * 255};
      for (int k = 0; k < 3; ++k) close &= std::abs(p[i + static_cast<size_t>(k)] - want[k]) <= want[k] * 0.12f + 10;
      near += close;
    }
    return opaque ? static_cast<double>(near) / opaque : 0;
  }
  fs::path dir;
  std::unique_ptr<engine::Engine> e;
};

TEST_F(HandLookTest, TheShopsPictureOfEachHandIsPaintedInItsModelsMainColour) {
  auto& res = e->Service<engine::Resources>();
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE("hand " + std::to_string(k));
    engine::Object* model = res.Load("Hands/Hand" + std::to_string(k));
    ASSERT_NE(model, nullptr);
    engine::Transform* mesh = model->GetTransform().GetChild(0);
    ASSERT_NE(mesh, nullptr);
    auto* renderer = mesh->GetObject().GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    const engine::Color body = renderer->SharedMaterial()->GetColor();
    auto picture = res.LoadAsset<engine::Texture>("UI/Textures/Hand" + std::to_string(k));
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->Pixels().empty());
    EXPECT_GE(Share(*picture, body), 0.25) << "the picture's body is not the colour the arm wears";
  }
}

}  // namespace
