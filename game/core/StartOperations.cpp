#include "game/core/StartOperations.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <utility>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/json/Json.h"
#include "engine/json/RecordJson.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
constexpr const char* kGameDatasKey = "GameDatas";
constexpr const char* kUnreadablePrefix = "GameDatas.unreadable-";
constexpr const char* kDownloadDateKey = "DownloadDate";
constexpr double kProgressSaveSeconds = 1.0;
}  // namespace

void StartOperations::Awake() {
  auto& prefs = GetEngine().Service<engine::Preferences>();
  auto& clock = GetEngine().Service<engine::Clock>();
  if (!prefs.HasKey(kDownloadDateKey)) prefs.SetString(kDownloadDateKey, clock.NowLocal("yyyyMMdd"));
  LoadData();
  if (!gameData) return;
  savedProgress_ = ProgressOf(*gameData);
  gameData->lastLoginTime = clock.NowLocal("yyyyMMddHHmmss");
  gameData->sessionSeconds = 0;
  gameData->secretButtonClickCount = 0;
}

void StartOperations::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void StartOperations::OnApplicationQuit() { SaveData(); }

StartOperations::Progress StartOperations::ProgressOf(const GameDatasGorvane& d) {
  float handBolts = 0;
  for (const MachineHandsData& h : d.machineHandData) handBolts += h.amountSpendPrice;
  return {d.levelInd, d.finishCount, d.boltCount, handBolts, d.keyCount};
}

void StartOperations::LateUpdate() {
  if (!gameData) return;
  // A phone always pauses an app before it kills it; a desktop process can be killed (or
  // crash) without notice. So a level's end and every change of the level reached or of the
  // bolts held are saved as well, at most once a second while bolts keep pouring.
  GameManager* level = GameManager::Instance(GetEngine());
  const bool isEndUnsaved = level && level->IsGameFinish && level != endedLevelSaved_.Get();
  const Progress now = ProgressOf(*gameData);
  const bool isNewLevel = now.levelInd != savedProgress_.levelInd || now.finishCount != savedProgress_.finishCount;
  if (!isEndUnsaved && !isNewLevel) {
    if (now == savedProgress_ || Time().unscaledTime - lastProgressSave_ < kProgressSaveSeconds) return;
  }
  if (isEndUnsaved) endedLevelSaved_ = level;
  lastProgressSave_ = Time().unscaledTime;
  SaveData();
}

void StartOperations::SaveData() {
  if (!gameData) {
    Log().Error("StartOperations: no player record to save");
    return;
  }
  auto& prefs = GetEngine().Service<engine::Preferences>();
  prefs.SetString(kGameDatasKey, engine::ToJsonText(*gameData));
  savedProgress_ = ProgressOf(*gameData);
  if (!prefs.Save()) Log().Error("StartOperations: the player record could not be written");
}

void StartOperations::SetFirstRunValues() {
  GameDatasGorvane& d = *gameData;
  d.soundOn = true;
  d.haptic = true;
  d.music = false;
  d.notification = true;
  d.musicVolume = 1;
  d.soundFXVolume = 1;
  d.collectedKeyInGame = false;
  d.holdingUsedCount = 0;
  d.playedWithoutInternetCount = 0;
  d.openNormalLevel = true;
  d.marketTutorialIsDone = false;
  d.machineEquipTutorialShownCount = 0;
  d.machineUnlockTutorialShownCount = 0;
  d.finishCount = 0;
  d.levelInd = 1;
  d.rightHandId = static_cast<int>(HandEnums::Regular);
  d.leftHandId = static_cast<int>(HandEnums::Regular2);
  d.goldenDroneShowedAboveMachine = false;
  std::fill(d.levelPlayCounts.begin(), d.levelPlayCounts.end(), 0);
  std::fill(d.rewardedWatchCounts.begin(), d.rewardedWatchCounts.end(), 0);
  d.randomizeLevel = false;
  d.lastPlayedLevelInd = 1;
  d.totalSeconds = 0;
  d.sessionSeconds = 0;
  d.lastLoginTime.clear();
}

