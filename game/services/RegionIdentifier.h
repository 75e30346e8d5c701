#pragma once
// The player's region for the consent decision, and the start-up connectivity check that
// feeds it: with no network reachable nothing is looked up (no region: the consent check takes
// "US"); otherwise a probe GET, then the IP-to-country lookup, falling back on the system
// region (LC_ALL, LC_MESSAGES, LANG) whenever the probe or the lookup fails. Both GETs use the
// kit settings' addresses and time-out, short enough to end within the 4 s intro.

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class RegionIdentifier : public engine::Component {
  ENGINE_COMPONENT(RegionIdentifier)
 public:
  /// Run the connectivity check and the lookup when this component starts.
  bool checkOnStart = true;

  /// The region of the IP answer: the English name of its code, or "" when the answer is no
  /// valid region (not two letters after trimming, longer than a short answer can be, or a
  /// code our table does not know).
  static std::string RegionOfIpAnswer(const std::string& body);
  /// The system region's English name, or "".
  static std::string SystemRegion();
  /// The region, or the system region when none is set.
  static std::string GetCurrentRegion(engine::Engine& engine);
  /// The check is over (region set or known to stay unset).
  bool IsDone() const { return isDone_; }

  void Fields(engine::FieldVisitor& v) override { v.Field("checkOnStart", checkOnStart); }
  void Start() override;

 private:
  engine::Routine CheckRoutine();
  engine::Routine SetCurrentRegion();
  bool isDone_ = false;
};

}  // namespace game
