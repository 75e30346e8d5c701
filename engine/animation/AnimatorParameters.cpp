/*
 * Holds named parameters in a vector, with a map from each name to its slot in that vector.
 * Declare and Write both look a name up before adding it, so a name never gets a second entry.
 * Conversions between types pass through a double: Read takes the number out of the field that the
 * type selects, and Assign stores it into the field for the type in force.
 */
#include "engine/animation/AnimatorParameters.h"

#include <climits>
#include <cmath>

namespace engine {

int AnimatorParameters::SafeInt(double v) {
  if (!std::isfinite(v)) return 0;
  // Limits are tested before rounding, since a value outside the range has no defined cast to int.
  // What passes still fits once rounded: 2147483646.7 gives INT_MAX.
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return static_cast<int>(std::lround(v));
}

const char* AnimatorParameters::TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  return "?";
}

void AnimatorParameters::Assign(Param& p, double value) {
  switch (p.type) {
    case AnimatorParameterType::Float: p.f = static_cast<float>(value); break;
    case AnimatorParameterType::Int: p.i = SafeInt(value); break;
    case AnimatorParameterType::Bool:
    // No rounding happens here, so 0.2 sets a flag although it would be stored as 0 in an Int.
    case AnimatorParameterType::Trigger: p.b = value != 0; break;
  }
}

double AnimatorParameters::Read(const Param& p) {
  switch (p.type) {
    case AnimatorParameterType::Float: return p.f;
    case AnimatorParameterType::Int: return p.i;
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger: return p.b ? 1.0 : 0.0;
  }
  return 0;
}

AnimatorParameters::Param* AnimatorParameters::Find(const std::string& name) {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &params_[it->second];
}

const AnimatorParameters::Param* AnimatorParameters::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &params_[it->second];
}

// The caller must have checked that the name is absent. Growing the vector can move its elements,
// so pointers and references from Find, Write or an earlier Add may not outlive this call.
AnimatorParameters::Param& AnimatorParameters::Add(const std::string& name, AnimatorParameterType type) {
  Param made;
  made.name = name;
  made.type = type;
  // The size before the push is the slot the new element gets.
  index_[name] = params_.size();
  params_.push_back(std::move(made));
  return params_.back();
}

void AnimatorParameters::Declare(const std::vector<AnimatorParameter>& declared, const Warn& warn) {
  for (const auto& d : declared) {
    if (d.name.empty()) {
      warn("param-empty", "its controller declares a parameter without a name");
      continue;
    }
    if (Param* have = Find(d.name)) {
      if (have->type != d.type) {
        // A value written before the declaration keeps its meaning in the declared type.
        const double value = Read(*have);
        // The type changes only after Read, which picks its field by the old type. A Float holding
        // 2.6 that is declared Int becomes 3.
        have->type = d.type;
        Assign(*have, value);
      }
      continue;
    }
    Param& p = Add(d.name, d.type);
    p.f = d.defaultFloat;
    p.i = d.defaultInt;
    // A Trigger starts unset even if its declaration carries a true default.
    p.b = d.type == AnimatorParameterType::Bool && d.defaultBool;
  }
}

AnimatorParameters::Param& AnimatorParameters::Write(const std::string& name, AnimatorParameterType type, bool declaredOnly,
                                                     const Warn& warn) {
  if (Param* p = Find(name)) {
    if (p->type != type) {
      warn("type:" + name, std::string("parameter '") + name + "' is " + TypeName(p->type) + ", written as " + TypeName(type) +
                               "; the value is converted");
    }
    // The entry keeps its own type, so the caller has to store by that type, as Assign does.
    return *p;
  }
  if (declaredOnly) warn("missing:" + name, "parameter '" + name + "' is not in its controller; it is created");
  return Add(name, type);
}

}  // namespace engine
