#pragma once
// What the economy's tests share: the authored hub's interface switched on over a copy of the
// authored record, the kit's ad adapter live and steered by ads.json, and the bolt books to
// check against the record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/content/Resources.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/meta/BoltLedger.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/MediationManager.h"
#include "tests/game/GameTestEngine.h"

namespace economytest {

namespace fs = std::filesystem;
inline constexpr float kFrame = 1.0f / 60.0f;
/// Videos of half a second, reward then close.
inline const char* kAdsReady = R"({"videoSeconds": 0.5, "rewardBeforeClose": true})";
inline const char* kAdsCloseFirst = R"({"videoSeconds": 0.5, "rewardBeforeClose": false})";
inline const char* kAdsNone = R"({"rewarded": "unavailable", "interstitial": "unavailable"})";
inline const char* kAdsFail = R"({"rewarded": "fail-show", "videoSeconds": 0.5})";
inline const char* kAdsEarly = R"({"rewarded": "closed-early", "videoSeconds": 0.5})";

class EconomyRig : public ::testing::Test {
 protected:
  EconomyRig() { dir = gametest::FreshDataDir("economy"); }
  ~EconomyRig() override {
    e.reset();
    fs::remove_all(dir);
  }

  /// A fresh engine steered by `ads`, with the hub's interface on at `prepare`'s record.
  void Boot(const std::string& ads, const std::function<void(game::GameDatasGorvane&)>& prepare = {}) {
    fs::remove(dir / "ads.json");
    if (!ads.empty()) std::ofstream(dir / "ads.json") << ads;
    e = gametest::MakeGameEngine(dir);
    engine::Object* kit = e->CreateObject("TirnSDK");
    kit->AddComponent<game::MediationManager>();
    auto& resources = e->Service<engine::Resources>();
    engine::Object* made = resources.Instantiate(resources.Load("ZefkoPrefabGorvane"));
    ASSERT_NE(made, nullptr);
    hub = made->GetComponent<game::ZefkoPrefabGorvane>();
    data = std::make_shared<game::GameDatasGorvane>();
    *data = *hub->gameData;  // a copy: the shared record stays as authored for other tests
    hub->gameData = data;
    config = std::make_shared<game::GameConfigGorvane>(*hub->gameConfig);
    hub->gameConfig = config;
    if (prepare) prepare(*data);
    hub->currentLevelInd = data->levelInd;
    hub->black = nullptr;  // the fade out is counted, not played
    hub->gameUI->SetActive(true);
    ui = hub->gameUI->GetComponent<game::UIManagerGorvane>();
    ASSERT_NE(ui, nullptr);
    // The world map lives in the level scene, which is not loaded here: a plain object stands
    // in for it, so the routes that open it can be seen.
    engine::Object* map = e->CreateObject("WorldMap");
    map->SetActive(false);
    ui->mapParent = map;
    Step(0.1f);
    OpenBooks();
  }
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  /// Steps (at most `seconds`) until `done`.
  void StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += kFrame) e->Step(kFrame);
  }
  bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveInHierarchy(); }
  bool Shown(const engine::Object* o) const { return o && o->ActiveInHierarchy(); }
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) n += entry.name == name;
    return n;
  }
  /// The keys of the first event named `name` on the second service, in order.
  std::vector<std::string> Keys(std::string_view name) const {
    for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) {
      if (entry.name != name) continue;
      std::vector<std::string> keys;
      for (const auto& [k, v] : entry.params) keys.push_back(k);
      return keys;
    }
    return {};
  }
  std::vector<std::string> AdActions(const std::string& placement) const {
    std::vector<std::string> out;
    for (const auto& entry : e->Service<engine::SecondAnalytics>().Record()) {
      if (entry.kind == "ad" && entry.placement == placement) out.push_back(entry.action);
    }
    return out;
  }
  float Paid(int hand) const { return data->machineHandData[static_cast<size_t>(hand)].amountSpendPrice; }
  double AllPaid() const {
    double s = 0;
    for (const auto& h : data->machineHandData) s += h.amountSpendPrice;
    return s;
  }
  game::BoltLedger& Ledger() { return e->Service<game::BoltLedger>(); }
  /// The record's balances when the books open (after the boot).
  void OpenBooks() {
    wallet0 = data->boltCount;
    tally0 = data->collectedBoltCountInGame;
    for (size_t i = 0; i < data->machineHandData.size() && i < 16; ++i) hand0[i] = data->machineHandData[i].amountSpendPrice;
    booked0W = Ledger().Booked(game::BoltAccount::Wallet);
    booked0T = Ledger().Booked(game::BoltAccount::Tally);
    for (int i = 0; i < 16; ++i) booked0H[i] = Ledger().Booked(game::BoltAccount::Hand, i);
  }
  /// Every account of the record equals its opening balance plus what was booked on it since.
  void ExpectBooksBalance(const char* when) {
    SCOPED_TRACE(when);
    constexpr double kRounding = 0.01;  // float rounding of the record's sums
    EXPECT_NEAR(data->boltCount, wallet0 + Ledger().Booked(game::BoltAccount::Wallet) - booked0W, kRounding) << "wallet";
    EXPECT_NEAR(data->collectedBoltCountInGame, tally0 + Ledger().Booked(game::BoltAccount::Tally) - booked0T, kRounding)
        << "tally";
    for (size_t i = 0; i < data->machineHandData.size() && i < 16; ++i) {
      EXPECT_NEAR(data->machineHandData[i].amountSpendPrice,
                  hand0[i] + Ledger().Booked(game::BoltAccount::Hand, static_cast<int>(i)) - booked0H[i], kRounding)
          << "hand " << i;
    }
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  game::ZefkoPrefabGorvane* hub = nullptr;
  game::UIManagerGorvane* ui = nullptr;
  std::shared_ptr<game::GameDatasGorvane> data;
  std::shared_ptr<game::GameConfigGorvane> config;
  double wallet0 = 0, tally0 = 0, hand0[16] = {};
  double booked0W = 0, booked0T = 0, booked0H[16] = {};
};

}  // namespace economytest
