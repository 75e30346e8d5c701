#pragma once
// Event parameters as the game sends them to the analytics and attribution stand-ins.

#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

/// Key and text value, in the order sent.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

/// Makes each key appear once, as a JSON object would hold it: a repeated key keeps its
/// first place and takes its last value. Returns false when something was merged (the
/// recorders warn: the sender lost a value).
bool MakeKeysUnique(AnalyticsParams& params);

/// The parameters as a JSON object of strings, in order (keys assumed unique).
Json ParamsToJson(const AnalyticsParams& params);

}  // namespace engine
