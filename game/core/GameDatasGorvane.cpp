/*
 * Maps the player record's members to named fields and gives bounds-checked access to its
 * per-level counters. Reading and writing a counter differ on purpose: a read past the end yields
 * 0 and leaves the array alone, while asking for a slot grows the array so that the caller can
 * write to it.
 */
#include "game/core/GameDatasGorvane.h"

namespace game {

// The key strings are separate from the member names, so renaming a member leaves its key as it
// was, while editing a string changes the key. A member without a line here is never shown to the
// visitor.
void GameDatasGorvane::Fields(engine::FieldVisitor& v) {
  v.Field("boltCount", boltCount);
  v.Field("collectedBoltCountInGame", collectedBoltCountInGame);
  v.Field("soundOn", soundOn);
  v.Field("haptic", haptic);
  v.Field("music", music);
  v.Field("notification", notification);
  v.Field("musicVolume", musicVolume);
  v.Field("soundFXVolume", soundFXVolume);
  v.Field("finishCount", finishCount);
  v.Field("levelInd", levelInd);
  v.Field("rightHandId", rightHandId);
  v.Field("leftHandId", leftHandId);
  v.Field("lastPlayedLevelInd", lastPlayedLevelInd);
  v.Field("randomizeLevel", randomizeLevel);
  v.Field("currentWorldInd", currentWorldInd);
  v.Field("currentWorldLevel", currentWorldLevel);
  v.Field("marketButtonClickCount", marketButtonClickCount);
  v.Field("rateMeCompleted", rateMeCompleted);
  v.Field("internetCheckOn", internetCheckOn);
  v.Field("internetCheckTime", internetCheckTime);
  v.Field("totalSeconds", totalSeconds);
  v.Field("sessionSeconds", sessionSeconds);
  v.Field("levelGameOverSeconds", levelGameOverSeconds);
  v.Field("levelCompletedSeconds", levelCompletedSeconds);
  v.Field("lastLoginTime", lastLoginTime);
  v.Field("freeCashOfferAcceptedSeconds", freeCashOfferAcceptedSeconds);
  v.Field("secretButtonClickCount", secretButtonClickCount);
  v.Field("levelPlayCounts", levelPlayCounts);
  v.Field("rewardedWatchCounts", rewardedWatchCounts);
  v.Field("dontIncreaseLevelId", dontIncreaseLevelId);
  v.Field("machineHandData", machineHandData);
  v.Field("machineHands", machineHands);
  v.Field("marketTutorialIsDone", marketTutorialIsDone);
  v.Field("handEquippedFirstTime", handEquippedFirstTime);
  v.Field("machineEquipTutorialShownCount", machineEquipTutorialShownCount);
  v.Field("machineUnlockTutorialShownCount", machineUnlockTutorialShownCount);
  v.Field("goldenDroneShowedAboveMachine", goldenDroneShowedAboveMachine);
  v.Field("openBonusLevel", openBonusLevel);
  v.Field("openNormalLevel", openNormalLevel);
  v.Field("handTransformOk", handTransformOk);
  v.Field("handTransformOk2", handTransformOk2);
  v.Field("holdingUsedCount", holdingUsedCount);
  v.Field("lastBonusLevelId", lastBonusLevelId);
  v.Field("pointIndex", pointIndex);
  v.Field("enemyIndex", enemyIndex);
  v.Field("stopIndex", stopIndex);
  v.Field("mapPieceIndex", mapPieceIndex);
  v.Field("mapIndex", mapIndex);
  v.Field("keyCount", keyCount);
  v.Field("unlockedCount", unlockedCount);
  v.Field("chestData", chestData);
  v.Field("turretData", turretData);
  v.Field("turretIndex", turretIndex);
  v.Field("firstTimeNotificationUsed", firstTimeNotificationUsed);
  v.Field("playingBonusLevel", playingBonusLevel);
  v.Field("unlockedIndex", unlockedIndex);
  v.Field("showMarketWarning", showMarketWarning);
  v.Field("collectedKeyInGame", collectedKeyInGame);
  v.Field("playedWithoutInternetCount", playedWithoutInternetCount);
  v.Field("isLeftHandEquip", isLeftHandEquip);
}

// With three entries, index 2 reads the last one, while 3 or -1 gives 0.
int GameDatasGorvane::CountAt(const std::vector<int>& counts, int levelIndex) {
  // The negative test must come first: cast to size_t, -1 would become a huge number.
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= counts.size()) return 0;
  return counts[static_cast<size_t>(levelIndex)];
}

// The returned reference points into the vector, so use it at once: a later call that grows the
// same vector can leave it dangling.
int& GameDatasGorvane::CountSlot(std::vector<int>& counts, int levelIndex) {
  // Negative indexes all share entry 0.
  if (levelIndex < 0) levelIndex = 0;
  // Index 5 on a vector of two entries resizes it to six; entries 2 to 5 start at 0 and the
  // existing counts stay.
  if (static_cast<size_t>(levelIndex) >= counts.size()) counts.resize(static_cast<size_t>(levelIndex) + 1, 0);
  return counts[static_cast<size_t>(levelIndex)];
}

}  // namespace game
