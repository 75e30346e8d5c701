#include "app/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/autoplay/AimPoint.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/StarterEvent.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/TurretController.h"
#include "game/meta/MachineButtonClicker.h"
#include "game/meta/MachineController.h"
#include "game/meta/MarketController.h"

namespace autoplay {

namespace {

// What each screen needs, most urgent first: a shown button that ends a pause or a question
// comes before the flow's own buttons, and the flow declines every offer that would cost a
// video. Paths end with these names.
const char* const kNeeded[] = {
    "CheckInternetMenu/Panel/Retry",
    "ExitPanel/Stay",
    "ConsentPanel/Box/Agree",
    "PauseMenu/Panel/Resume",
    "RatePopup/Panel/NoThanks",
    "DroneQuestion/Panel/No",
    "TurretTutorial",
    "TurretChoice/Panel/Content/Card0/Button",
    "BonusOffer/Panel/Play",
    "UnlockPanel/EquipPanel/Panel/Back",
    "UnlockPanel/GoldenOffer/NoThanks",
    "Market/EquipPanel",
    "Market/Panel/Close",
    "CardScreen/TurretUnlocked/Panel/Close",
    "CardScreen/NoThanks",
    "CardScreen/Panel/Frame/Card0",
    "ChestRoomScreen/Next",
    "ChestRoomScreen/Leave",
    "ChestRoomScreen/Panel/Chests/Chest0",
    "ChestRoomScreen/Panel/Chests/Chest1",
    "ChestRoomScreen/Panel/Chests/Chest2",
    "GameOver/Panel/Retry",
    "FillHand/NoThanks",
    "WinScreen/Panel/NoThanks",
    "BonusWinScreen/Panel/NoThanks",
    "BossWinScreen/Panel/NextWorld",
    "LabMap/Panel/Next",
    "LabMap2/Panel/Next",
    "DoneButton",
};
// Long enough for the deposit to pay a first hand in.
constexpr int kDepositHoldFrames = 180;
constexpr const char* kSkip = "GameOver/Panel/Skip";
constexpr const char* kPause = "PauseBtn";
// Never pressed, not even by the noise: it ends the program.
constexpr const char* kQuit = "ExitPanel/Quit";
// The noise presses it rarely: each press throws the level's progress away, and pressed as
// often as the other buttons it would keep a long level (a boss fight) from ever ending.
constexpr const char* kRestart = "RestartBtn";
constexpr float kRestartKeep = 0.1f;
// The market visit's buttons, and what it may press inside: the market's own and those of the
// unlock panel and its golden showcase, which open over it.
constexpr const char* kMarketButton = "MarketButton/Button";
constexpr const char* kFreeCash = "FreeCash";
constexpr const char* kMarketClose = "Market/Panel/Close";
constexpr const char* kVisited[] = {"/GameUI/Market/", "/GameUI/UnlockPanel/", "/GameUI/GoldenUnlockPanel/"};
constexpr float kFreeCashFirst = 0.5f;   // share of visits that take the free cash first
constexpr double kVideoSeconds = 2.5;    // a rewarded video and its reward, with room to spare
constexpr int kInsidePressesMax = 6;     // presses on the market's panels before the close
constexpr int kVisitStepsMax = 40;       // a visit that has not ended by then leaves by the close

int Find(const std::vector<ShownButton>& shown, const char* suffix) {
  for (size_t i = 0; i < shown.size(); ++i) {
    if (PathEndsWith(shown[i].path, suffix)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int NeededButton(const std::vector<ShownButton>& shown, bool skipGameOver) {
  if (skipGameOver) {
    if (int i = Find(shown, kSkip); i >= 0) return i;
  }
  for (const char* suffix : kNeeded) {
    if (int i = Find(shown, suffix); i >= 0) return i;
  }
  return -1;
}

Autoplayer& Autoplayer::Install(engine::Engine& engine, AutoplayOptions options) {
  auto player = std::make_unique<Autoplayer>(engine, options);
  Autoplayer& ref = *player;
  engine.Service<engine::Input>().AddSource(std::move(player));
  return ref;
}

Autoplayer::Autoplayer(engine::Engine& engine, AutoplayOptions options)
    : engine_(engine), options_(options), rng_(options.seed) {}

void Autoplayer::Tap(engine::Vec2 at, int holdFrames) {
  plan_.push_back({frame_, engine::InputEvent::Press(at)});
  plan_.push_back({frame_ + holdFrames, engine::InputEvent::Release(at)});
  nextFree_ = frame_ + holdFrames + 1 + options_.gapFrames;
}

void Autoplayer::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  plan_.push_back({frame_, engine::InputEvent::Press(from)});
  for (int i = 1; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    plan_.push_back({frame_ + i, engine::InputEvent::Move(from + (to - from) * t)});
  }
  plan_.push_back({frame_ + frames, engine::InputEvent::Release(to)});
  nextFree_ = frame_ + frames + 1 + options_.gapFrames;
}

void Autoplayer::PressButton(const ShownButton& b) {
  pressed_.push_back(b.path);
  Tap(b.at, options_.holdFrames);
}

engine::Vec2 Autoplayer::RandomPoint() {
  const auto& screen = engine_.Service<engine::Screen>();
  return {rng_.Range(0.0f, static_cast<float>(screen.Width())), rng_.Range(0.0f, static_cast<float>(screen.Height()))};
}

void Autoplayer::Poll(engine::Input& input, double unscaledTime) {
  ++frame_;
  if (plan_.empty() && frame_ >= nextFree_) Decide(unscaledTime);
  // A gesture planned now starts in this frame.
  while (!plan_.empty() && plan_.front().frame <= frame_) {
    input.Feed(plan_.front().event);
    plan_.pop_front();
  }
}

void Autoplayer::Decide(double unscaledTime) {
  // A screen that needs a press (the pause menu over a turret point) takes the finger off the
  // turret first: a press while the finger is down is no press at all.
  if (turretHeld_ && options_.screens && NeededButton(ShownButtons(engine_), options_.skipGameOver) >= 0) {
    LiftTurretFinger();
    return;
  }
  if (options_.screens && Screens(unscaledTime)) return;
  if (options_.aim && AimTurret()) return;
  if (!options_.aim) return;
  game::GameManager* level = game::GameManager::Instance(engine_);
  if (!level || !level->RunGame()) return;
  if (options_.noise > 0 && rng_.Value01() < options_.noise) {
    Noise(ShownButtons(engine_));
    return;
  }
  if (std::optional<engine::Vec2> at = AimPoint(engine_)) {
    ++strikes_;
    Tap(*at, options_.holdFrames);
  }
}

bool Autoplayer::WantsVisit(const std::vector<ShownButton>& shown) {
  game::ManagerJX* builder = game::ManagerJX::Instance(engine_);
  if (!builder || builder == visitDecidedFor_ || Find(shown, kMarketButton) < 0) return false;
  visitDecidedFor_ = builder;
  return options_.marketVisits > 0 && rng_.Value01() < options_.marketVisits;
}

bool Autoplayer::MarketVisit(const std::vector<ShownButton>& shown, double now) {
  if (visit_ == Visit::None) return false;
  if (now < visitNext_) return true;
  visitNext_ = now + options_.settleSeconds;
  switch (visit_) {
    case Visit::None:
      return false;
    case Visit::FreeCash:
      visit_ = Visit::Open;
      if (int i = Find(shown, kFreeCash); i >= 0) {
        PressButton(shown[static_cast<size_t>(i)]);
        visitNext_ = now + kVideoSeconds;
        return true;
      }
      [[fallthrough]];
    case Visit::Open:
      if (int i = Find(shown, kMarketButton); i >= 0) {
        visit_ = Visit::Inside;
        visitPresses_ = rng_.Range(1, kInsidePressesMax + 1);
        steps_ = 0;
        PressButton(shown[static_cast<size_t>(i)]);
        return true;
      }
      visit_ = Visit::None;  // the market button went away: no visit this time
      return false;
    case Visit::Inside:
      break;
  }
  // Inside: the market, or a panel it opened, shows these buttons.
  std::vector<const ShownButton*> inside;
  const ShownButton* close = nullptr;
  for (const ShownButton& b : shown) {
    if (PathEndsWith(b.path, kMarketClose)) close = &b;
    for (const char* area : kVisited) {
      if (b.path.find(area) != std::string::npos && !PathEndsWith(b.path, kMarketClose)) inside.push_back(&b);
    }
  }
  game::MarketController* market = game::MarketController::Instance(engine_);
  const bool open = market && market->IsOpen();
  if (!open && inside.empty()) {
    visit_ = Visit::None;  // left: the start screen again
    return false;
  }
  ++steps_;
  // A panel over the market (the unlock panel, its golden offer, an equip choice) is answered
  // with whichever of its buttons comes: its decline, its golden video, its equip, its back.
  const bool panelUp = std::any_of(inside.begin(), inside.end(), [](const ShownButton* b) {
    return b->path.find("/GameUI/Market/") == std::string::npos;
  });
  if (!inside.empty() && (panelUp || (visitPresses_ > 0 && steps_ < kVisitStepsMax))) {
    if (!panelUp) --visitPresses_;
    PressButton(*inside[static_cast<size_t>(rng_.Range(0, static_cast<int>(inside.size())))]);
    if (PathEndsWith(pressed_.back(), "GoldenVideo") || PathEndsWith(pressed_.back(), "Half") ||
        PathEndsWith(pressed_.back(), "Now") || PathEndsWith(pressed_.back(), "Golden")) {
      visitNext_ = now + kVideoSeconds;
    }
    return true;
  }
  // Then the close, pressed again each second until the market lets the player go (a flight
  // or a hand-over holds it); a market that never does is a soft-lock the soak reports.
  if (close) {
    PressButton(*close);
  } else if (int i = NeededButton(shown, options_.skipGameOver); i >= 0) {
    PressButton(shown[static_cast<size_t>(i)]);  // what covers the close (the equip choice)
  }
  return true;
}

// True when the screens took this frame (a press made, or a needed button settling).
bool Autoplayer::Screens(double now) {
  const std::vector<ShownButton> shown = ShownButtons(engine_);
  if (MarketVisit(shown, now)) return true;
  const int needed = NeededButton(shown, options_.skipGameOver);
  if (needed >= 0) {
    const ShownButton& b = shown[static_cast<size_t>(needed)];
    if (b.path != settling_) {
      settling_ = b.path;
      settleSince_ = now;
      return true;
    }
    if (now - settleSince_ < options_.settleSeconds) return true;
    settling_.clear();
    if (options_.randomButtons > 0 && rng_.Value01() < options_.randomButtons) {
      const ShownButton& any = shown[static_cast<size_t>(rng_.Range(0, static_cast<int>(shown.size())))];
      if (NoiseMayPress(any)) {
        PressButton(any);
        return true;
      }
    }
    PressButton(b);
    return true;
  }
  settling_.clear();
  if (Machine()) return true;
  // The tap to play: its layer covers the screen until the level starts.
  game::GameManager* level = game::GameManager::Instance(engine_);
  if (level && level->IsGameStarted) return false;
  if (WantsVisit(shown)) {
    ++visitsBegun_;
    visit_ = rng_.Value01() < kFreeCashFirst ? Visit::FreeCash : Visit::Open;
    visitNext_ = now + options_.settleSeconds;
    return true;
  }
  for (game::StarterEvent* start : engine_.FindObjectsOfType<game::StarterEvent>()) {
    auto* rect = start->GetObject().GetComponent<engine::ui::RectTransform>();
    if (!rect || !start->IsActiveAndEnabled()) continue;
    if (now - lastStartTap_ < options_.settleSeconds) return true;
    lastStartTap_ = now;
    Tap(rect->ScreenRect().Center(), options_.holdFrames);
    return true;
  }
  return false;
}

// The hand machine's tutorial takes presses on its 3D buttons: the deposit button held until
// the front hand is paid, then an equip button.
bool Autoplayer::Machine() {
  game::MachineController* machine = engine_.FindObjectOfType<game::MachineController>();
  if (!machine || !machine->isTutorialActive) return false;
  engine::Camera* camera = engine::Camera::Main(engine_);
  if (!camera) return false;
  const bool deposit = machine->currentTutorialSection == 1;
  for (game::MachineButtonClicker* b : engine_.FindObjectsOfType<game::MachineButtonClicker>()) {
    if (deposit ? !b->isUnlockBtn : !b->isEquipBtn) continue;
    const engine::Vec3 s = camera->WorldToScreenPoint(b->GetObject().GetTransform().Position());
    if (!(s.z > 0)) continue;
    pressed_.push_back(engine::ui::PathOf(b->GetObject()));
    Tap({s.x, s.y}, deposit ? kDepositHoldFrames : options_.holdFrames);
    return true;
  }
  return false;
}

game::TurretController* Autoplayer::ReadyTurret() {
  game::GameManager* level = game::GameManager::Instance(engine_);
  game::PlayerPoints* path = game::PlayerPoints::Instance(engine_);
  if (!level || !level->RunGame() || !path || !path->isTurret || !path->turretTransform) return nullptr;
  auto* turret = path->turretTransform->GetComponentInChildren<game::TurretController>();
  if (!turret || !turret->Enabled() || !turret->isTurretReady || turret->isDone || !turret->ortho) return nullptr;
  return turret;
}

// The turret turns by how far a held finger has moved since it went down (its yaw and pitch per
// unit across and up, on the turret's own camera), so the finger goes where that movement
// points the barrel at the nearest robot. A finger that would leave the screen lifts and goes
// down again in the middle, from where the next drag goes on turning.
bool Autoplayer::AimTurret() {
  game::TurretController* turret = ReadyTurret();
  const std::optional<engine::Vec3> target = turret ? NearestRobotBody(engine_) : std::nullopt;
  if (!target) {
    if (!turretHeld_) return false;
    LiftTurretFinger();
    return true;
  }
  const auto& screen = engine_.Service<engine::Screen>();
  const engine::Vec2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  if (!turretHeld_) {
    turretHeld_ = true;
    turretFinger_ = size * 0.5f;
    plan_.push_back({frame_, engine::InputEvent::Press(turretFinger_)});
    nextFree_ = frame_ + 1;
    return true;
  }
  const std::optional<engine::Vec2> at = TurretFingerFor(*turret, *target);
  const float margin = 4;
  if (!at || !(at->x > margin && at->y > margin && at->x < size.x - margin && at->y < size.y - margin)) {
    LiftTurretFinger();
    return true;
  }
  turretFinger_ = *at;
  plan_.push_back({frame_, engine::InputEvent::Move(*at)});
  nextFree_ = frame_ + 1;
  return true;
}

void Autoplayer::LiftTurretFinger() {
  turretHeld_ = false;
  plan_.push_back({frame_, engine::InputEvent::Release(turretFinger_)});
  nextFree_ = frame_ + 1 + options_.gapFrames;
}

bool Autoplayer::NoiseMayPress(const ShownButton& b) {
  if (PathEndsWith(b.path, kQuit)) return false;
  return !PathEndsWith(b.path, kRestart) || rng_.Value01() < kRestartKeep;
}

void Autoplayer::Noise(const std::vector<ShownButton>& shown) {
  switch (rng_.Range(0, 5)) {
    case 0:
      Tap(RandomPoint(), options_.holdFrames);
      break;
    case 1:
      Tap(RandomPoint(), rng_.Range(10, 90));  // a hold: grabs what it lands on
      break;
    case 2: {
      const engine::Vec2 from = AimPoint(engine_).value_or(RandomPoint());
      Drag(from, RandomPoint(), rng_.Range(8, 60));
      break;
    }
    case 3:
      if (int i = Find(shown, kPause); i >= 0) PressButton(shown[static_cast<size_t>(i)]);
      break;
    default:
      if (!shown.empty()) {
        const ShownButton& any = shown[static_cast<size_t>(rng_.Range(0, static_cast<int>(shown.size())))];
        if (NoiseMayPress(any)) PressButton(any);
      }
      break;
  }
}

}  // namespace autoplay
