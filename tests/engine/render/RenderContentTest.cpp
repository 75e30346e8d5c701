// Rendering data written as designer files: a material asset by path, a prefab with a mesh
// renderer listing it, a camera and a particle system; copies share the material until one
// asks for its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed at the end of the statement, before an
// engine reads the file.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(RenderContent, PrefabWithMaterialCameraAndParticles) {
  const fs::path root = fs::path(::testing::TempDir()) / "boltyard_render_content";
  // The folder name is fixed, and a failed ASSERT returns before the clean-up at the end, so
  // leftovers of an earlier run are cleared here.
  fs::remove_all(root);
  // Assets are named by their path under Resources without the extension: this one is
  // "Materials/Red" in the prefab and in LoadAsset.
  Write(root / "Resources/Materials/Red.json", R"({
    "asset": "Material",
    "fields": { "name": "Red", "color": "#FF0000", "floats": [ { "name": "_Metallic", "value": 0.5 } ] }
  })");
  Write(root / "Resources/Props/Barrel.json", R"({
    "name": "Barrel",
    "components": [
      { "type": "MeshRenderer", "fields": { "mesh": 4, "materials": [ { "resource": "Materials/Red" } ] } },
      { "type": "ParticleSystem", "fields": { "playOnAwake": false, "rateOverTime": 0, "bursts": [ { "time": 0, "count": 3 } ] } }
    ],
    "children": [ { "name": "Eye", "components": [ { "type": "Camera", "fields": { "orthographic": true, "orthographicSize": 2 } } ] } ]
  })");
  engine::EngineOptions options;
  options.contentDir = root.string();
  engine::Engine e(options);
  // Switched on before anything loads, so the closing check also sees warnings from reading the
  // files.
  e.Log().SetCapture(true);
  auto& resources = e.Service<engine::Resources>();
  engine::Object* barrel = resources.Load("Props/Barrel");
  ASSERT_NE(barrel, nullptr);
  // The number 4 in the prefab's "mesh" field reads as Cylinder, so reordering that enum would
  // change what existing files mean.
  EXPECT_EQ(barrel->GetComponent<engine::MeshRenderer>()->mesh, engine::PrimitiveMesh::Cylinder);
  engine::Object* a = resources.Instantiate(barrel);
  engine::Object* b = resources.Instantiate(barrel);
  ASSERT_TRUE(a && b);
  auto* ra = a->GetComponent<engine::MeshRenderer>();
  auto* rb = b->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(ra && rb);
  auto red = resources.LoadAsset<engine::Material>("Materials/Red");
  ASSERT_NE(red, nullptr);
  // Same pointer, not just equal contents: instantiating the prefab does not copy its material.
  EXPECT_EQ(ra->SharedMaterial(), red);
  EXPECT_EQ(red->GetFloat("_Metallic"), 0.5f);
  // GetMaterial gives a its own copy, so b still shows the red from the file.
  ra->GetMaterial()->SetColor(engine::Color::Blue());
  EXPECT_EQ(rb->SharedMaterial()->GetColor(), engine::Color::Red());
  auto* cam = a->GetTransform().Find("Eye")->GetObject().GetComponent<engine::Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->orthographic);
  auto* ps = a->GetComponent<engine::ParticleSystem>();
  EXPECT_FALSE(ps->IsPlaying());
  ps->Play();
  e.Step(0.1f);
  // The rate is 0, so all three particles come from the burst at time 0.
  EXPECT_EQ(ps->ParticleCount(), 3);
  for (const auto& l : e.Log().Captured()) EXPECT_LT(l.level, engine::LogLevel::Warning) << l.text;
  fs::remove_all(root);
}

}  // namespace
