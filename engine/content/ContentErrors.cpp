/*
 * Logs the prefixed line before moving it into the report, which empties it.
 */
#include "engine/content/ContentErrors.h"

#include "engine/Log.h"

namespace engine {

void ContentErrors::Add(const std::string& text) {
  std::string line = "content: " + report_.file + ": " + text;
  log_.Error(line);
  report_.errors.push_back(std::move(line));
}

}  // namespace engine
