// Transform conventions: left-handed, y up, z forward; Euler z, then x, then y.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/Resources.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Compares each component within eps, since products of rotations carry rounding errors.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerConventions) {
  // Yaw 90 turns forward to the right; pitch 90 turns forward down; roll 90 turns right to up.
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
  // Roll is applied first, yaw last.
  Quat q = Quat::Euler(30, 40, 50);
  // The rightmost factor acts on the vector first: roll 50, then pitch 30, then yaw 40. The vector
  // has three different components, so a wrong order shows.
  Quat composed = Quat::Euler(0, 40, 0) * Quat::Euler(30, 0, 0) * Quat::Euler(0, 0, 50);
  ExpectNear(q * Vec3(1, 2, 3), composed * Vec3(1, 2, 3));
}

// Angles read back in the range from 0 up to but not including 360, so -10 cannot come back as it
// was given. At pitch 90 or -90 different yaw and roll pairs give the same turn. That is why the
// test compares the rotations and not the three numbers.
TEST(Math, EulerAnglesReadBackInRange) {
  const Vec3 cases[] = {{10, 20, 30}, {-10, 200, 5}, {80, -30, 170}, {0, 0, 0}, {90, 45, 0}, {-90, 10, 0}, {45, 359, 359}};
  for (Vec3 c : cases) {
    Vec3 e = Quat::Euler(c).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
    // Same rotation, whatever the representation.
    EXPECT_LT(Quat::Angle(Quat::Euler(e), Quat::Euler(c)), 0.05f) << c.x << "," << c.y << "," << c.z;
  }
}

TEST(Math, LookRotationAndFromTo) {
  // Straight up and straight down are parallel to the usual up vector, which then gives no
  // sideways axis. The slanted direction is not of unit length, hence the Normalized in the
  // checks.
  Vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {0.3f, 0.5f, -0.8f}, {0, 1, 0}, {0, -1, 0}};
  for (Vec3 d : dirs) {
    ExpectNear(Quat::LookRotation(d) * Vec3::Forward(), d.Normalized());
    ExpectNear(Quat::FromToRotation(Vec3::Right(), d) * Vec3::Right(), d.Normalized());
  }
  EXPECT_NEAR(Vec3::Angle(Vec3::Right(), Vec3::Up()), 90.0f, 1e-4f);
}

TEST(Transform, HierarchyComposesAndRoundTrips) {
  engine::Engine e;
  auto* parent = e.CreateObject("p");
  auto* child = e.CreateObject("c", &parent->GetTransform());
  auto& pt = parent->GetTransform();
  auto& ct = child->GetTransform();
  pt.SetPosition({1, 2, 3});
  pt.SetRotation(Quat::Euler(0, 90, 0));
  pt.SetLocalScale({2, 2, 2});
  ct.SetLocalPosition({0, 0, 1});
  // The child's (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by yaw 90 to (2, 0, 0), and moved by
  // (1, 2, 3) to (3, 2, 3).
  ExpectNear(ct.Position(), {3, 2, 3});
  ExpectNear(pt.InverseTransformPoint(ct.Position()), {0, 0, 1});
  ExpectNear(ct.Forward(), Vec3::Right());

  // Re-parenting keeps the world pose by default.
  Vec3 before = ct.Position();
  ct.SetParent(nullptr);
  ExpectNear(ct.Position(), before);
  // With the parent gone, its scale of 2 has to move into the child's local scale for the world
  // size to stay the same.
  ExpectNear(ct.LocalScale(), {2, 2, 2});
  EXPECT_FALSE(pt.SetParent(&pt)) << "an object cannot be its own parent";
  ct.SetParent(&pt);
  // Accepting this would close the parent chain into a ring, and a walk up to the root would not
  // end.
  EXPECT_FALSE(pt.SetParent(&ct)) << "nor its child's child";
  EXPECT_EQ(pt.Find("c"), &ct);
  EXPECT_EQ(pt.Find("missing"), nullptr);
}

