#pragma once
// A text label: one string drawn inside its rectangle at a font size, colour and alignment.
// Formatting ("{0}" and the like) is the caller's; the label shows the string as given.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Where the text sits in its rectangle.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class Text : public Graphic {
  ENGINE_COMPONENT(Text)

 public:
  Text() { color_ = Color(0.196f, 0.196f, 0.196f, 1); }
  void Fields(FieldVisitor& v) override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int FontSize() const { return fontSize_; }
  /// Sizes below 1 are raised to 1.
  void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
  TextAnchor Alignment() const { return static_cast<TextAnchor>(alignment_); }
  void SetAlignment(TextAnchor a) { alignment_ = static_cast<int>(a); }
  /// The font size in screen pixels: canvas units times the transform chain's vertical scale.
  float PixelFontSize() const;

 private:
  std::string text_;
  int fontSize_ = 40;  // canvas units (cap height plus descent, as fonts count it)
  // Enumerations are kept as their integers: a visitor that keeps a field's address (the
  // copier) must see the member itself, not a converted temporary.
  int alignment_ = static_cast<int>(TextAnchor::UpperLeft);  // values from files held to 0..8
};

}  // namespace engine::ui
