#pragma once
// The rate-us popup: one to five stars. Three or fewer thank the player, four or five open the
// game's store page; either marks the request done for good. The decline, shown after 3 s,
// closes it and leaves the request pending.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"

namespace game {

class UIManagerGorvane;

class Rate : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(Rate)
 public:
  engine::Ref<UIManagerGorvane> gameUiManager;
  std::shared_ptr<engine::Sprite> starGold, starGray;
  engine::Ref<engine::ui::Button> noThanks;
  engine::Ref<engine::Object> thanksForRate;
  std::vector<engine::Ref<engine::ui::Image>> stars;  ///< index 0 = one star
  bool starClicked = false;
  /// The store page: host (http or https) and the application id (build configuration).
  std::string storeHost = "https://apps.boltyard.example";
  std::string applicationId = "com.boltyard.game";

  void ResetStarts();
  /// Star `id` (0 … 4); the first of a showing counts, other ids are ignored.
  void StarButtonClicked(int id);
  void NoThanksClicked();
  void CloseRateMe();
  /// Kept for older bindings: the decline.
  void Close() { NoThanksClicked(); }
  /// The store page's address (the application id percent-encoded as a query value).
  std::string StorePageUrl() const;
  /// `text` percent-encoded for a query value (letters, digits and "-._~" stay).
  static std::string EncodeQueryValue(const std::string& text);

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;
};

}  // namespace game