void StartOperations::LoadData() {
  Log().Info("GameData");
  if (!gameData) {
    Log().Error("StartOperations: gameData is not set; nothing to load");
    return;
  }
  auto& prefs = GetEngine().Service<engine::Preferences>();
  if (!prefs.HasKey(kGameDatasKey)) {
    SetFirstRunValues();
    return;
  }
  Log().Info("GameDataAA");
  const GameDatasGorvane authored = *gameData;
  const std::string text = prefs.GetString(kGameDatasKey);
  std::string error;
  if (!engine::OverlayFromJson(*gameData, text, &error)) {
    // Nothing was applied. Keep the text for a later look instead of overwriting it with the
    // first-run record at the next save, and start as a first run. Each kept text has a key
    // of its own, stamped with the time: a later unreadable record never replaces it.
    const std::string base = kUnreadablePrefix + GetEngine().Service<engine::Clock>().NowLocal("yyyyMMdd-HHmmss");
    std::string key = base;
    for (int n = 2; prefs.HasKey(key); ++n) key = base + "-" + std::to_string(n);
    Log().Error("StartOperations: the saved player record is unreadable (" + error + "); kept under \"" + key +
                "\", starting from the first-run values");
    prefs.SetString(key, text);
    prefs.DeleteKey(kGameDatasKey);
    SetFirstRunValues();
    return;
  }
  if (!error.empty()) Log().Warning("StartOperations: parts of the saved record were skipped: " + error);
  RepairAfterLoad(authored);
  RepairNumbers(authored);
  gameData->marketTutorialIsDone = true;
  if (!gameData->handTransformOk2) MigrateHandPrices();
  if (gameData->turretData.size() == 3) gameData->turretData.push_back(TurretData{});
}

void StartOperations::RepairAfterLoad(const GameDatasGorvane& authored) {
  GameDatasGorvane& d = *gameData;
  // A saved per-level array replaces the authored one; a shorter one would leave level
  // indices without a slot.
  auto pad = [](std::vector<int>& v, size_t n) {
    if (v.size() < n) v.resize(n, 0);
  };
  pad(d.levelPlayCounts, authored.levelPlayCounts.size());
  pad(d.rewardedWatchCounts, authored.rewardedWatchCounts.size());

  // The catalogue is indexed by HandEnums: exactly ten entries, in that order. Entries missing
  // from the saved text come from the authored catalogue.
  std::vector<MachineHandsData> hands(kHandKindCount);
  std::vector<bool> found(kHandKindCount, false);
  for (const MachineHandsData& h : d.machineHandData) {
    int t = static_cast<int>(h.type);
    if (IsHand(t) && !found[static_cast<size_t>(t)]) {
      hands[static_cast<size_t>(t)] = h;
      found[static_cast<size_t>(t)] = true;
    }
  }
  for (int t = 0; t < kHandKindCount; ++t) {
    auto& slot = hands[static_cast<size_t>(t)];
    auto authoredHand = std::find_if(authored.machineHandData.begin(), authored.machineHandData.end(),
                                     [t](const MachineHandsData& h) { return static_cast<int>(h.type) == t; });
    if (!found[static_cast<size_t>(t)]) {
      slot = authoredHand != authored.machineHandData.end() ? *authoredHand : MachineHandsData{};
      slot.type = static_cast<HandEnums>(t);
    }
    // Identity numbers in the saved text name nothing in this run: take the designer's asset.
    slot.chestUnlockedPrefab = authoredHand != authored.machineHandData.end() ? authoredHand->chestUnlockedPrefab : engine::Ref<engine::Object>();
  }
  d.machineHandData = std::move(hands);
  for (size_t i = 0; i < d.chestData.size(); ++i) {
    d.chestData[i].rewardPrefab = i < authored.chestData.size() ? authored.chestData[i].rewardPrefab : engine::Ref<engine::Object>();
  }
  for (size_t i = 0; i < d.turretData.size(); ++i) {
    d.turretData[i].cardRewardSprite = i < authored.turretData.size() ? authored.turretData[i].cardRewardSprite : nullptr;
  }
  if (!IsHand(d.rightHandId)) d.rightHandId = static_cast<int>(HandEnums::Regular);
  if (!IsHand(d.leftHandId)) d.leftHandId = static_cast<int>(HandEnums::Regular2);
  d.machineHands.erase(std::remove_if(d.machineHands.begin(), d.machineHands.end(),
                                      [](HandEnums h) { return !IsHand(static_cast<int>(h)) && h != HandEnums::None; }),
                       d.machineHands.end());
}