TEST(Transform, LookAtTranslateRotate) {
  engine::Engine e;
  auto& t = e.CreateObject("t")->GetTransform();
  t.LookAt(Vec3(5, 0, 0));
  ExpectNear(t.Forward(), Vec3::Right());
  t.Translate(Vec3(0, 0, 2));  // self space: along forward
  ExpectNear(t.Position(), {2, 0, 0});
  t.Translate(Vec3(0, 0, 2), engine::Space::World);
  ExpectNear(t.Position(), {2, 0, 2});
  // The object faces right after LookAt; another 90 degrees of yaw turns it to face back.
  t.Rotate(Vec3(0, 90, 0));
  ExpectNear(t.Forward(), Vec3::Back());
}

// The child's own local values do not change here, yet its world pose does. Its version must grow
// all the same, so that whoever compares versions notices.
TEST(Transform, VersionGrowsWhenAnAncestorMoves) {
  engine::Engine e;
  auto* parent = e.CreateObject("p");
  auto* child = e.CreateObject("c", &parent->GetTransform());
  uint64_t v = child->GetTransform().Version();
  parent->GetTransform().SetPosition({1, 0, 0});
  EXPECT_GT(child->GetTransform().Version(), v);
}

// World values are kept between reads. After any change to the chain, each one must equal what a
// chain that was never read gives for the same local values, to the bit.
struct World {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

// Reading has an effect that the tests rely on: it makes the transform keep its world values,
// which a later change must then replace.
World Read(const engine::Transform& t) { return {t.Position(), t.Rotation(), t.LossyScale()}; }

// Builds a second chain with the same local values in an engine of its own and reads just its last
// link, once, at the end. Nothing in that chain can be left over from an earlier state, so it
// serves as the expected value.
World Unread(const engine::Transform& t) {
  std::vector<const engine::Transform*> chain;
  // Inserting at the front puts the root first, because each copy needs its parent to exist
  // already.
  for (const engine::Transform* p = &t; p; p = p->Parent()) chain.insert(chain.begin(), p);
  engine::Engine scratch;
  engine::Transform* parent = nullptr;
  for (const engine::Transform* p : chain) {
    engine::Transform& copy = scratch.CreateObject("copy", parent)->GetTransform();
    copy.SetLocalPosition(p->LocalPosition());
    copy.SetLocalRotation(p->LocalRotation());
    copy.SetLocalScale(p->LocalScale());
    parent = &copy;
  }
  // The values are copied into the result before scratch and its transforms are destroyed.
  return Read(*parent);
}

// A chain of four, a to d, and a separate root to move parts under. Members are initialised in the
// order they are declared, so the engine must come first, each parent before its child, and the
// list last. Unequal scales and turns at several levels make a missed or wrongly ordered step
// change the result.
struct Yard {
  engine::Engine e;
  engine::Transform& a = Make("a", nullptr, {1, 2, 3}, Quat::Euler(10, 20, 30), {2, 2, 2});
  engine::Transform& b = Make("b", &a, {0.5f, -1, 2}, Quat::Euler(-40, 15, 5), {1, 3, 1});
  engine::Transform& c = Make("c", &b, {0.3f, 0.7f, -0.2f}, Quat::Euler(5, -60, 12), {0.5f, 1, 2});
  engine::Transform& d = Make("d", &c, {1, 1, 1}, Quat::Euler(33, 44, 55), {1, 1, 1});
  engine::Transform& other = Make("other", nullptr, {-4, 0, 7}, Quat::Euler(0, 75, 0), {1.5f, 1.5f, 1.5f});
  std::vector<engine::Transform*> all{&a, &b, &c, &d, &other};

