// The interface's pure rules: the payout, the level label, the world strip and the rate-us
// level list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/screens/InterfaceRules.h"

namespace {

using game::MachineHandsData;

// The hands keep the order of the pairs, which the tie between equal prices depends on. Only the
// price and the lock are set; other fields stay at their defaults.
std::vector<MachineHandsData> Hands(std::vector<std::pair<int, bool>> priceUnlocked) {
  std::vector<MachineHandsData> out;
  for (auto [price, unlocked] : priceUnlocked) {
    MachineHandsData h;
    h.buyPrice = price;
    h.isUnlocked = unlocked;
    out.push_back(h);
  }
  return out;
}

// One factor for each of the brackets 0 to 7, all different, so a payout read from the wrong
// bracket shows up in the result.
const std::string kEight = ".1,.11,.12,.13,.14,.15,.16,.17";

TEST(LevelPayout, BracketsFixedFactorsAndTheBonusRule) {
  struct Row {
    int price;
    bool isBonus;
    float barem;
    std::string barems;
    int low, high;  // the tally lies in [low, high]
  };
  // A bonus row is exact: 3500 falls in bracket 6, so 0.16 × 1.5 × 3500 = 840. One bad entry
  // discards the whole list, even when the price's own bracket is readable: with "nan,.1,..." a
  // price of 1000 would read .1 and pay 150, but the row expects 0.2 × 1.5 × 1000 = 300.
  const Row rows[] = {
      // normal wins: a factor in [f, f + 0.1]
      {599, false, 1, kEight, int(0.1f * 599), int(0.2f * 599)},
      {600, false, 1, kEight, int(0.11f * 600), int(0.21f * 600) + 1},
      {4099, false, 1, kEight, int(0.17f * 4099), int(0.27f * 4099) + 1},
      {4100, false, 1, kEight, int(0.12f * 4100), int(0.13f * 4100) + 1},  // fixed factors above 4099
      {1000, false, 1, ".18,.18,.18,.18,.18,.18,.18,.18", 180, 280},
      // bonus wins: the factor itself, × 1.5, at least 150
      {5000, true, 1.5f, kEight, 750, 750},
      {500, true, 1.5f, kEight, 150, 150},  // 0.1 × 1.5 × 500 = 75, raised
      {3500, true, 1.5f, kEight, int(0.16f * 1.5f * 3500), int(0.16f * 1.5f * 3500)},
      // unreadable remote values: eight factors of 0.2
      {1000, true, 1.5f, ".18,.20,.15,.14,.13", 300, 300},
      {1000, true, 1.5f, "nan,.1,.1,.1,.1,.1,.1,.1", 300, 300},
      {1000, true, 1.5f, "inf,.1,.1,.1,.1,.1,.1,.1", 300, 300},
      {1000, true, 1.5f, "-1,.1,.1,.1,.1,.1,.1,.1", 300, 300},
      {1000, true, 1.5f, "", 300, 300},
      {1000, true, 1.5f, ".1,,.1,.1,.1,.1,.1,.1", 300, 300},
      {1000, true, 1.5f, "0,1; 0,1", 300, 300},  // a decimal comma is not a number
      {1000, true, 1.5f, " .3 ,.3,.3,.3,.3,.3,.3,.3", 450, 450},  // blanks around a number are fine
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("price " + std::to_string(r.price) + (r.isBonus ? " bonus" : " normal") + " barems '" + r.barems + "'");
    // A normal win draws its factor at random, so the range has to hold for every seed; a bonus
    // row, with low equal to high, must give the same tally each time.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      engine::Random rng(seed);
      const int t = game::LevelPayout(Hands({{r.price, false}}), r.barems, r.barem, r.isBonus, rng);
      EXPECT_GE(t, r.low);
      EXPECT_LE(t, r.high);
    }
  }
}

TEST(LevelPayout, TheCheapestLockedHandDecidesAndNoLockedHandPaysThreeHundredOdd) {
  // Unlocked hands and dearer ones do not count; ties keep the catalogue's first.
  auto hands = Hands({{100, true}, {3000, false}, {5000, false}, {3000, false}});
  // The two hands at 3000 differ only by these names, so the name tells which one was picked.
  hands[1].name = "first";
  hands[3].name = "second";
  ASSERT_NE(game::CheapestLockedHand(hands), nullptr);
  EXPECT_EQ(game::CheapestLockedHand(hands)->name, "first");
  EXPECT_EQ(game::LockedHandCount(hands), 3);
  engine::Random rng(3);
  // The price 3000 reads .15, so the tally is 0.15 × 1.5 × 3000 = 675; the hand at 5000 would give
  // 750 instead.
  EXPECT_EQ(game::LevelPayout(hands, kEight, 1.5f, true, rng), int(0.15f * 1.5f * 3000.0f));

  // With nothing locked there is no price to scale, so the lookup returns null and the payout must
  // manage without a hand.
  const auto all = Hands({{100, true}, {900, true}});
  EXPECT_EQ(game::CheapestLockedHand(all), nullptr);
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random r(seed);
    const int t = game::LevelPayout(all, kEight, 1, false, r);
    EXPECT_GE(t, 300);
    EXPECT_LT(t, 400);
  }
}

