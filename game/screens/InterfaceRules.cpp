/*
 * Turns configuration text and the hand catalogue into the numbers and faces the interface shows,
 * keeping no state between calls. The text readers share one comma splitter that hands on empty
 * pieces, and each reader treats an empty piece as unreadable and falls back or fails as a whole.
 * The payout chains the other helpers: the cheapest locked hand gives a price, the price a
 * bracket, the bracket a factor, and the product is saturated to an int.
 */
#include "game/screens/InterfaceRules.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/Random.h"

namespace game {

namespace {

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Empty pieces are kept: "7,,14" gives three parts, a trailing comma adds an empty last one, and
// empty text gives one empty part, so the result has at least one element.
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    parts.push_back(Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

}  // namespace

const MachineHandsData* CheapestLockedHand(const std::vector<MachineHandsData>& hands) {
  const MachineHandsData* best = nullptr;
  for (const MachineHandsData& h : hands) {
    // Strictly cheaper only: a tie keeps the hand that comes first in the catalogue.
    if (!h.isUnlocked && (!best || h.buyPrice < best->buyPrice)) best = &h;
  }
  return best;
}

int LockedHandCount(const std::vector<MachineHandsData>& hands) {
  return static_cast<int>(std::count_if(hands.begin(), hands.end(), [](const MachineHandsData& h) { return !h.isUnlocked; }));
}

std::vector<float> PayoutFactors(const std::string& text) {
  std::vector<float> out;
  for (const std::string& p : SplitComma(text)) {
    float v = 0;
    const char* b = p.data();
    const char* e = b + p.size();
    const auto r = std::from_chars(b, e, v);
    // from_chars reads "nan", "inf" and "-1" as numbers; a remote value like that would make
    // a tally that is not a number or drains the wallet, so it counts as unreadable.
    if (p.empty() || r.ec != std::errc() || r.ptr != e || !std::isfinite(v) || v < 0) return std::vector<float>(8, 0.2f);
    out.push_back(v);
  }
  if (out.size() != 8) out.assign(8, 0.2f);
  return out;
}

// Unlike the payout factors, negative numbers pass and the count is free. The output is emptied on
// failure, so a caller cannot pick up half a list.
bool ReadDecimals(const std::string& text, std::vector<float>& out) {
  out.clear();
  for (const std::string& p : SplitComma(text)) {
    float v = 0;
    const char* b = p.data();
    const char* e = b + p.size();
    const auto r = std::from_chars(b, e, v);
    if (p.empty() || r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) {
      out.clear();
      return false;
    }
    out.push_back(v);
  }
  return true;
}

int SaturatingInt(float value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= 2147483520.0f) return INT_MAX;  // the largest float below 2^31
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

// Upper bounds are exclusive, so 599 is bracket 0 and 600 is bracket 1; 3600 to 4099 is bracket 7.
int PayoutBracket(int p) {
  static const int kUpper[] = {600, 1100, 1600, 2100, 2600, 3100, 3600};
  for (int i = 0; i < 7; ++i) {
    if (p < kUpper[i]) return i;
  }
  return p <= 4099 ? 7 : 8;
}

int LevelPayout(const std::vector<MachineHandsData>& hands, const std::string& barems, float barem, bool isBonus,
                engine::Random& rng) {
  const MachineHandsData* h = CheapestLockedHand(hands);
  int tally = 0;
  if (!h) {
    tally = rng.Range(300, 400);
  } else {
    const std::vector<float> list = PayoutFactors(barems);
    const int bracket = PayoutBracket(h->buyPrice);
    float factor = 0;
    if (bracket < 8) {
      const float f = list[static_cast<size_t>(bracket)];
      factor = isBonus ? f : rng.Range(f, f + 0.1f);
    } else {
      factor = isBonus ? 0.1f : rng.Range(0.12f, 0.13f);
    }
    const float product = factor * barem * static_cast<float>(h->buyPrice);
    tally = SaturatingInt(product);
  }
  // With factor 0.2, barem 1.5 and price 400 the product is about 120, so a bonus win is raised to
  // 150.
  if (isBonus && tally < 150) tally = 150;
  return tally;
}

// With 50 levels in total and one finish, index 11 shows as 11 + 40 = 51, which follows 50.
int LevelLabelNumber(int levelInd, int finishCount, int totalLevelCount) {
  if (finishCount <= 0) return levelInd;
  // Each pass after the first plays 11 … total, that is total − 10 levels.
  const long long n = static_cast<long long>(levelInd) + static_cast<long long>(finishCount) * (totalLevelCount - 10);
  return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

// Level 7 has k = 1: dot 0 green, dot 1 orange and pulsing, worlds 1 and 2. Level 5 has k = 4:
// four green dots, a white last one and the boss in orange, with currentWorld already 1. Indices
// below 1 are drawn as level 1.
WorldStrip WorldStripFor(int levelInd) {
  WorldStrip s{};
  const int L = std::max(levelInd, 1);
  s.currentWorld = L / 5;
  s.nextWorld = L / 5 + 1;
  const int k = (L - 1) % 5;
  for (int i = 0; i < 5; ++i) s.dots[i] = i < k ? DotFace::Green : DotFace::White;
  if (k == 4) {
    s.bossOrange = true;
  } else {
    s.dots[k] = DotFace::Orange;
    s.pulsingDot = k;
  }
  return s;
}

std::vector<int> RateUsLevels(const std::string& text) {
  std::vector<int> out;
  for (const std::string& p : SplitComma(text)) {
    int v = 0;
    const char* b = p.data();
    const char* e = b + p.size();
    const auto r = std::from_chars(b, e, v);
    // An integer too large for int also fails here, and a single bad piece discards the levels
    // read before it.
    if (p.empty() || r.ec != std::errc() || r.ptr != e) return {7, 14};
    out.push_back(v);
  }
  return out;
}

}  // namespace game
