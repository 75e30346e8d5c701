#include "engine/content/ContentValidator.h"

#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/content/ContentErrors.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Every *.json under `dir`, as paths relative to it without the extension, sorted.
std::vector<std::string> JsonFilesUnder(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    fs::path rel = it->path().lexically_relative(dir);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<std::string> ContentValidator::ValidateAll(Engine& engine) {
  std::vector<std::string> errors;
  const std::string dir = engine.Options().contentDir;
  auto take = [&](const LoadReport& r) { errors.insert(errors.end(), r.errors.begin(), r.errors.end()); };
  if (dir.empty()) {
    errors.push_back("content: no content folder is set");
    return errors;
  }

  // Scenes: the list, then every scene file, listed or not.
  std::vector<std::string> listed;
  {
    LoadReport report;
    report.file = "scenes/index.json";
    ContentErrors sink(report, engine.Log());
    SceneManager::ReadSceneList(dir + "/" + report.file, listed, sink);
    take(report);
  }
  std::set<std::string> scenes(listed.begin(), listed.end());
  for (const std::string& name : JsonFilesUnder(fs::path(dir) / "scenes")) {
    if (name != "index") scenes.insert(name);
  }
  for (const std::string& name : scenes) {
    LoadReport report;
    report.file = "scenes/" + name + ".json";
    ContentErrors sink(report, engine.Log());
    std::shared_ptr<const ContentValue> doc;
    if (SceneManager::ReadSceneFile(dir + "/" + report.file, doc, sink)) {
      // A sandbox of its own, under an inactive root: nothing of the scene wakes or runs.
      EngineOptions options;
      options.contentDir = dir;
      Engine sandbox(options);
      Object* holder = sandbox.CreateObject("Scene check");
      holder->SetActive(false);
      Engine::ConstructionScope scope(sandbox);
      ObjectBuilder builder(engine, sandbox, sink, -1);
      for (const ContentValue& entry : doc->Find("objects")->Items()) builder.Create(entry, &holder->GetTransform());
      builder.ApplyFields();
      RenderSettings settings;
      SceneManager::ApplyRenderSettings(*doc, builder, sink, settings);
    }
    take(report);
  }

  // Resources, each of whichever kind it is (and whatever it refers to, through the cache).
  Resources& resources = engine.Service<Resources>();
  for (const std::string& path : JsonFilesUnder(fs::path(dir) / "Resources")) take(resources.Preload(path));
  return errors;
}

}  // namespace engine
