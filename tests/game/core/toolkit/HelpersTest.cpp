// The toolkit's transform, object, vector and list short forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/toolkit/ArrayHelper.h"
#include "game/core/toolkit/ObjectHelper.h"
#include "game/core/toolkit/TransformHelper.h"
#include "game/core/toolkit/VectorHelper.h"

namespace {

using engine::Object;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using game::toolkit::ArrayHelper;
using game::toolkit::ObjectHelper;
using game::toolkit::TransformHelper;
using game::toolkit::VectorHelper;

// Gives each test an engine with a captured log, so that the error a helper reports can be checked
// along with its result. The engine owns the objects, and the tests hold them as plain pointers.
class ToolkitHelpers : public ::testing::Test {
 protected:
  ToolkitHelpers() {
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
  }
  // Without a parent the object becomes a root of the scene, because the null pointer is passed on
  // instead of a transform.
  Object* Make(const std::string& name, Object* parent = nullptr) {
    return e.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
  }
  static std::string PathOf(const Transform* t) {
    if (!t) return "<none>";
    std::string path = t->GetObject().Name();
    for (const Transform* p = t->Parent(); p; p = p->Parent()) path = p->GetObject().Name() + "/" + path;
    return path;
  }
  engine::Engine e;
};

TEST_F(ToolkitHelpers, FindDeepChildWithNamePrefersDirectChildrenAtEachLevel) {
  // root ─┬─ A ─┬─ B ── X        (X under A/B: deeper in A's branch)
  //       │     └─ X             (a direct child of A wins over A/B/X)
  //       ├─ C ── Target
  //       └─ Target              (a direct child of root wins over C/Target)
  Object* root = Make("root");
  Object* a = Make("A", root);
  // The inner call runs first, so B with its X is created before A's own X. A plain depth-first
  // search would meet A/B/X first; the expected root/A/X shows that direct children are looked at
  // before any branch is entered.
  Make("X", Make("B", a));
  Make("X", a);
  // The same trap one level up: C comes before the direct Target among root's children, and yet
  // root/Target must win.
  Make("Target", Make("C", root));
  Make("Target", root);
  const Transform& r = root->GetTransform();
  EXPECT_EQ(PathOf(TransformHelper::FindDeepChildWithName(r, "Target")), "root/Target");
  EXPECT_EQ(PathOf(TransformHelper::FindDeepChildWithName(r, "X")), "root/A/X");
  EXPECT_EQ(PathOf(TransformHelper::FindDeepChildWithName(a->GetTransform(), "X")), "root/A/X");
  EXPECT_EQ(PathOf(TransformHelper::FindDeepChildWithName(r, "B")), "root/A/B");
  EXPECT_EQ(TransformHelper::FindDeepChildWithName(r, "root"), nullptr) << "the transform itself is no candidate";
  EXPECT_EQ(TransformHelper::FindDeepChildWithName(r, "Missing"), nullptr);
  EXPECT_EQ(TransformHelper::FindDeepChildWithName(r, "A/B"), nullptr) << "a name, not a path";
}

TEST_F(ToolkitHelpers, SetActiveChildrenSwitchesTheRangeAndTheRestTheOtherWay) {
  // The range runs from `from` up to but not including `to`. Children inside it get isActive,
  // those from `to` onwards get the opposite, and those before `from` keep their state. In the
  // first row children 1 and 2 go on, 3 and 4 go off, and 0 stays as it was.
  struct Case {
    bool isActive;
    int from, to;
    std::string before;  // one letter per child: 1 active, 0 inactive
    std::string after;
    bool logged;
  };
  const Case cases[] = {
      {true, 1, 3, "00000", "01100", false},   // child 0 untouched; 3 and 4 the other way
      {false, 1, 3, "11111", "10011", false},  //
      {true, 0, 5, "00000", "11111", false},   // all of them
      {true, 2, 2, "11111", "11000", false},   // empty range: only the opposite part
      {true, 3, 9, "00000", "00011", true},    // past the last child: clipped, logged
      {false, -2, 1, "10000", "01111", true},  // before the first: clipped, logged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isActive << " " << c.from << ".." << c.to);
    // The engine and its log are shared by all rows, so an error left by an earlier row would
    // otherwise count for this one.
    e.Log().ClearCaptured();
    Object* parent = Make("parent");
    std::vector<Object*> children;
    for (char state : c.before) {
      children.push_back(Make("child", parent));
      children.back()->SetActive(state == '1');
    }
    TransformHelper::SetActiveChildren(parent->GetTransform(), c.isActive, c.from, c.to);
    std::string after;
    // Reads each child's own switch, so the state of its parents plays no part in the result.
    for (Object* child : children) after += child->ActiveSelf() ? '1' : '0';
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(e.Log().Contains("SetActiveChildren", engine::LogLevel::Error), c.logged);
    // The object goes away when the next frame is stepped, which clears the scene before the next
    // row builds its own parent.
    e.Destroy(parent);
    e.StepFrames(1);
  }
}

TEST_F(ToolkitHelpers, AddLocalPosIsLocalOnTransformsButWorldOnObjects) {
  // A parent scaled by 2: one local unit is two world units.
  Object* parent = Make("parent");
  parent->GetTransform().SetLocalScale({2, 2, 2});
  Object* onTransform = Make("t", parent);
  Object* onObject = Make("o", parent);
  // The same step of 1 on both objects: on the transform it is local and the parent's scale
  // doubles it to 2 in the world, while on the object it is added to the world position and stays
  // 1.
  TransformHelper::AddLocalPos(onTransform->GetTransform(), {1, 0, 0});
  ObjectHelper::AddLocalPos(*onObject, {1, 0, 0});
  EXPECT_FLOAT_EQ(onTransform->GetTransform().Position().x, 2);
  EXPECT_FLOAT_EQ(onObject->GetTransform().Position().x, 1);
  // The per-axis forms are local on both.
  ObjectHelper::AddLocalPosY(*onObject, 1);
  EXPECT_FLOAT_EQ(onObject->GetTransform().Position().y, 2);
  // Set forms touch one axis only.
  TransformHelper::SetX(onTransform->GetTransform(), 7);
  // The x of 2 from the earlier step is replaced by 7 in world units, not added to, and y and z
  // remain 0.
  EXPECT_EQ(onTransform->GetTransform().Position(), Vec3(7, 0, 0));
  TransformHelper::SetLocalAngleY(onTransform->GetTransform(), 30);
  EXPECT_NEAR(onTransform->GetTransform().LocalEulerAngles().y, 30, 1e-3f);
  // Adds to the 30 degrees set just before, hence 45. The tolerance allows for rounding in the
  // angles.
  TransformHelper::AddLocalAngleY(onTransform->GetTransform(), 15);
  EXPECT_NEAR(onTransform->GetTransform().LocalEulerAngles().y, 45, 1e-3f);
}

TEST_F(ToolkitHelpers, ChildrenByIndexAndReparenting) {
  Object* parent = Make("parent");
  EXPECT_EQ(ObjectHelper::GetFirstChild(*parent), nullptr);
  EXPECT_EQ(ObjectHelper::GetLastChild(*parent), nullptr);
  Object* first = Make("first", parent);
  Object* last = Make("last", parent);
  EXPECT_EQ(ObjectHelper::GetFirstChild(*parent), first);
  EXPECT_EQ(ObjectHelper::GetLastChild(*parent), last);
  EXPECT_EQ(ObjectHelper::GetChildWithIndex(*parent, 1), last);
  // With two children the valid indices are 0 and 1. Anything outside them, negative numbers
  // included, gives null and not the nearest child.
  EXPECT_EQ(ObjectHelper::GetChildWithIndex(*parent, 2), nullptr);
  EXPECT_EQ(ObjectHelper::GetChildWithIndex(*parent, -1), nullptr);

  Object* other = Make("other");
  other->GetTransform().SetPosition({3, 0, 0});
  parent->GetTransform().SetPosition({1, 0, 0});
  // The new parent comes first and the child second. The child joins at the end of the list, after
  // `last`, and its place in the world stays at x = 3 although the parent stands at x = 1.
  TransformHelper::KCAddChild(parent->GetTransform(), other->GetTransform());
  EXPECT_EQ(TransformHelper::GetLastChild(parent->GetTransform()), &other->GetTransform());
  EXPECT_EQ(other->GetTransform().Position(), Vec3(3, 0, 0)) << "the world pose is kept";
  // `first` is itself a child of `parent`, so this would close a loop in the hierarchy. The call
  // is refused with a logged error and `parent` stays a root.
  TransformHelper::KCAddChild(first->GetTransform(), parent->GetTransform());
  EXPECT_EQ(parent->GetTransform().Parent(), nullptr) << "an ancestor cannot become a child";
  EXPECT_TRUE(e.Log().Contains("KCAddChild", engine::LogLevel::Error));
}

TEST(ToolkitVectorHelper, ThreeVectorsAndTwoVectorSetAddReturnCopiesWhileTwoVectorAxesWriteBack) {
  // Being const, this vector proves that the three-component forms cannot write into their
  // argument and have to return the result.
  const Vec3 v3{1, 2, 3};
  EXPECT_EQ(VectorHelper::SetY(v3, 9), Vec3(1, 9, 3));
  EXPECT_EQ(VectorHelper::CAddZ(v3, 1), Vec3(1, 2, 4));
  EXPECT_EQ(VectorHelper::Add(v3, 1, 1, 1), Vec3(2, 3, 4));

  Vec2 v2{1, 2};
  EXPECT_EQ(VectorHelper::Set(v2, 5, 6), Vec2(5, 6));
  EXPECT_EQ(VectorHelper::Add(v2, 1, 1), Vec2(2, 3));
  EXPECT_EQ(v2, Vec2(1, 2)) << "Set and Add leave the vector alone";
  // From here on the calls build on each other: SetX turns (1, 2) into (7, 2) in place, and AddY
  // then works on that and gives (7, 5). A caller who wants to keep the original two-component
  // vector has to copy it first.
  EXPECT_EQ(VectorHelper::SetX(v2, 7), Vec2(7, 2));
  EXPECT_EQ(VectorHelper::AddY(v2, 3), Vec2(7, 5));
  EXPECT_EQ(v2, Vec2(7, 5)) << "the axis forms write into it";
}

TEST(ToolkitArrayHelper, FindGivesTheFirstMatchOrNone) {
  std::vector<int> values{4, 7, 9, 7};
  // The 4 fails the test, and the 7 at index 1 is the first to pass, ahead of the 9 and the second
  // 7. The result points into the vector, so it is valid only until the vector reallocates or is
  // destroyed.
  int* found = ArrayHelper::Find(values, [](int v) { return v > 5; });
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, &values[1]) << "the first match, in place";
  EXPECT_EQ(ArrayHelper::Find(values, [](int v) { return v > 100; }), nullptr);
  std::vector<int> empty;
  // The condition accepts every value, so null can only come from there being no element to offer
  // it.
  EXPECT_EQ(ArrayHelper::Find(empty, [](int) { return true; }), nullptr);
}

}  // namespace