void StartOperations::RepairNumbers(const GameDatasGorvane& authored) {
  GameDatasGorvane& d = *gameData;
  const GameConfigGorvane config = gameConfig ? *gameConfig : GameConfigGorvane{};
  const int lastLevel = std::max(1, config.totalLevelCount);
  // Each repaired value is one warning, naming what was saved and what is played instead.
  const auto clamp = [this](const std::string& name, auto& value, auto lo, auto hi) {
    using T = std::remove_reference_t<decltype(value)>;
    const T fixed = std::clamp<T>(value, static_cast<T>(lo), static_cast<T>(hi));
    if (fixed == value) return;
    Log().Warning("StartOperations: the saved " + name + " " + engine::Json(value).Dump() + " is outside " +
                  engine::Json(static_cast<T>(lo)).Dump() + ".." + engine::Json(static_cast<T>(hi)).Dump() +
                  "; it is now " + engine::Json(fixed).Dump());
    value = fixed;
  };
  // The level index picks the template and indexes the per-level arrays: it names a designed
  // level or the nearest one.
  clamp("levelInd", d.levelInd, 1, lastLevel);
  clamp("lastPlayedLevelInd", d.lastPlayedLevelInd, 1, lastLevel);
  clamp("keyCount", d.keyCount, 0, 3);
  if (!std::isfinite(d.boltCount) || d.boltCount < 0) {
    Log().Warning("StartOperations: the saved boltCount " + engine::Json(d.boltCount).Dump() + " is not a bolt count; it is now 0");
    d.boltCount = 0;
  }
  // Counts only grow during a run: kept below the limit, they cannot overflow.
  for (auto [name, count] : {std::pair<const char*, int*>{"finishCount", &d.finishCount},
                             {"playedWithoutInternetCount", &d.playedWithoutInternetCount},
                             {"holdingUsedCount", &d.holdingUsedCount},
                             {"marketButtonClickCount", &d.marketButtonClickCount},
                             {"machineEquipTutorialShownCount", &d.machineEquipTutorialShownCount},
                             {"machineUnlockTutorialShownCount", &d.machineUnlockTutorialShownCount}}) {
    clamp(name, *count, 0, kCountLimit);
  }
  // The per-level arrays: no entry past the last level a run can index, no count out of range.
  const size_t slots = std::max({authored.levelPlayCounts.size(), authored.rewardedWatchCounts.size(),
                                 static_cast<size_t>(lastLevel) + 1, static_cast<size_t>(std::max(0, config.maxRandomLevelStart)) + 1});
  for (auto [name, counts] : {std::pair<const char*, std::vector<int>*>{"levelPlayCounts", &d.levelPlayCounts},
                              {"rewardedWatchCounts", &d.rewardedWatchCounts}}) {
    if (counts->size() > slots) {
      Log().Warning("StartOperations: the saved " + std::string(name) + " has " + std::to_string(counts->size()) +
                    " entries; the " + std::to_string(slots) + " a level can use are kept");
      counts->resize(slots);
    }
    const auto bad = std::count_if(counts->begin(), counts->end(), [](int c) { return c < 0 || c > kCountLimit; });
    if (bad == 0) continue;
    Log().Warning("StartOperations: " + std::to_string(bad) + " saved " + name + " entries are outside 0.." +
                  std::to_string(kCountLimit) + "; they are brought to the nearest");
    for (int& c : *counts) c = std::clamp(c, 0, kCountLimit);
  }
}

void StartOperations::MigrateHandPrices() {
  GameDatasGorvane& d = *gameData;
  auto& hands = d.machineHandData;
  const auto unlocked = std::count_if(hands.begin(), hands.end(), [](const MachineHandsData& h) { return h.isUnlocked; });
  for (size_t i = 0; i < hands.size() && i < static_cast<size_t>(kHandKindCount); ++i) hands[i].buyPrice = kHandPrices[i];
  std::vector<size_t> order(hands.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return hands[a].buyPrice < hands[b].buyPrice; });
  for (size_t rank = 0; rank < order.size(); ++rank) {
    MachineHandsData& h = hands[order[rank]];
    if (static_cast<long>(rank) < unlocked) {
      h.isUnlocked = true;
    } else {
      h.isUnlocked = false;
      h.amountSpendPrice = 0;
    }
  }
  d.handTransformOk2 = true;
  d.rightHandId = static_cast<int>(HandEnums::Regular2);
  d.leftHandId = static_cast<int>(HandEnums::Regular);
}

}  // namespace game
