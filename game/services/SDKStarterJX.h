#pragma once
// The publisher kit's start-up in scene 0: the intro for 4 s, consent where the region needs it
// and the player has not agreed before, then the kit's root switched on (kept for the run) and
// the level scene. When the start-up scene's SplashManager holds a background load of the level
// scene, the starter hands over to it (its black-out releases that load), so the level scene
// activates once; without one the starter loads it itself.
//
// GDPR: the consent panel. Agreeing stores "GDPR" = 1 and saves the preferences before the
// starter is told, so the answer survives the scene switch.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class SplashManager;

class GDPR : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(GDPR)
 public:
  engine::Event OnCompleted;
  engine::Ref<engine::ui::Text> appName;
  engine::Ref<engine::ui::Image> appIcon;
  engine::Ref<engine::Object> agreeButton;

  /// The "GDPR" preference is above 0.
  static bool IsAlreadyAsked(engine::Engine& engine);
  /// Shows the panel when consent is on, not given and the region needs it; otherwise removes
  /// the panel's object.
  void Ask();
  void Close();
  void OnAgreeButtonClicked();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  bool isNameSet_ = false;
};

class SDKStarterJX : public engine::Component {
  ENGINE_COMPONENT(SDKStarterJX)
 public:
  engine::Ref<GDPR> gdpr;
  engine::Ref<engine::Object> tirnSDK;
  engine::Ref<engine::Object> intro;
  engine::Ref<engine::Object> black;
  engine::Ref<SplashManager> splash;  ///< the start-up manager whose held load we release
  float introSeconds = 4;             ///< scaled seconds
  int levelSceneIndex = 1;

  void InitializeTirnSDK();
  void OnGDPRCompleted() { InitializeTirnSDK(); }
  /// The kit is on and the level scene is on its way.
  bool IsInitialized() const { return isInitialized_; }
  /// The consent panel is up, waiting for the player.
  bool IsAskingConsent() const { return isAsking_; }

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 protected:
  virtual void LoadLevelScene();
  engine::Routine StartRoutineBody();
  bool isInitialized_ = false;
  bool isAsking_ = false;
};

/// The variant that holds a background load of the level scene and releases it.
class SDKStarter : public SDKStarterJX {
  ENGINE_COMPONENT(SDKStarter)
 public:
  engine::AsyncOp asyncOperation;
  void Start() override;

 protected:
  void LoadLevelScene() override;
};

}  // namespace game
