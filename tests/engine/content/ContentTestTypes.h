/*
 * Supplies the content tests with components and assets for the loader, copier and validator to
 * work on, and with throwaway folders to hold their files. RegisterTestTypes makes the types known
 * to one engine, after which their Fields methods tie the names used in a content file to the
 * members. TestLink writes its lifecycle into that engine's Journal, so a test can compare the
 * lines with the wakes it expects. OptionsFor points an engine at a FixtureDir folder or a
 * TempContent folder.
 */
#pragma once
// Component and asset types the content tests load from their fixture files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"

namespace content_test {

/// Lifecycle lines of the test types, per engine.
struct Journal {
  // One entry per event, in the order they ran, as object:event:value, for example
  // "Crate:Awake:5".
  std::vector<std::string> lines;
};

class TestTint : public engine::Asset {
  ENGINE_ASSET(TestTint)
 public:
  engine::Color color = engine::Color::White();
  float strength = 1;
  // With `next` one tint can name another, so loading a single asset may pull in a chain of files.
  std::shared_ptr<TestTint> next;
  engine::Ref<engine::Object> prefab;
  void Fields(engine::FieldVisitor& v) override {
    v.Field("color", color);
    v.Field("strength", strength);
    v.Field("next", next);
    v.Field("prefab", prefab);
  }
};

class TestSound : public engine::Asset {
  ENGINE_ASSET(TestSound)
 public:
  float length = 0;
  void Fields(engine::FieldVisitor& v) override { v.Field("length", length); }
};

enum class Mode { Walk = 0, Run = 1, Fly = 2 };

struct Stats {
  int hp = 0;
  float armor = 0;
  void Fields(engine::FieldVisitor& v) {
    v.Field("hp", hp);
    v.Field("armor", armor);
  }
};

// TestProbe and TestLink hold references to each other, so one of them has to be declared ahead.
class TestLink;

/// One field of every kind.
class TestProbe : public engine::Component {
  ENGINE_COMPONENT(TestProbe)
 public:
  int count = 0;
  int64_t big = 0;
  float speed = 0;
  double precise = 0;
  bool isOn = false;
  std::string label;
  engine::Vec2 size;
  engine::Vec3 offset;
  engine::Quat turn;
  engine::Color tint;
  Mode mode = Mode::Walk;
  engine::Ref<engine::Object> target;
  engine::Ref<TestLink> link;
  std::shared_ptr<TestTint> material;
  std::vector<int> numbers;
  std::vector<engine::Vec3> points;
  Stats stats;
  std::vector<Stats> waves;
  std::vector<engine::Ref<engine::Object>> targets;
  void Fields(engine::FieldVisitor& v) override;  // below: it names TestLink
};

/// Notes its lifecycle in the engine's Journal and what it saw of its object's TestProbe when it woke.
class TestLink : public engine::Component {
  ENGINE_COMPONENT(TestLink)
 public:
  int value = 0;
  engine::Ref<TestProbe> probe;
  engine::Ref<engine::Object> other;
  int countSeenAtAwake = -1;  // the sibling TestProbe's `count` when Awake ran (-2: no sibling)
  int updates = 0;
  void Fields(engine::FieldVisitor& v) override {
    v.Field("value", value);
    v.Field("probe", probe);
    v.Field("other", other);
  }
  // Looks at the sibling while waking, so the number tells whether its fields were already filled.
  // It stays -1 on an object that never wakes, such as a template.
  void Awake() override {
    auto* p = GetComponent<TestProbe>();
    countSeenAtAwake = p ? p->count : -2;
    Note("Awake");
  }
  void OnEnable() override { Note("OnEnable"); }
  void Update() override { ++updates; }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    GetEngine().Service<Journal>().lines.push_back(GetObject().Name() + ":" + what + ":" + std::to_string(value));
  }
};

inline void TestProbe::Fields(engine::FieldVisitor& v) {
  v.Field("count", count);
  v.Field("big", big);
  v.Field("speed", speed);
  v.Field("precise", precise);
  v.Field("isOn", isOn);
  v.Field("label", label);
  v.Field("size", size);
  v.Field("offset", offset);
  v.Field("turn", turn);
  v.Field("tint", tint);
  v.Enum("mode", mode);
  v.Field("target", target);
  v.Field("link", link);
  v.Field("material", material);
  v.Field("numbers", numbers);
  v.Field("points", points);
  v.Field("stats", stats);
  v.Field("waves", waves);
  v.Field("targets", targets);
}

// Call this on every engine before it loads files that use these types; otherwise they are
// reported as unknown.
inline void RegisterTestTypes(engine::Engine& e) {
  auto& r = e.Service<engine::ComponentRegistry>();
  r.Register<TestProbe>();
  r.Register<TestLink>();
  r.Register<TestTint>();
  r.Register<TestSound>();
}

inline std::string FixtureDir(const std::string& name) { return std::string(BOLTYARD_TEST_DATA_DIR) + "/content/" + name; }

/// A fresh content folder under the test temp dir (one per test and process), filled file by file.
class TempContent {
 public:
  TempContent() : root_(std::filesystem::path(testing::TempDir()) / UniqueName()) {
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TempContent() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& text) const {
    auto p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the file is complete when Write returns.
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string Dir() const { return root_.string(); }

 private:
  // Needs a running test, since current_test_info is null outside one.
  static std::string UniqueName() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("content_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(getpid());
    for (char& c : name) {
      // Names of parameterized tests hold slashes, which would turn one folder into nested ones.
      if (c == '/') c = '_';
    }
    return name;
  }
  std::filesystem::path root_;
};

inline engine::EngineOptions OptionsFor(const std::string& contentDir) {
  engine::EngineOptions o;
  o.contentDir = contentDir;
  return o;
}

}  // namespace content_test
