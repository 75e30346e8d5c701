// Materials: named properties, and the copy a renderer makes of its shared material when
// code asks for its own (so one robot's face change never repaints the whole template).

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using engine::Color;
using engine::Material;

TEST(Material, NamedPropertiesAndTheMainAliases) {
  Material m("Robot", Color::Red());
  auto face = std::make_shared<engine::Texture>();
  m.SetColor("_Color", Color::Blue());
  m.SetTexture("_MainTex", face);
  m.SetFloat("_Metallic", 0.7f);
  m.SetColor("_EmissionColor", Color::Green());
  // The unnamed getters read the same entries as "_Color" and "_MainTex", so the constructor's red
  // has been replaced.
  EXPECT_EQ(m.GetColor(), Color::Blue());
  EXPECT_EQ(m.GetMainTexture(), face);
  EXPECT_EQ(m.GetFloat("_Metallic"), 0.7f);
  m.SetFloat("_Metallic", 0);
  EXPECT_EQ(m.GetFloat("_Metallic"), 0);
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Green());
  // The value is now 0, which is also what a missing float reads as; HasProperty is what tells the
  // two apart.
  EXPECT_TRUE(m.HasProperty("_Metallic"));
  EXPECT_FALSE(m.HasProperty("_Glossiness"));
  EXPECT_EQ(m.GetFloat("_Glossiness"), 0);
}

// Members initialise in declaration order: engine must stay above a and b, whose initialisers
// create objects in it. Both slots of both renderers start on the one shared material.
struct TwoRobots {
  engine::Engine engine;
  std::shared_ptr<Material> shared = std::make_shared<Material>("RobotRed", Color::Red());
  engine::SkinnedMeshRenderer* a = engine.CreateObject("A")->AddComponent<engine::SkinnedMeshRenderer>();
  engine::SkinnedMeshRenderer* b = engine.CreateObject("B")->AddComponent<engine::SkinnedMeshRenderer>();
  TwoRobots() {
    a->SetSharedMaterials({shared, shared});
    b->SetSharedMaterials({shared, shared});
  }
};

TEST(RendererMaterial, OwnMaterialIsACopyMadeOnceOnFirstUse) {
  TwoRobots t;
  auto mine = t.a->GetMaterial();
  // Pointers are compared here, so a copy with equal contents still counts as different.
  ASSERT_NE(mine, t.shared);
  EXPECT_EQ(mine->Name(), "RobotRed (Instance)");
  mine->SetColor(Color::Blue());
  EXPECT_EQ(t.shared->GetColor(), Color::Red());            // the template is untouched
  EXPECT_EQ(t.b->SharedMaterial()->GetColor(), Color::Red());  // and so is the other robot
  EXPECT_EQ(t.a->GetMaterial(), mine);                       // the same copy from now on
  EXPECT_EQ(t.a->SharedMaterial(), mine);                    // and it is what the renderer shows
  EXPECT_EQ(t.a->SharedMaterials()[1], t.shared);            // other slots stay shared
}

TEST(RendererMaterial, GetMaterialsCopiesEverySlotOnce) {
  TwoRobots t;
  auto own = t.a->GetMaterials();
  ASSERT_EQ(own.size(), 2u);
  // Both slots began with the same material yet get separate copies: copying goes by slot, not by
  // distinct material.
  EXPECT_NE(own[0], own[1]);
  EXPECT_NE(own[1], t.shared);
  own[1]->SetColor(Color::Green());  // "material 1 of the face"
  EXPECT_EQ(t.a->GetMaterials()[1]->GetColor(), Color::Green());
  // Vector equality compares the pointers, so this fails if a later call copies again.
  EXPECT_EQ(t.a->GetMaterials(), own);
}

TEST(RendererMaterial, SharedMaterialChangesShowOnEveryRenderer) {
  TwoRobots t;
  // With no GetMaterial call before it, SharedMaterial hands out the template itself, and a write
  // through it reaches each renderer that uses it.
  t.a->SharedMaterial()->SetColor(Color::White());
  EXPECT_EQ(t.b->SharedMaterial()->GetColor(), Color::White());
}

TEST(RendererMaterial, AssignedMaterialIsUsedAsGivenAndCopiedOnNextUse) {
  TwoRobots t;
  auto gold = std::make_shared<Material>("Gold", Color::Yellow());
  // Makes the slot hold its own copy first. SetMaterial must forget that state, or the next
  // GetMaterial would return gold itself and the black below would repaint it.
  t.a->GetMaterial();  // an instance exists
  t.a->SetMaterial(gold);
  EXPECT_EQ(t.a->SharedMaterial(), gold);
  auto copy = t.a->GetMaterial();
  EXPECT_NE(copy, gold);
  EXPECT_EQ(copy->GetColor(), Color::Yellow());
  copy->SetColor(Color::Black());
  EXPECT_EQ(gold->GetColor(), Color::Yellow());
}

TEST(RendererMaterial, MissingMaterialGetsAStandInNotACrash) {
  engine::Engine e;
  // Capture goes on before the call that warns, so that the log check at the end can find the
  // line.
  e.Log().SetCapture(true);
  auto* r = e.CreateObject("Cube")->AddComponent<engine::MeshRenderer>();
  ASSERT_NE(r->GetMaterial(), nullptr);
  r->GetMaterial()->SetColor(Color{0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(r->SharedMaterial()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(e.Log().Contains("material", engine::LogLevel::Warning));
}

TEST(RendererBlendShapes, WeightsByIndexWithinRange) {
  engine::Engine e;
  e.Log().SetCapture(true);
  auto* boss = e.CreateObject("BossHead")->AddComponent<engine::SkinnedMeshRenderer>();
  EXPECT_EQ(boss->GetBlendShapeWeight(0), 0);
  boss->SetBlendShapeWeight(0, 60);
  // Setting index 2 skips index 1, which then reads 0, and the count becomes highest index plus
  // one, 3.
  boss->SetBlendShapeWeight(2, 100);
  EXPECT_EQ(boss->GetBlendShapeWeight(0), 60);
  EXPECT_EQ(boss->GetBlendShapeWeight(1), 0);
  EXPECT_EQ(boss->GetBlendShapeWeight(2), 100);
  boss->SetBlendShapeWeight(-1, 5);
  // kMaxBlendShapes is itself the first index out of range. Like -1 it is ignored with a warning,
  // so the count stays 3.
  boss->SetBlendShapeWeight(engine::Renderer::kMaxBlendShapes, 5);
  EXPECT_EQ(boss->BlendShapeCount(), 3);
  EXPECT_TRUE(e.Log().Contains("blend shape", engine::LogLevel::Warning));
}

}  // namespace
