// Lookups by type (Object::GetComponent/GetComponents, Engine::FindObjectsOfType): base classes
// and interfaces answer for every class that is one, in a fixed order, whatever order the
// classes were first asked about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;

/// An interface a component implements beside Component, so that its part sits at an offset.
class Tagged {
 public:
  virtual ~Tagged() = default;
  virtual std::string Label() const = 0;
};

class Plain : public Component {
  ENGINE_COMPONENT(Plain)
};

class Named : public Component, public Tagged {
  ENGINE_COMPONENT(Named)
 public:
  explicit Named(std::string n = "") : name(std::move(n)) {}
  std::string Label() const override { return name; }
  std::string name;
};

/// A subclass: it is a Named and a Tagged too.
class Loud : public Named {
  ENGINE_COMPONENT(Loud)
 public:
  explicit Loud(std::string n = "") : Named(std::move(n)) {}
  std::string Label() const override { return name + "!"; }
};

std::vector<std::string> Labels(const std::vector<Tagged*>& found) {
  std::vector<std::string> out;
  for (const Tagged* t : found) out.push_back(t->Label());
  return out;
}

TEST(ComponentLookup, InterfacesAndBasesAnswerThroughEveryClass) {
  Engine e;
  Object* o = e.CreateObject("o");
  o->AddComponent<Plain>();
  auto* loud = o->AddComponent<Loud>("b");
  auto* named = o->AddComponent<Named>("a");
  // Asked twice each: the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(o->GetComponent<Tagged>(), static_cast<Tagged*>(loud));
    EXPECT_EQ(Labels(o->GetComponents<Tagged>()), (std::vector<std::string>{"b!", "a"}));
    EXPECT_EQ(o->GetComponent<Named>(), loud) << "a subclass is found as its base";
    EXPECT_EQ(o->GetComponent<Loud>(), loud);
    EXPECT_EQ(o->GetComponents<Component>().size(), 3u);
    EXPECT_EQ(engine::ComponentCast<Loud>(named), nullptr);
    EXPECT_EQ(engine::ComponentCast<Tagged>(named), static_cast<Tagged*>(named));
  }
  e.Destroy(loud);
  EXPECT_EQ(o->GetComponent<Tagged>(), static_cast<Tagged*>(named)) << "queued for destruction counts as gone";
  e.Step(0);
  EXPECT_EQ(o->GetComponent<Loud>(), nullptr);
}

TEST(ComponentLookup, FindObjectsOfTypeKeepsCreationOrderAcrossClasses) {
  Engine e;
  Object* first = e.CreateObject("first");
  Object* second = e.CreateObject("second");
  Object* third = e.CreateObject("third");
  second->AddComponent<Named>("second-named");
  third->AddComponent<Loud>("third-loud");
  first->AddComponent<Loud>("first-loud");  // added last, to the oldest object
  second->AddComponent<Loud>("second-loud");
  first->AddComponent<Named>("first-named");
  const std::vector<std::string> all{"first-loud!", "first-named", "second-named", "second-loud!", "third-loud!"};
  EXPECT_EQ(Labels(e.FindObjectsOfType<Tagged>()), all) << "objects by creation, then each object's components in the order added";

  second->SetActive(false);
  third->GetComponent<Loud>()->SetEnabled(false);
  EXPECT_EQ(Labels(e.FindObjectsOfType<Tagged>()), (std::vector<std::string>{"first-loud!", "first-named"}));
  EXPECT_EQ(Labels(e.FindObjectsOfType<Tagged>(true)), all) << "inactive and disabled ones when asked";

  e.Destroy(first);
  EXPECT_EQ(Labels(e.FindObjectsOfType<Tagged>(true)), (std::vector<std::string>{"second-named", "second-loud!", "third-loud!"}));
  e.Step(0);
  Object* fourth = e.CreateObject("fourth");
  fourth->AddComponent<Named>("fourth-named");
  EXPECT_EQ(Labels(e.FindObjectsOfType<Tagged>(true)),
            (std::vector<std::string>{"second-named", "second-loud!", "third-loud!", "fourth-named"}));
  EXPECT_EQ(e.FindObjectsOfType<Loud>(true).size(), 2u);
  EXPECT_EQ(e.FindObjectOfType<Plain>(true), nullptr);
}

}  // namespace
