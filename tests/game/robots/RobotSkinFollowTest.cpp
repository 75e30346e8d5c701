// A robot's skinned part drawn where its body is, as the late update leaves it.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/Engine.h"
#include "game/GameTypes.h"
#include "game/robots/RobotSkinFollow.h"

namespace {

using engine::Quat;
using engine::Vec3;

bool SameBits(Quat a, Quat b) { return std::memcmp(&a, &b, sizeof(Quat)) == 0; }

// The turn the part takes on top of its body's is kept between frames; an offset edited while
// the robot plays, or a body that turns, shows on the next frame.
TEST(RobotSkinFollow, AnEditedTurnAndATurningBodyShowOnTheNextFrame) {
  engine::Engine e;
  game::RegisterGameTypes(e);
  engine::Object* body = e.CreateObject("Body");
  engine::Object* skin = e.CreateObject("Skin");
  auto* follow = skin->AddComponent<game::RobotSkinFollow>();
  follow->bone = body;
  follow->offset = {0, 0.5f, 0};
  follow->rotationOffset = {0, 90, 0};
  e.Step(0.02f);
  const struct {
    Vec3 turn;
    Quat bodyRotation;
  } frames[] = {{{0, 90, 0}, Quat::Euler(0, 0, 30)}, {{10, 90, 0}, Quat::Euler(0, 0, 30)}, {{10, 90, 0}, Quat::Euler(20, 0, 30)}};
  for (const auto& f : frames) {
    follow->rotationOffset = f.turn;
    body->GetTransform().SetRotation(f.bodyRotation);
    e.Step(0.02f);
    const engine::Transform& b = body->GetTransform();
    EXPECT_TRUE(SameBits(skin->GetTransform().Rotation(), (b.Rotation() * Quat::Euler(f.turn)).Normalized()))
        << f.turn.x << ", " << f.turn.y << ", " << f.turn.z;
    EXPECT_EQ(skin->GetTransform().Position(), b.TransformPoint(follow->offset));
  }
}

}  // namespace
