// The same pile of ragdolls, run twice, ends in the same state to the bit.
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsTestKit.h"
#include "engine/physics/RagdollBuilder.h"
#include "engine/physics/RagdollPuppet.h"

namespace {

using namespace physics_test;

class Tally : public Component {
  ENGINE_COMPONENT(Tally)
 public:
  uint64_t* count = nullptr;
  void OnCollisionEnter(const Collision& c) override { *count = *count * 31 + static_cast<uint64_t>(c.ContactCount()); }
};

struct Pile {
  Engine e;
  uint64_t contacts = 1;

  Pile() {
    Ground(e)->AddComponent<Tally>()->count = &contacts;
    const auto& layout = RagdollBuilder::Humanoid();
    for (int i = 0; i < 6; ++i) {
      // Stacked and turned so they tumble onto each other.
      const Vec3 at{0.3f * static_cast<float>(i % 2), 0.2f + 1.2f * static_cast<float>(i), 0.2f * static_cast<float>(i % 3)};
      auto doll = RagdollBuilder::Build(e, layout, at);
      doll.root->GetTransform().SetRotation(Quat::Euler(0, 37.0f * static_cast<float>(i), 80));
      if (i % 2 == 0) {
        auto pose = RagdollBuilder::BuildPose(e, layout, at + Vec3{0, 0, 3});
        auto* puppet = RagdollBuilder::AttachPuppet(doll, pose);
        if (i == 4) puppet->state = RagdollPuppet::State::Dead;
      }
    }
  }

  uint64_t Hash() {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
      const auto* b = static_cast<const unsigned char*>(p);
      for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (Rigidbody* rb : e.FindObjectsOfType<Rigidbody>()) {
      const Vec3 p = rb->GetTransform().Position();
      const Quat q = rb->GetTransform().Rotation();
      const Vec3 v = rb->Velocity();
      const Vec3 w = rb->AngularVelocity();
      mix(&p, sizeof p);
      mix(&q, sizeof q);
      mix(&v, sizeof v);
      mix(&w, sizeof w);
    }
    mix(&contacts, sizeof contacts);
    return h;
  }
};

TEST(PhysicsDeterminism, TwoRunsOfARagdollPileEndBitIdentical) {
  Pile first;
  Pile second;
  const uint64_t start = first.Hash();
  // Interleaved, so that any state the two worlds shared would show.
  for (int i = 0; i < 600; ++i) {
    Steps(first.e, 1);
    Steps(second.e, 1);
  }
  EXPECT_NE(first.Hash(), start);
  EXPECT_EQ(first.Hash(), second.Hash());
  EXPECT_GT(first.contacts, 1u);

  // And a third run on its own, after the others.
  Pile third;
  Steps(third.e, 600);
  EXPECT_EQ(third.Hash(), first.Hash());
}

}  // namespace
