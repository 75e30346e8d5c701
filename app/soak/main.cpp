// Soak runs: many levels in a row from the start-up scene, one program start per level on one
// data folder, played by the autoplayer with seeded noise. Fails (exit 1) on a level that never
// ends, a saved record the next start does not load, or an error line in the log that the
// explained list does not cover. See scripts/soak.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "engine/Engine.h"
#include "engine/PointerPicking.h"
#include "engine/content/SceneManager.h"
#include "engine/os/NetworkStatus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/GameTypes.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/PointControl.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/screens/UIManagerGorvane.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;
// Unscaled time, so that a panel that stops the time scale cannot hide a stuck level.
constexpr double kSoftLockSeconds = 300;
// Failures of one level before game over's skip is taken, so that the run moves on.
constexpr int kFailsBeforeSkip = 3;
// Videos are granted, and short: the soak is about the flow around them.
constexpr const char* kAds = R"({"interstitial": "ready", "rewarded": "ready", "videoSeconds": 1, "rewardBeforeClose": true})";

struct Explained {
  std::string pattern;
  std::string reason;
};

struct Args {
  int levels = 20;
  uint64_t seed = 1;
  std::string dataDir;
  std::string explained;
};

std::optional<Args> Parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    const bool hasValue = i + 1 < argc;
    try {
      if (k == "--levels" && hasValue) {
        a.levels = std::stoi(argv[++i]);
        if (a.levels < 1) return std::nullopt;
      } else if (k == "--seed" && hasValue) {
        a.seed = std::stoull(argv[++i]);
      } else if (k == "--data-dir" && hasValue) {
        a.dataDir = argv[++i];
      } else if (k == "--explained" && hasValue) {
        a.explained = argv[++i];
      } else {
        return std::nullopt;
      }
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return a;
}

// "pattern | reason" per line; '#' starts a comment line.
std::vector<Explained> LoadExplained(const std::string& path) {
  std::vector<Explained> out;
  if (path.empty()) return out;
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "soak: cannot read %s\n", path.c_str());
    std::exit(2);
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t bar = line.find(" | ");
    Explained x;
    x.pattern = line.substr(0, bar);
    if (bar != std::string::npos) x.reason = line.substr(bar + 3);
    if (!x.pattern.empty()) out.push_back(std::move(x));
  }
  return out;
}

// A restart (the player's restart button) ends the attempt without an outcome: the next run
// starts the same level again, so endless restarts use up the soak's runs instead of hiding a
// level that never ends.
enum class Outcome { Won, Failed, Restarted, Error };
const char* Name(Outcome o) {
  switch (o) {
    case Outcome::Won: return "won";
    case Outcome::Failed: return "failed";
    case Outcome::Restarted: return "restart";
    case Outcome::Error: break;
  }
  return "error";
}

struct LevelRun {
  int level = 0;
  Outcome outcome = Outcome::Error;
  double seconds = 0;    ///< from the level's start to its outcome
  int savedLevel = 0;    ///< the record's level index at the quit
  int finishCount = 0;   ///< the record's count of times past the last level, at the quit
  std::vector<std::string> problems;
};

game::ManagerJX* Builder(engine::Engine& e) { return game::ManagerJX::Instance(e); }
game::UIManagerGorvane* Ui(engine::Engine& e) {
  game::ManagerJX* b = Builder(e);
  return b ? b->_gameUIManager.Get() : nullptr;
}
game::GameDatasGorvane* Record(engine::Engine& e) {
  auto* hub = e.FindObjectOfType<game::ZefkoPrefabGorvane>();
  return hub ? hub->gameData.get() : nullptr;
}

