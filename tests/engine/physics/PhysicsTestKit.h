/*
 * Builds simple colliders and bodies in a test's Engine, advances it by frames of 0.02 s and
 * records the contact callbacks an object receives. Ground and StaticBox add a collider without a
 * Rigidbody, while Ball adds both and so can move. The engine keeps the objects; the helpers
 * return plain pointers for further setup. A ContactLog has to be added before the steps whose
 * contacts it should record.
 */
#pragma once
// Small scene pieces shared by the physics tests.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

/// One fixed step per frame.
inline void Steps(Engine& e, int n) { e.StepFrames(n, 0.02f); }

/// A static box whose top face is at y = 0.
inline Object* Ground(Engine& e, const char* name = "Ground") {
  Object* o = e.CreateObject(name);
  // The box is 1 high and centred here, so its top is at -0.5 + 0.5 = 0.
  o->GetTransform().SetPosition({0, -0.5f, 0});
  o->AddComponent<BoxCollider>()->size = {50, 1, 50};
  return o;
}

inline Object* Ball(Engine& e, const char* name, Vec3 at, float radius = 0.5f, float mass = 1) {
  Object* o = e.CreateObject(name);
  o->GetTransform().SetPosition(at);
  o->AddComponent<SphereCollider>()->radius = radius;
  o->AddComponent<Rigidbody>()->mass = mass;
  return o;
}

inline Object* StaticBox(Engine& e, const char* name, Vec3 at, Vec3 size, int layer = kLayerDefault) {
  Object* o = e.CreateObject(name);
  o->GetTransform().SetPosition(at);
  o->SetLayer(layer);
  o->AddComponent<BoxCollider>()->size = size;
  return o;
}

/// Writes down every contact callback its object gets, as "Kind:other".
class ContactLog : public Component {
  ENGINE_COMPONENT(ContactLog)
 public:
  std::vector<std::string> lines;
  std::vector<Collision> enters;

  void OnCollisionEnter(const Collision& c) override {
    // The name is copied into the line at once, so the text stays readable even after the other
    // object is destroyed.
    lines.push_back("CollisionEnter:" + c.object->Name());
    enters.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { lines.push_back("CollisionStay:" + c.object->Name()); }
  void OnCollisionExit(const Collision& c) override { lines.push_back("CollisionExit:" + c.object->Name()); }
  void OnTriggerEnter(Collider& c) override { lines.push_back("TriggerEnter:" + c.GetObject().Name()); }
  void OnTriggerStay(Collider& c) override { lines.push_back("TriggerStay:" + c.GetObject().Name()); }
  void OnTriggerExit(Collider& c) override { lines.push_back("TriggerExit:" + c.GetObject().Name()); }

  // Compares whole lines, kind and name together, as in "CollisionEnter:Ground".
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
  /// The lines with stays left out, in order.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      // One search covers both CollisionStay and TriggerStay.
      if (l.find("Stay") == std::string::npos) out.push_back(l);
    }
    return out;
  }
};

}  // namespace physics_test
