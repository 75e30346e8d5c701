#pragma once
// The record loader: once per run it reads the saved player record over the authored one (or
// sets the first-run values), migrates older saved states, stamps the login time, and writes
// the whole record back when the application is paused or quits. It is the only code that
// touches the preference "GameDatas".

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"

namespace game {

class GameManager;

class StartOperations : public engine::Component {
  ENGINE_COMPONENT(StartOperations)
 public:
  std::shared_ptr<GameDatasGorvane> gameData;  ///< the player record (designer-set)
  /// The designed levels, which bound a saved level index (designer-set; without it the
  /// configuration's authored defaults hold).
  std::shared_ptr<GameConfigGorvane> gameConfig;

  /// A count read from disk is kept at or below this, so that no count of a run can overflow.
  static constexpr int kCountLimit = 1'000'000'000;

  /// Hand prices in HandEnums order, bolts.
  static constexpr int kHandPrices[kHandKindCount] = {400, 400, 1000, 3500, 2000, 3000, 500, 1500, 4000, 2500};

  void LoadData();
  void SaveData();

  void Fields(engine::FieldVisitor& v) override {
    v.Field("gameData", gameData);
    v.Field("gameConfig", gameConfig);
  }
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void LateUpdate() override;

 private:
  /// What a player would miss after a crash: the level reached, and the bolts and keys held.
  struct Progress {
    int levelInd = 0;
    int finishCount = 0;
    float boltCount = 0;
    float handBolts = 0;  ///< paid into the hands
    int keyCount = 0;
    bool operator==(const Progress&) const = default;
  };
  static Progress ProgressOf(const GameDatasGorvane& d);

  Progress savedProgress_;
  engine::Ref<GameManager> endedLevelSaved_;  ///< the level whose end has been saved
  double lastProgressSave_ = -1e9;             ///< unscaled seconds

  void SetFirstRunValues();
  void MigrateHandPrices();
  void RepairAfterLoad(const GameDatasGorvane& authored);
  void RepairNumbers(const GameDatasGorvane& authored);
};

}  // namespace game