  engine::Transform& Make(const char* name, engine::Transform* parent, Vec3 p, Quat r, Vec3 s) {
    engine::Transform& t = e.CreateObject(name, parent)->GetTransform();
    t.SetLocalPosition(p);
    t.SetLocalRotation(r);
    t.SetLocalScale(s);
    return t;
  }
  // Makes every listed transform keep its world values. Without this before a change, there would
  // be nothing stale for the test to catch.
  void ReadAll() {
    for (engine::Transform* t : all) Read(*t);
  }
};

void ExpectSame(const World& got, const World& want, const std::string& what) {
  EXPECT_TRUE(got.position == want.position) << what << " position";
  EXPECT_TRUE(got.rotation == want.rotation) << what << " rotation";
  EXPECT_TRUE(got.scale == want.scale) << what << " scale";
}

// Each case starts with a new Yard whose values have all been read, makes one change, and then
// compares each transform with a rebuilt chain. A link that missed the news of a change still
// gives its old value and fails.
TEST(Transform, KeptWorldValuesFollowEveryChangeOfTheChain) {
  struct Case {
    const char* name;
    std::function<void(Yard&)> change;
  };
  const Case cases[] = {
      {"grandparent moved", [](Yard& y) { y.a.SetPosition({9, 8, 7}); }},
      {"grandparent turned", [](Yard& y) { y.a.SetRotation(Quat::Euler(70, 0, 10)); }},
      {"grandparent scaled", [](Yard& y) { y.a.SetLocalScale({1, 0.5f, 4}); }},
      {"grandparent placed", [](Yard& y) { y.a.SetPositionAndRotation({-1, 0, 1}, Quat::Euler(0, 0, 90)); }},
      {"grandparent translated", [](Yard& y) { y.a.Translate({0, 0, 3}); }},
      {"grandparent rotated", [](Yard& y) { y.a.Rotate({1, 1, 0}, 35, engine::Space::World); }},
      {"grandparent looks at", [](Yard& y) { y.a.LookAt(Vec3(5, -5, 5)); }},
      {"parent turned by angles", [](Yard& y) { y.b.SetLocalEulerAngles({12, 34, 56}); }},
      {"child placed in the world", [](Yard& y) { y.c.SetPositionAndRotation({3, 3, 3}, Quat::Euler(1, 2, 3)); }},
      {"parent moved under another, world kept", [](Yard& y) { y.b.SetParent(&y.other, true); }},
      {"parent moved under another, local kept", [](Yard& y) { y.b.SetParent(&y.other, false); }},
      {"parent made a root", [](Yard& y) { y.b.SetParent(nullptr, false); }},
      {"new parent moved after the move",
       [](Yard& y) {
         y.c.SetParent(&y.other, false);
         // Reads again under the new parent, so that the turn below has freshly kept values to
         // make out of date.
         y.ReadAll();
         y.other.SetRotation(Quat::Euler(0, -20, 40));
       }},
      {"old parent moved after the move",
       [](Yard& y) {
         y.c.SetParent(&y.other, false);
         y.ReadAll();
         // c has left this branch, so moving b and scaling a must leave c and d as they are, while
         // b itself follows.
         y.b.SetPosition({0, 100, 0});
         y.a.SetLocalScale({3, 3, 3});
       }},
      {"sibling order changed",
       [](Yard& y) {
         // Added to the list so that the final loop checks the new sibling as well.
         y.all.push_back(&y.Make("c2", &y.b, {2, 0, 0}, Quat::Euler(0, 10, 0), {1, 1, 1}));
         y.ReadAll();
         y.all.back()->SetAsFirstSibling();
         y.b.SetPosition({1, 1, 1});
       }},
      {"clone, then its new parent moved",
       [](Yard& y) {
         engine::Object* copy = y.e.Service<engine::Resources>().Instantiate(&y.b.GetObject(), &y.other);
         // A failure here returns from the lambda alone; the loop after it still checks the
         // transforms in the list.
         ASSERT_NE(copy, nullptr);
         engine::Transform& cb = copy->GetTransform();
         y.all.insert(y.all.end(), {&cb, cb.Find("c"), cb.Find("c/d")});
         y.ReadAll();
         // The copy hangs under other and must follow it, while the later move of the original b
         // must not reach the copy.
         y.other.SetPosition({0, -3, 0});
         y.b.SetPosition({6, 6, 6});
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Yard y;
    y.ReadAll();
    k.change(y);
    for (engine::Transform* t : y.all) {
      ASSERT_NE(t, nullptr);
      ExpectSame(Read(*t), Unread(*t), t->GetObject().Name());
    }
  }
}

}  // namespace
