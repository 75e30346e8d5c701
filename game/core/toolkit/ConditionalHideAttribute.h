#pragma once
// An inspector hint for designers' tools: show (or hide) a field only while the bool field
// named by ConditionalSourceField is on. It changes nothing at run time.

#include <string>
#include <utility>

namespace game::toolkit {

struct ConditionalHideAttribute {
  /// The designer name of the bool field that governs the hinted field.
  std::string ConditionalSourceField;
  /// Hide the field while the source is off (rather than only greying it out).
  bool HideInInspector = false;

  ConditionalHideAttribute() = default;
  explicit ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector = false)
      : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector) {}
};

}  // namespace game::toolkit
