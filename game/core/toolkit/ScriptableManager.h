#pragma once
// Base of the toolkit's designer data assets. It carries nothing itself.

#include "engine/Fields.h"

namespace game::toolkit {

class ScriptableManager : public engine::Asset {
  ENGINE_ASSET(ScriptableManager)
};

}  // namespace game::toolkit
