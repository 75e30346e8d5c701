#include "game/levels/ManagerJX.h"

#include "engine/Engine.h"

namespace game {

namespace {
struct ManagerJXInstance {
  engine::Ref<ManagerJX> holder;
};
}  // namespace

ManagerJX* ManagerJX::Instance(engine::Engine& engine) { return engine.Service<ManagerJXInstance>().holder.Get(); }

void ManagerJX::Fields(engine::FieldVisitor&) {}
void ManagerJX::Awake() {
  auto& slot = GetEngine().Service<ManagerJXInstance>().holder;
  if (!slot) slot = this;
}
void ManagerJX::Start() {}
void ManagerJX::Update() {}
void ManagerJX::TapToPlayClicked() {}
void ManagerJX::UpdateBoltCount(int) {}
void ManagerJX::UpdateBoltCountFromGoldenDrone(int) {}
void ManagerJX::PointControlEvent(int) {}
LootBoxDecision ManagerJX::GetLootboxDecision(int& handType) {
  handType = 0;
  return LootBoxDecision::Bolt;
}
void ManagerJX::ShowInterstitialInGameCalledByRusko() {}
void ManagerJX::CallRuskoAfterINTInGame() {}
void ManagerJX::WinAfterBoss() {}
void ManagerJX::WinAfterBonusLevel() {}
void ManagerJX::CallRuskoTurretChooseAfter(int) {}
void ManagerJX::ControlInternetInGame() {}
void ManagerJX::OpenNextLevelNewSystem() {}
void ManagerJX::LevelCompletedBeforeMachine() {}
void ManagerJX::OpenDoneButton() {}
void ManagerJX::ShowTutorial() {}
void ManagerJX::GameOver() {}
void ManagerJX::NoThanksClickedWinScreen() {}
void ManagerJX::NextButtonClickedAfterWatchAdWinScreen() {}
void ManagerJX::NoThanksClickedAfterWatchAd() {}
void ManagerJX::MultiplyOperationFinished() {}
void ManagerJX::NoThanksClickedBonusLevel() {}
void ManagerJX::NoThanksClickedAfterBoss() {}
void ManagerJX::MultiplyOperationFinishedAfterBoss() {}
void ManagerJX::StartMusic(int) {}
void ManagerJX::PlayFinishConfettiFX(engine::Vec3) {}
ManagerJX::TemplateChoice ManagerJX::ChooseTemplate(int) const { return {}; }
ManagerJX::SkyChoice ManagerJX::ChooseSky(int) const { return {}; }

}  // namespace game
