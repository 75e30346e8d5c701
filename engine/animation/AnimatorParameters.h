#pragma once
// The named parameter values of one animator: what Animator::SetFloat and friends write and
// what transition conditions read. Values keep their meaning across types: a write or a
// declaration of another type converts the value (numbers to flags as "not zero", numbers
// to integers rounded, non-finite to 0).

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimatorParameters {
 public:
  struct Param {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;  // Bool and Trigger
  };
  /// Receives problems worth a warning: a key (to report each once) and the text.
  using Warn = std::function<void(const std::string& key, const std::string& text)>;

  /// Takes the controller's declarations: new names get their defaults, names written before
  /// keep their values (converted to the declared type).
  void Declare(const std::vector<AnimatorParameter>& declared, const Warn& warn);
  /// The parameter to write as `type`, created when missing (with a warning when `declaredOnly`).
  Param& Write(const std::string& name, AnimatorParameterType type, bool declaredOnly, const Warn& warn);
  Param* Find(const std::string& name);
  const Param* Find(const std::string& name) const;

  /// Stores `value` in `p` in p's own type.
  static void Assign(Param& p, double value);
  /// p's value as a number (flags as 0 or 1).
  static double Read(const Param& p);
  /// Rounded, clamped to the int range; 0 for NaN and infinities.
  static int SafeInt(double v);
  static const char* TypeName(AnimatorParameterType t);

 private:
  Param& Add(const std::string& name, AnimatorParameterType type);

  std::vector<Param> params_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
