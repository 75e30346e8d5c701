#pragma once
// A small scene drawn through an offscreen window: a camera at the origin looking along +z,
// meshes of flat colours in front of it, and an interface canvas of one pixel per unit.
// Tests that need a window skip (with the reason) when SDL's offscreen video cannot start.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/PixelImage.h"
#include "engine/window/Window.h"

namespace windowtest {

using engine::Color;
using engine::Object;
using engine::PixelImage;
using engine::Rgba8;
using engine::Vec2;
using engine::Vec3;

inline constexpr float kFrame = 1.0f / 60.0f;

/// The byte a colour channel becomes in the framebuffer.
inline int Byte(float c) { return static_cast<int>(engine::math::Clamp01(c) * 255.0f + 0.5f); }

/// True when every channel of `p` is within `tolerance` of `c` (alpha ignored: the framebuffer
/// keeps it opaque).
inline ::testing::AssertionResult Near(Rgba8 p, Color c, int tolerance = 2) {
  const int d[3] = {p.r - Byte(c.r), p.g - Byte(c.g), p.b - Byte(c.b)};
  for (int v : d) {
    if (v > tolerance || v < -tolerance) {
      return ::testing::AssertionFailure() << "pixel (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ") is not near ("
                                           << Byte(c.r) << ", " << Byte(c.g) << ", " << Byte(c.b) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

class WindowScene : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Window* window = nullptr;
  engine::Camera* camera = nullptr;
  Object* canvas = nullptr;

  void SetUp() override {
    engine.Log().SetCapture(true);
    engine.Service<engine::RenderSettings>().skyColor = Color(0.2f, 0.4f, 0.8f, 1);
    window = &engine.Service<engine::Window>();
    engine::WindowSettings s;
    s.offscreen = true;
    s.drawEveryFrame = false;
    if (!window->Open(s)) {
      if (engine.Log().Contains("the video system does not start")) {
        GTEST_SKIP() << "SDL's offscreen video driver cannot start on this machine";
      }
      FAIL() << "the offscreen window does not open: " << LastError();
    }
    Object* cam = engine.CreateObject("Main Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    camera = cam->AddComponent<engine::Camera>();
  }

  std::string LastError() {
    for (auto it = engine.Log().Captured().rbegin(); it != engine.Log().Captured().rend(); ++it) {
      if (it->level == engine::LogLevel::Error) return it->text;
    }
    return "(no error logged)";
  }

  static std::shared_ptr<engine::Material> Flat(Color c, bool unlit = true) {
    auto m = std::make_shared<engine::Material>("Flat", c);
    if (unlit) m->SetShader("Unlit/Color");
    return m;
  }

  engine::MeshRenderer* AddMesh(const std::string& name, engine::PrimitiveMesh mesh, Vec3 at, Color c, bool unlit = true) {
    Object* o = engine.CreateObject(name);
    o->GetTransform().SetPosition(at);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(Flat(c, unlit));
    return r;
  }

  /// A root canvas of one pixel per unit (no scaler), made on first use.
  Object* Canvas() {
    if (!canvas) {
      canvas = engine.CreateObject("Canvas");
      canvas->AddComponent<engine::ui::RectTransform>();
      canvas->AddComponent<engine::ui::Canvas>();
    }
    return canvas;
  }

  /// An element whose rectangle is `x, y, w, h` in screen pixels (bottom-left origin).
  Object* AddElement(const std::string& name, float x, float y, float w, float h, Object* parent = nullptr) {
    Object* o = engine.CreateObject(name, &(parent ? parent : Canvas())->GetTransform());
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return o;
  }

  engine::ui::Image* AddPanel(const std::string& name, float x, float y, float w, float h, Color c, Object* parent = nullptr) {
    auto* image = AddElement(name, x, y, w, h, parent)->AddComponent<engine::ui::Image>();
    image->SetColor(c);
    return image;
  }

  /// Runs a frame (layout and all) and reads the view back.
  PixelImage Frame() {
    engine.Step(kFrame);
    return window->Capture();
  }

  /// The pixel under a world point, as the camera sees it.
  Rgba8 PixelAt(const PixelImage& image, Vec3 world) const {
    const Vec3 s = camera->WorldToScreenPoint(world);
    return image.At(static_cast<int>(s.x), static_cast<int>(s.y));
  }
};

}  // namespace windowtest
