#pragma once
// Sits beside each pooled audio source of the effect player and names the effect it plays.

#include "engine/Component.h"

namespace game {

class AudioTagGorvane : public engine::Component {
  ENGINE_COMPONENT(AudioTagGorvane)
 public:
  int _id = -1;  ///< the effect id the source plays; −1 while it is free

  void Fields(engine::FieldVisitor& v) override { v.Field("_id", _id); }
};

}  // namespace game
