/*
 * Runs the material, camera, image and canvas-group tweens inside a real Engine. Each helper takes
 * the engine's tween manager and a target, time advances through StepSeconds, and the result is
 * read back from the target itself. One test follows the tweens to their end values; the other
 * stops one by its target and ends another by destroying the object it belongs to.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine;

TEST(GraphicTweens, ReachTheirEndValues) {
  Engine e;
  auto& tw = e.Tweens();
  auto material = std::make_shared<Material>("Flash");
  material->SetColor(Color::White());
  auto* camera = e.CreateObject("cam")->AddComponent<Camera>();
  camera->orthographicSize = 5;
  Object* ui = e.CreateObject("ui");
  auto* image = ui->AddComponent<ui::Image>();
  auto* group = ui->AddComponent<ui::CanvasGroup>();
  tweens::MaterialColor(tw, nullptr, material, Color::Red(), 0.5f);
  tweens::OrthoSize(tw, *camera, 8, 0.5f);
  // Fade and fill share one image and run together, so neither may cancel the other.
  tweens::ImageFade(tw, *image, 0.25f, 0.5f);
  tweens::ImageFill(tw, *image, 0.4f, 0.5f);
  tweens::CanvasGroupFade(tw, *group, 0, 0.5f);
  e.StepSeconds(0.6f);
  EXPECT_EQ(material->GetColor(), Color::Red());
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
  EXPECT_FLOAT_EQ(image->GetColor().r, 1) << "a fade changes the alpha only";
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST(GraphicTweens, KillByTargetAndEndWithTheirComponent) {
  Engine e;
  auto& tw = e.Tweens();
  auto material = std::make_shared<Material>("Flash");
  material->SetColor(Color::Black());
  tweens::MaterialColor(tw, nullptr, material, Color::White(), 1).SetId("flash");
  e.StepSeconds(0.5f);
  EXPECT_EQ(tw.KillTarget(material.get()), 1);
  // A kill leaves the value where it stands; it does not jump to white.
  const Color halfway = material->GetColor();
  e.StepSeconds(1);
  EXPECT_EQ(material->GetColor(), halfway);

  Object* o = e.CreateObject("ui");
  auto* image = o->AddComponent<ui::Image>();
  tweens::ImageFill(tw, *image, 0, 2);
  // The fill would last 2 s, so after 0.5 s only the destruction can have ended it.
  e.Destroy(o);
  e.StepSeconds(0.5f);
  EXPECT_EQ(tw.ActiveCount(), 0u) << "the tween ended with its image";
}

}  // namespace
