#pragma once
// The chest room, opened by three keys after a win. The room itself comes with the meta game;
// today it records that it was asked to open.

#include "engine/Component.h"

namespace game {

class ChestManager : public engine::Component {
  ENGINE_COMPONENT(ChestManager)
 public:
  bool isActive = false;
  /// Opens the chest room.
  void ActiveChest() {
    isActive = true;
    Log().Info("Chest room: opened");
  }
};

}  // namespace game