// What the player sees when a level is stuck: the time scale, the shown panels of the
// interface and the buttons a finger could press.
std::string Situation(engine::Engine& e, const autoplay::Autoplayer& player) {
  std::string out = "time scale " + std::to_string(e.GetTime().timeScale);
  // Where on the path the player stands, and what is left to strike there.
  if (game::PlayerPoints* path = game::PlayerPoints::Instance(e)) {
    game::PointControl* point = path->CurrentPoint();
    out += "; point " + std::to_string(path->playerPosIndex) + (point ? " " + point->GetObject().Name() : std::string(" (past the end)"));
    int alive = 0;
    for (game::EnemyInfoNew* robot : e.FindObjectsOfType<game::EnemyInfoNew>()) {
      if (robot->IsAlive() && !robot->isDead && robot->GetObject().ActiveInHierarchy()) ++alive;
    }
    out += ", " + std::to_string(alive) + " robots alive, " + std::to_string(player.Strikes()) + " strikes";
  }
  if (game::UIManagerGorvane* ui = Ui(e)) {
    out += std::string("; outcome:") + (ui->gameOver ? " game over" : "") + (ui->levelCompletedBeforeMachine ? " win" : "") +
           (ui->levelCompletedAfterBoss ? " boss win" : "") + (ui->levelCompletedBonusLevel ? " bonus win" : "");
  }
  out += "; panels:";
  if (game::UIManagerGorvane* ui = Ui(e)) {
    for (engine::Transform* child : ui->GetObject().GetTransform().Children()) {
      if (child->GetObject().ActiveSelf()) out += " " + child->GetObject().Name();
    }
  }
  out += "; buttons:";
  const std::vector<autoplay::ShownButton> shown = autoplay::ShownButtons(e);
  for (const autoplay::ShownButton& b : shown) out += " " + b.path;
  out += "; last pressed:";
  const auto& pressed = player.Pressed();
  for (size_t i = pressed.size() > 6 ? pressed.size() - 6 : 0; i < pressed.size(); ++i) out += " " + pressed[i];
  // The buttons on screen that a finger cannot reach, and why.
  out += "; out of reach:";
  for (engine::ui::Button* b : e.FindObjectsOfType<engine::ui::Button>()) {
    bool listed = false;
    for (const autoplay::ShownButton& s : shown) listed = listed || s.button == b;
    if (listed) continue;
    out += " " + engine::ui::PathOf(b->GetObject());
    if (!b->IsInteractable()) {
      out += " (not interactable)";
    } else if (auto* rect = b->GetObject().GetComponent<engine::ui::RectTransform>()) {
      const engine::Vec2 at = rect->ScreenRect().Center();
      engine::ui::Graphic* hit = e.Service<engine::ui::UiEventSystem>().Raycast(at);
      out += " (at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) + " under " +
             (hit ? engine::ui::PathOf(hit->GetObject()) : std::string("nothing")) + ")";
    }
  }
  return out;
}

