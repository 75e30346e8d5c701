/*
 * Keeps the key and gem counts, stores each change in preferences and redraws what shows them.
 * Start loads both counts through the setters, so field, preference, text and icons agree from the
 * beginning. AddKeys and RemoveKeys check their limits and then go through SetKeys, which ends in
 * CheckForKeys. OpenChestRoom starts the fade and leaves the scene load to a routine.
 */
#include "game/screens/UIManager.h"

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {
constexpr int kMaxKeys = 3;
constexpr const char* kChestScene = "Chest";
}  // namespace

UIManager* UIManager::Instance(engine::Engine& engine) {
  for (UIManager* m : engine.FindObjectsOfType<UIManager>(true)) {
    if (m->isInstance_) return m;
  }
  return nullptr;
}

void UIManager::Fields(engine::FieldVisitor& v) {
  v.Field("keys", keys);
  v.Field("gems", gems);
  v.Field("OpenChestRoom_Btn", OpenChestRoom_Btn);
  v.Field("MainBlackPanelFadeIn", MainBlackPanelFadeIn);
  v.Field("MainBlackPanelFadeOut", MainBlackPanelFadeOut);
  v.Field("GemText", GemText);
  v.Field("KeysImage", KeysImage);
  v.Field("KeysSprite_Fill", KeysSprite_Fill);
  v.Field("KeysSprite_Empty", KeysSprite_Empty);
}

void UIManager::Awake() {
  Keys_ = "Keys";
  Gems_ = "Gems";
  // The claim is a flag on the component itself, so it disappears with its owner and a copy that
  // wakes later can take it.
  if (!Instance(GetEngine())) isInstance_ = true;
}

void UIManager::Start() {
  auto& prefs = GetEngine().Service<engine::Preferences>();
  // With nothing stored yet, both counts start at 0, and the setters write that 0 back.
  SetKeys(prefs.GetInt(Keys_, 0));
  SetGems(prefs.GetInt(Gems_, 0));
  Show(OpenChestRoom_Btn, keys == kMaxKeys);
  Show(MainBlackPanelFadeIn, false);
  Show(MainBlackPanelFadeOut, true);
}

void UIManager::Show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

void UIManager::SetKeys(int value) {
  keys = value;
  // Stored before CheckForKeys runs, because the icons read the count from the preference and not
  // from the field.
  GetEngine().Service<engine::Preferences>().SetInt(Keys_, value);
  Log().Info("Keys: " + std::to_string(value));
  CheckForKeys();
}

void UIManager::SetGems(int value) {
  gems = value;
  GetEngine().Service<engine::Preferences>().SetInt(Gems_, value);
  if (GemText) GemText->SetText(std::to_string(value));
  Log().Info("Gems: " + std::to_string(value));
}

void UIManager::CheckForKeys() {
  Show(OpenChestRoom_Btn, keys == kMaxKeys);
  const int n = GetEngine().Service<engine::Preferences>().GetInt(Keys_, 0);
  for (size_t i = 0; i < KeysImage.size(); ++i) {
    engine::ui::Image* icon = KeysImage[i].Get();
    if (!icon) continue;
    bool filled = false;
    // The first three icons stand for one, two and three keys: a count of 2 fills the first two
    // and leaves the third empty.
    if (i == 0) {
      filled = n > 0;
    } else if (i == 1) {
      filled = n > 1;
    } else if (i == 2) {
      filled = n == kMaxKeys;
    } else if (n >= 1) {
      filled = true;
    } else {
      continue;  // a further icon is left as it is while no key is held
    }
    icon->SetSprite(filled ? KeysSprite_Fill : KeysSprite_Empty);
  }
}

void UIManager::AddKeys() {
  // Checked before anything is written, so a call at three keys stores nothing and plays no sound.
  if (keys > kMaxKeys - 1) return;
  Log().Info("One key is added");
  SetKeys(keys + 1);
  if (SoundManager* sound = SoundManager::Instance(GetEngine())) sound->PlaySound(sound->KeyCollect);
}

void UIManager::RemoveKeys() {
  if (keys <= 0) return;
  Log().Info("One key is removed");
  SetKeys(keys - 1);
}

void UIManager::OpenChestRoom() {
  Log().Info("Chest Room opened");
  Show(MainBlackPanelFadeIn, true);
  Show(MainBlackPanelFadeOut, false);
  // The wait runs in a routine so that frames go on and the fade can play before the scene is
  // asked for.
  StartRoutine(WaitForFadeInAnimation());
}

engine::Routine UIManager::WaitForFadeInAnimation() {
  engine::WaitSeconds fade(1.0f);
  co_await fade;
  // The chest scene is not one of the game's scenes: the scene manager logs the refusal.
  GetEngine().Service<engine::SceneManager>().LoadScene(kChestScene);
}

bool UIManager::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "AddKeys") {
    AddKeys();
  } else if (call.method == "RemoveKeys") {
    RemoveKeys();
  } else if (call.method == "OpenChestRoom") {
    OpenChestRoom();
  } else if (call.method == "CheckForKeys") {
    CheckForKeys();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
