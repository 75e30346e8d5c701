/*
 * Appends to a controller's lists and looks names up by a linear scan that returns the first
 * match, so a later entry with a duplicate name is stored but never found here.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  parameters.push_back(std::move(p));
  return parameters.back();
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float defaultWeight) {
  AnimatorLayer l;
  l.name = std::move(name);
  l.defaultWeight = defaultWeight;
  layers.push_back(std::move(l));
  return layers.back();
}

// Writes only to the layer passed in, so `layer` must still be a live reference: another AddLayer
// may have moved the list.
AnimatorState& AnimatorController::AddState(AnimatorLayer& layer, std::string name, AnimationClip clip) {
  AnimatorState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  layer.states.push_back(std::move(s));
  return layer.states.back();
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const auto& p : parameters) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  // Tested while still signed, so a -1 from FindLayer yields -1 here; with two layers, 0 and 1
  // pass and 2 is refused.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
