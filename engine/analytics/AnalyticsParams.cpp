/*
 * Merges repeated keys in a parameter list and turns such a list into a JSON object.
 */
#include "engine/analytics/AnalyticsParams.h"

#include <algorithm>

namespace engine {

bool MakeKeysUnique(AnalyticsParams& params) {
  AnalyticsParams unique;
  unique.reserve(params.size());
  for (auto& [key, value] : params) {
    auto same = std::find_if(unique.begin(), unique.end(), [&key](const auto& p) { return p.first == key; });
    if (same == unique.end()) {
      unique.emplace_back(std::move(key), std::move(value));
    } else {
      same->second = std::move(value);
    }
  }
  // Moving the strings out leaves the size of params intact: a=1, b=2, a=3 gives a=3, b=2, and 2
  // against 3 returns false.
  const bool wasUnique = unique.size() == params.size();
  params = std::move(unique);
  return wasUnique;
}

Json ParamsToJson(const AnalyticsParams& params) {
  Json out = Json::MakeObject();
  for (const auto& [key, value] : params) out.Set(key, Json(value));
  return out;
}

}  // namespace engine