TEST(LevelPayout, BracketsAndSaturatingConversion) {
  // The pairs sit on both sides of a bracket's edge, such as 599 and 600. Bracket 8 is one past
  // the last of the eight factors, so it can't be used as an index into that list.
  const std::pair<int, int> brackets[] = {{0, 0},    {599, 0},  {600, 1},  {1099, 1}, {1100, 2}, {2099, 3}, {2100, 4},
                                          {3099, 5}, {3100, 6}, {3599, 6}, {3600, 7}, {4099, 7}, {4100, 8}};
  for (auto [p, b] : brackets) EXPECT_EQ(game::PayoutBracket(p), b) << p;
  // Converting NaN or an out-of-range float straight to int is undefined in C++, so these inputs
  // need defined results; values in range are cut toward zero.
  EXPECT_EQ(game::SaturatingInt(std::nanf("")), 0);
  EXPECT_EQ(game::SaturatingInt(1e20f), INT32_MAX);
  EXPECT_EQ(game::SaturatingInt(-1e20f), INT32_MIN);
  EXPECT_EQ(game::SaturatingInt(-2.9f), -2);
  // A huge price cannot overflow the tally.
  engine::Random rng(1);
  // This price is in bracket 8, so the 1e30 in the list goes unused and the fixed bonus factor 0.1
  // applies.
  EXPECT_EQ(game::LevelPayout(Hands({{INT32_MAX, false}}), "1e30,1,1,1,1,1,1,1", 1, true, rng), int(0.1f * float(INT32_MAX)));
}

TEST(LevelLabel, EveryPassContinuesWhereTheLastEnded) {
  struct Row {
    int levelInd, finishCount, total, shown;
  };
  // The first pass counts all levels, and each later one starts again at level 11. With 60 levels
  // a repeat adds 50 numbers: level 60 of the second pass shows 60 + 50 = 110, and level 11 of the
  // third shows 111.
  const Row rows[] = {{1, 0, 60, 1}, {60, 0, 60, 60}, {11, 1, 60, 61}, {60, 1, 60, 110}, {11, 2, 60, 111}, {5, 0, 30, 5}, {11, 3, 30, 71}};
  for (const Row& r : rows) {
    EXPECT_EQ(game::LevelLabelNumber(r.levelInd, r.finishCount, r.total), r.shown)
        << r.levelInd << " " << r.finishCount << " " << r.total;
  }
}

TEST(WorldStrip, DotsWorldsAndTheBossDot) {
  using F = game::DotFace;
  struct Row {
    int L;
    F dots[5];
    int pulsing;
    bool boss;
    int world, next;
  };
  // The world is the level divided by five, rounded down, so a boss level already counts toward
  // the next one: 5 gives world 1. On a boss level no dot pulses (-1) and the fifth stays white,
  // as the separate boss flag carries the highlight.
  const Row rows[] = {
      {1, {F::Orange, F::White, F::White, F::White, F::White}, 0, false, 0, 1},
      {3, {F::Green, F::Green, F::Orange, F::White, F::White}, 2, false, 0, 1},
      {5, {F::Green, F::Green, F::Green, F::Green, F::White}, -1, true, 1, 2},
      {10, {F::Green, F::Green, F::Green, F::Green, F::White}, -1, true, 2, 3},
      {11, {F::Orange, F::White, F::White, F::White, F::White}, 0, false, 2, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.L));
    const game::WorldStrip s = game::WorldStripFor(r.L);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.dots[i], r.dots[i]) << "dot " << i;
    EXPECT_EQ(s.pulsingDot, r.pulsing);
    EXPECT_EQ(s.bossOrange, r.boss);
    EXPECT_EQ(s.currentWorld, r.world);
    EXPECT_EQ(s.nextWorld, r.next);
  }
}

TEST(RateUsLevels, ParsesOrFallsBack) {
  // An empty entry or a stray character rejects the whole list, so "7,1x" doesn't keep its 7. The
  // "3,,5" row proves the fallback, since "7,,14" would look the same if the gap were merely
  // skipped.
  const std::pair<const char*, std::vector<int>> rows[] = {
      {"7,14", {7, 14}}, {"3", {3}}, {"7,,14", {7, 14}}, {"3,,5", {7, 14}}, {"x", {7, 14}}, {" 7 , 21", {7, 21}}, {"", {7, 14}}, {"7,1x", {7, 14}},
  };
  for (const auto& [text, levels] : rows) EXPECT_EQ(game::RateUsLevels(text), levels) << "'" << text << "'";
}

}  // namespace
