#pragma once
// The saved player record: bolts, level progress, switches, the hand catalogue, keys, chests,
// turrets and map progress. One designer-authored instance for the whole run; the record
// loader reads the saved text over it and writes it back on pause and quit. The declaration
// order of `Fields` is the key order of the saved text.

#include <string>
#include <vector>

#include "engine/Fields.h"
#include "game/core/ChestData.h"
#include "game/core/HandEnums.h"
#include "game/core/MachineHandsData.h"
#include "game/core/TurretData.h"

namespace game {

class GameDatasGorvane : public engine::Asset {
  ENGINE_ASSET(GameDatasGorvane)
 public:
  float boltCount = 0;  ///< the wallet, bolts; shown rounded up
  int collectedBoltCountInGame = 0;  ///< bolts earned in the current level
  bool soundOn = true;
  bool haptic = true;
  bool music = false;
  bool notification = true;
  float musicVolume = 1;    ///< 0..1
  float soundFXVolume = 1;  ///< 0..1
  int finishCount = 0;      ///< times the player went past the last designed level
  int levelInd = 1;         ///< the saved level index, 1-based
  int rightHandId = 0;      ///< HandEnums value of the right arm
  int leftHandId = 1;       ///< HandEnums value of the left arm
  int lastPlayedLevelInd = 1;
  bool randomizeLevel = false;
  int currentWorldInd = 0;
  int currentWorldLevel = 0;
  int marketButtonClickCount = 0;
  bool rateMeCompleted = false;
  bool internetCheckOn = false;
  float internetCheckTime = 0;
  float totalSeconds = 0;            ///< play time since the first start
  float sessionSeconds = 0;          ///< play time since this start
  float levelGameOverSeconds = 0;    ///< time in the current level
  float levelCompletedSeconds = 0;   ///< grows with the same clock, never reset
  std::string lastLoginTime;         ///< local time of the last start, "yyyyMMddHHmmss"
  float freeCashOfferAcceptedSeconds = 0;
  int secretButtonClickCount = 0;
  std::vector<int> levelPlayCounts;      ///< plays per level index (entry 0 unused)
  std::vector<int> rewardedWatchCounts;  ///< rewarded videos per level index
  bool dontIncreaseLevelId = false;
  std::vector<MachineHandsData> machineHandData;  ///< entry i is the hand whose HandEnums value is i
  std::vector<HandEnums> machineHands;            ///< hands placed in the machine's carousel
  bool marketTutorialIsDone = false;
  bool handEquippedFirstTime = false;
  int machineEquipTutorialShownCount = 0;
  int machineUnlockTutorialShownCount = 0;
  bool goldenDroneShowedAboveMachine = false;
  bool openBonusLevel = false;
  bool openNormalLevel = true;
  bool handTransformOk = false;
  bool handTransformOk2 = true;  ///< the hand-price migration has been applied
  int holdingUsedCount = 0;
  int lastBonusLevelId = 0;
  int pointIndex = 0;
  int enemyIndex = 0;
  int stopIndex = 0;
  int mapPieceIndex = 0;
  int mapIndex = 0;
  int keyCount = 0;  ///< keys held, 0..3
  int unlockedCount = 0;
  std::vector<ChestData> chestData;
  std::vector<TurretData> turretData;  ///< one entry per turret type
  int turretIndex = 0;
  bool firstTimeNotificationUsed = false;
  bool playingBonusLevel = false;
  int unlockedIndex = 0;  ///< position in the market list of the next hand to unlock
  bool showMarketWarning = false;
  bool collectedKeyInGame = false;
  int playedWithoutInternetCount = 0;
  bool isLeftHandEquip = false;

  void Fields(engine::FieldVisitor& v) override;

  /// A per-level count; 0 for an index the array does not reach.
  static int CountAt(const std::vector<int>& counts, int levelIndex);
  /// The per-level slot, growing the array when the index lies past its end.
  static int& CountSlot(std::vector<int>& counts, int levelIndex);
};

}  // namespace game
