#pragma once
// A finger that plays the game: while a level runs it taps the nearest living robot's body
// (pressed, released two frames later) or the button of a closed door it stands at; at a turret
// point it holds the screen and drags the turret's aim onto the nearest robot; on the screens
// between it presses what the open screen needs: the tap to play, the retry of game over, the
// declines of the offers, the next buttons of the win screens and the maps. It feeds the Input service as a mouse would, so the
// presses reach the arms' ray pick and the interface's own pass exactly as a player's do.
//
//   autoplay::Autoplayer& player = autoplay::Autoplayer::Install(engine);
//   while (...) engine.Step(1.0f / 60.0f);
//
// For soak runs it can mix seeded noise into the play: random taps, holds and drags, the pause
// button and any button the open screen shows; and at some level starts it visits the market as
// players do (now and then the free cash first), presses what the market and the panels it
// opens show, takes or declines their offers, and closes it.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/autoplay/ScreenButtons.h"
#include "engine/Random.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace engine {
class Engine;
}
namespace game {
class TurretController;
}

namespace autoplay {

struct AutoplayOptions {
  bool aim = true;              ///< strike the nearest robot while the level runs
  bool screens = true;          ///< tap to play and press the buttons each screen needs
  float settleSeconds = 1.0f;   ///< a needed button is pressed once it has been shown this long (unscaled)
  int holdFrames = 2;           ///< frames from a tap's press to its release
  int gapFrames = 1;            ///< frames from a release to the next press
  bool skipGameOver = false;    ///< game over's skip (a rewarded video) instead of its retry
  uint64_t seed = 1;            ///< the noise's seed
  float noise = 0;              ///< share of gestures in play that are random (tap, hold, drag, pause, any button)
  float randomButtons = 0;      ///< share of screen presses that go to any shown button
  float marketVisits = 0;       ///< share of level starts at which the finger visits the market
};

/// The index in `shown` of the button the open screen needs pressed, or -1 when none.
int NeededButton(const std::vector<ShownButton>& shown, bool skipGameOver);

class Autoplayer final : public engine::InputSource {
 public:
  /// Adds an autoplayer to `engine`'s input; it lives as long as the input service does.
  static Autoplayer& Install(engine::Engine& engine, AutoplayOptions options = {});

  Autoplayer(engine::Engine& engine, AutoplayOptions options);
  void Poll(engine::Input& input, double unscaledTime) override;

  AutoplayOptions& Options() { return options_; }
  /// Aimed taps so far.
  int64_t Strikes() const { return strikes_; }
  /// The buttons pressed so far, by path, in order.
  const std::vector<std::string>& Pressed() const { return pressed_; }
  /// Market visits begun so far.
  int MarketVisitsBegun() const { return visitsBegun_; }

 private:
  struct Planned {
    int64_t frame;
    engine::InputEvent event;
  };
  void Decide(double unscaledTime);
  void Tap(engine::Vec2 at, int holdFrames);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
  void PressButton(const ShownButton& b);
  bool Screens(double now);
  /// The market visit's next step; false when no visit is under way (or it just ended).
  bool MarketVisit(const std::vector<ShownButton>& shown, double now);
  /// Whether this level start gets a visit (decided once per level scene, seeded).
  bool WantsVisit(const std::vector<ShownButton>& shown);
  bool Machine();
  /// The turret the player mans, once it takes aim; null otherwise.
  game::TurretController* ReadyTurret();
  bool AimTurret();
  void LiftTurretFinger();
  /// Whether a random press may go to `b`: never the quit, rarely the restart.
  bool NoiseMayPress(const ShownButton& b);
  void Noise(const std::vector<ShownButton>& shown);
  engine::Vec2 RandomPoint();

  engine::Engine& engine_;
  AutoplayOptions options_;
  engine::Random rng_;
  std::deque<Planned> plan_;
  int64_t frame_ = -1;
  int64_t nextFree_ = 0;
  std::string settling_;
  double settleSince_ = 0;
  double lastStartTap_ = -1e9;
  int64_t strikes_ = 0;
  bool turretHeld_ = false;   ///< the finger is down on a turret's aim
  engine::Vec2 turretFinger_;  ///< where it is
  std::vector<std::string> pressed_;
  // The market visit: its step, when the next press may come, and the presses left inside.
  enum class Visit { None, FreeCash, Open, Inside };
  Visit visit_ = Visit::None;
  double visitNext_ = 0;
  int visitPresses_ = 0;
  int steps_ = 0;
  int visitsBegun_ = 0;
  const void* visitDecidedFor_ = nullptr;  ///< the level builder the last decision was made for
};

}  // namespace autoplay