// One program start: the start-up scene, one level to its outcome, the screens after it until
// the next level scene starts, the quit.
LevelRun PlayOne(const Args& args, int run, std::optional<int> expectedLevel, bool skip,
                 const std::vector<Explained>& explained) {
  LevelRun r;
  engine::EngineOptions o;
  o.dataDir = args.dataDir;
  o.contentDir = BOLTYARD_CONTENT_DIR;
  o.seed = args.seed * 1000003u + static_cast<uint64_t>(run);
  engine::Engine e(o);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  e.Log().SetCapture(true);
  e.Log().OpenFile(args.dataDir + "/log.txt");
  game::RegisterGameTypes(e);
  // Nothing leaves the machine: the kit and the level see no network.
  e.Service<engine::NetworkStatus>().OverrideReachable(false);
  engine::InstallPointerPicking(e);
  autoplay::AutoplayOptions play;
  play.seed = o.seed;
  play.noise = 0.08f;
  play.randomButtons = 0.15f;
  play.marketVisits = 0.4f;
  play.skipGameOver = skip;
  const autoplay::Autoplayer& player = autoplay::Autoplayer::Install(e, play);
  if (!e.Service<engine::SceneManager>().LoadScene(0)) {
    r.problems.push_back("the start-up scene does not load");
    return r;
  }

  auto stepUntil = [&](auto done, double seconds) {
    const double end = e.GetTime().unscaledTime + seconds;
    while (!done()) {
      if (e.GetTime().unscaledTime >= end || e.QuitRequested()) return false;
      e.Step(kFrame);
    }
    return true;
  };
  if (!stepUntil([&] { return Builder(e) && Builder(e)->Started() && Ui(e) && Record(e); }, 60)) {
    r.problems.push_back("no level scene started");
    return r;
  }
  r.level = Record(e)->levelInd;
  if (expectedLevel && r.level != *expectedLevel) {
    r.problems.push_back("the saved record did not load: level " + std::to_string(r.level) + " instead of " +
                         std::to_string(*expectedLevel));
  }
  const double start = e.GetTime().unscaledTime;
  const engine::Ref<game::ManagerJX> attempt = Builder(e);
  bool restarted = false;
  auto outcomeOrStuck = [&] {
    if (!attempt && Builder(e) && Builder(e)->Started()) restarted = true;  // the level scene came again
    return restarted || (Ui(e) && Ui(e)->HasOutcome()) || e.GetTime().unscaledTime - start >= kSoftLockSeconds;
  };
  const bool ended = stepUntil(outcomeOrStuck, 1e9);
  if (ended && restarted) {
    r.seconds = e.GetTime().unscaledTime - start;
    r.outcome = Outcome::Restarted;
  } else if (!ended || !(Ui(e) && Ui(e)->HasOutcome())) {
    r.seconds = e.GetTime().unscaledTime - start;
    r.problems.push_back(e.QuitRequested() ? "the game asked to quit" : "soft-lock: no outcome (" + Situation(e, player) + ")");
  } else {
    r.seconds = e.GetTime().unscaledTime - start;
    r.outcome = Ui(e)->gameOver ? Outcome::Failed : Outcome::Won;
    const engine::Ref<game::ManagerJX> finished = Builder(e);
    if (!stepUntil([&] { return !finished && Builder(e) && Builder(e)->Started() && Ui(e); }, kSoftLockSeconds)) {
      r.problems.push_back(e.QuitRequested() ? "the game asked to quit"
                                             : "soft-lock: the screens after the level never led on (" + Situation(e, player) + ")");
    }
  }
  if (game::GameDatasGorvane* d = Record(e)) {
    r.savedLevel = d->levelInd;
    r.finishCount = d->finishCount;
  }
  e.ApplicationQuit();

  for (const auto& line : e.Log().Captured()) {
    if (line.level < engine::LogLevel::Error) continue;
    bool ok = false;
    for (const Explained& x : explained) ok = ok || line.text.find(x.pattern) != std::string::npos;
    if (!ok) r.problems.push_back("error line: " + line.text);
  }
  if (!r.problems.empty()) r.outcome = Outcome::Error;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Args> parsed = Parse(argc, argv);
  if (!parsed) {
    std::fprintf(stderr, "usage: boltyard_soak [--levels N] [--seed S] [--data-dir DIR] [--explained FILE]\n");
    return 2;
  }
  Args args = *parsed;
  const bool ownDir = args.dataDir.empty();
  if (ownDir) {
    args.dataDir = (fs::temp_directory_path() / ("boltyard-soak-" + std::to_string(args.seed))).string();
    fs::remove_all(args.dataDir);
  }
  fs::create_directories(args.dataDir);
  std::ofstream(fs::path(args.dataDir) / "ads.json") << kAds;
  const std::vector<Explained> explained = LoadExplained(args.explained);

  int won = 0, failed = 0, restarts = 0, errors = 0;
  std::optional<int> expected;
  std::map<int, int> fails;
  for (int i = 0; i < args.levels; ++i) {
    const int guess = expected.value_or(0);
    LevelRun r = PlayOne(args, i, expected, fails[guess] >= kFailsBeforeSkip, explained);
    std::printf("%3d  level %-3d %-6s %7.1f s\n", i + 1, r.level, Name(r.outcome), r.seconds);
    for (const std::string& p : r.problems) std::printf("       %s\n", p.c_str());
    if (r.outcome == Outcome::Won && r.savedLevel < r.level) {
      std::printf("       past the last level: on to level %d, finishCount %d\n", r.savedLevel, r.finishCount);
    }
    std::fflush(stdout);
    switch (r.outcome) {
      case Outcome::Won: ++won; break;
      case Outcome::Failed: ++failed; break;
      case Outcome::Restarted: ++restarts; break;
      case Outcome::Error: ++errors; break;
    }
    if (r.outcome == Outcome::Failed) ++fails[r.level];
    if (r.savedLevel != r.level) fails.erase(r.level);
    expected = r.savedLevel;
  }
  if (restarts > 0) std::printf("soak: %d of the runs ended at a restart\n", restarts);
  std::printf("soak: %d levels, %d won, %d failed, %d errors\n", args.levels, won, failed, errors);
  if (ownDir && errors == 0) fs::remove_all(args.dataDir);
  return errors == 0 ? 0 : 1;
}
