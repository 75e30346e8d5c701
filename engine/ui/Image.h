#pragma once
// A picture (a sprite, tinted by its colour) or, without a sprite, a flat rectangle of its
// colour. A Filled image shows only part of itself: fillAmount (0..1) of the rectangle, cut
// by fillMethod from fillOrigin, clockwise or not for the radial methods. The drawing side
// reads these settings; nothing here cuts geometry.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

/// fillOrigin values per method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  void Fields(FieldVisitor& v) override;

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  ImageType Type() const { return static_cast<ImageType>(type_); }
  void SetType(ImageType t) { type_ = static_cast<int>(t); }
  FillMethod GetFillMethod() const { return static_cast<FillMethod>(fillMethod_); }
  void SetFillMethod(FillMethod m) { fillMethod_ = static_cast<int>(m); }
  /// 0..3, meaning per method (see the Origin enumerations); other values are taken as 0.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return fillAmount_; }
  /// Held within 0..1; a non-number is taken as 0.
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  /// Sizes the rectangle to the sprite's pixel size (in canvas units), collapsing stretched
  /// anchors onto anchorMin. Without a sprite nothing changes.
  void SetNativeSize();

 private:
  std::shared_ptr<Sprite> sprite_;
  // Enumerations are kept as their integers: a visitor that keeps a field's address (the
  // copier) must see the member itself, not a converted temporary.
  int type_ = static_cast<int>(ImageType::Simple);            // values from files held to 0..3
  int fillMethod_ = static_cast<int>(FillMethod::Radial360);  // values from files held to 0..4
  int fillOrigin_ = 0;
  float fillAmount_ = 1;  // fraction shown, 0..1
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
