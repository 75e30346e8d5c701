#pragma once
// Settings shared by everything below an object: opacity, whether controls respond, and
// whether the pointer stops here. Groups nest: alphas multiply; interactable and
// blocksRaycasts hold only when every enclosing enabled group allows them. A disabled group
// (component switched off) counts as absent.

#include "engine/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)

 public:
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  float Alpha() const { return alpha_; }
  /// Held within 0..1 (a non-number reads as 0).
  void SetAlpha(float a);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on);

  /// Product of the alphas of every enabled group on `object` and its ancestors (1 for none).
  static float InheritedAlpha(const Object& object);
  /// False when an enabled group on `object` or an ancestor is not interactable.
  static bool InheritedInteractable(const Object& object);
  /// False when an enabled group on `object` or an ancestor lets the pointer through.
  static bool InheritedBlocksRaycasts(const Object& object);

 private:
  float alpha_ = 1;  // opacity, 0..1
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
