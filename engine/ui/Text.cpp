/*
 * Passes a label's fields through a visitor, raising a size below 1 to 1 and resetting an
 * alignment outside 0 to 8 to 0.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/Object.h"

namespace engine::ui {

void Text::Fields(FieldVisitor& v) {
  v.Field("text", text_);
  v.Field("fontSize", fontSize_);
  if (fontSize_ < 1) fontSize_ = 1;
  v.Field("alignment", alignment_);
  if (alignment_ < 0 || alignment_ > 8) alignment_ = 0;
  GraphicFields(v);
}

float Text::PixelFontSize() const { return static_cast<float>(fontSize_) * std::fabs(GetTransform().LossyScale().y); }

}  // namespace engine::ui
