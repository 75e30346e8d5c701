#pragma once
// An older key and gem counter kept in two preferences ("Keys", "Gems"), with three key icons
// and a button that opens a separate chest scene once three keys are held. No code of the
// level flow refers to it; it acts only where a scene carries it (the shipped scenes do not).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
}

namespace game {

class UIManager : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(UIManager)
 public:
  /// The copy that claimed the instance: the first to wake while no claimant lived; null when
  /// none did (or it has gone).
  static UIManager* Instance(engine::Engine& engine);

  int keys = 0;
  int gems = 0;
  std::string Keys_ = "Keys";  ///< preference names, set at creation
  std::string Gems_ = "Gems";
  engine::Ref<engine::Object> OpenChestRoom_Btn;
  engine::Ref<engine::Object> MainBlackPanelFadeIn;
  engine::Ref<engine::Object> MainBlackPanelFadeOut;
  engine::Ref<engine::ui::Text> GemText;
  std::vector<engine::Ref<engine::ui::Image>> KeysImage;
  std::shared_ptr<engine::Sprite> KeysSprite_Fill;
  std::shared_ptr<engine::Sprite> KeysSprite_Empty;

  /// The counts; setting one stores it in its preference at once and refreshes what shows it.
  int Keys() const { return keys; }
  void SetKeys(int value);
  int Gems() const { return gems; }
  void SetGems(int value);

  /// The chest button shows exactly at three keys; the icons follow the stored key count.
  void CheckForKeys();
  /// One more key, never past three (with the key-collect sound).
  void AddKeys();
  /// One key fewer, never below none.
  void RemoveKeys();
  /// Fades to black and, a second of scaled time later, loads the scene named "Chest".
  void OpenChestRoom();

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  engine::Routine WaitForFadeInAnimation();
  void Show(const engine::Ref<engine::Object>& o, bool on);
  bool isInstance_ = false;
};

}  // namespace game
