#include <gtest/gtest.h>

#include <clocale>

#include "engine/Engine.h"
#include "game/core/RemoteConfigValues.h"

namespace {

TEST(RemoteConfigValues, BuiltInValuesAndPerEngineStores) {
  engine::Engine a, b;
  auto& values = game::RemoteConfigValues::Of(a);
  EXPECT_EQ(values.RateUsPopupShowLevels, "7,14");
  EXPECT_TRUE(values.ShowBonusLevelInFirst5Levels);
  EXPECT_FALSE(values.ShowLevelEndMultiplier);
  values.INT_StartLevel = 9;
  EXPECT_EQ(game::RemoteConfigValues::Of(b).INT_StartLevel, 0);
}

TEST(RemoteConfigValues, PayoutFactorsNeedExactlyEightNumbers) {
  struct Case {
    const char* barems;
    float second;  // the second factor
  };
  const Case cases[] = {
      {".18,.20,.15,.14,.13", 0.2f},                     // the built-in five: eight times 0.2
      {"0.1,0.3,0.3,0.3,0.3,0.3,0.3,0.3", 0.3f},         // eight numbers are taken
      {" .5 , .25 ,.1,.1,.1,.1,.1,.1", 0.25f},           // spaces around entries are fine
      {"0.1,0.3,0.3,0.3,0.3,0.3,0.3,0.3,0.3", 0.2f},     // nine
      {"0.1,abc,0.3,0.3,0.3,0.3,0.3,0.3", 0.2f},         // not a number
      {"0.1,,0.3,0.3,0.3,0.3,0.3,0.3", 0.2f},            // an empty entry
      {"", 0.2f},
  };
  for (const auto& c : cases) {
    game::RemoteConfigValues v;
    v.Barems = c.barems;
    auto f = v.BaremFactors();
    ASSERT_EQ(f.size(), 8u) << c.barems;
    EXPECT_FLOAT_EQ(f[1], c.second) << c.barems;
  }
}

TEST(RemoteConfigValues, NumberListsReadTheSameInACommaDecimalLocale) {
  // Where no such locale is installed this still checks the plain reading.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  std::vector<float> out;
  EXPECT_TRUE(game::ParseNumberList(".08,.12", out));
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FLOAT_EQ(out[0], 0.08f);
  EXPECT_FLOAT_EQ(out[1], 0.12f);
}

}  // namespace
