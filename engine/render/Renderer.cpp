/*
 * Keeps a renderer's material slots and blend-shape weights. Getters that hand out private copies
 * go through InstanceAt, which compares a slot of materials_ with the same slot of owned_ to tell
 * a copy made here from a shared asset. The shared setters forget that ownership, so the next such
 * getter clones again.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"

namespace engine {

namespace {
// Bit positions in warned_, not masks: key 1 sets the value 2, key 2 the value 4. Keys must differ
// and stay below the bit width of unsigned.
constexpr int kWarnNoMaterial = 1;
constexpr int kWarnBlendIndex = 2;
}  // namespace

void Renderer::Fields(FieldVisitor& v) {
  v.Enum("mesh", mesh);
  v.Field("materials", materials_);
  v.Field("blendShapeWeights", blendShapeWeights_);
}

void Renderer::WarnOnce(int key, const std::string& text) {
  if (warned_ & (1u << key)) return;
  warned_ |= 1u << key;
  Log().Warning(std::string(TypeName()) + " on '" + GetObject().Name() + "': " + text);
}

std::shared_ptr<Material> Renderer::InstanceAt(size_t slot) {
  // The shared setters and Fields can change materials_ without resizing owned_, so the lengths
  // are matched first; slot must be below materials_.size().
  owned_.resize(materials_.size());
  if (!materials_[slot]) {
    WarnOnce(kWarnNoMaterial, "a material slot is empty; a plain white material stands in");
    materials_[slot] = std::make_shared<Material>("Default");
  } else if (owned_[slot].lock() != materials_[slot]) {
    materials_[slot] = materials_[slot]->Clone();
  }
  owned_[slot] = materials_[slot];
  return materials_[slot];
}

std::shared_ptr<Material> Renderer::GetMaterial() {
  if (materials_.empty()) materials_.push_back(nullptr);
  return InstanceAt(0);
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
  std::vector<std::shared_ptr<Material>> out;
  out.reserve(materials_.size());
  for (size_t i = 0; i < materials_.size(); ++i) out.push_back(InstanceAt(i));
  return out;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.push_back(nullptr);
  materials_[0] = std::move(m);
  if (!owned_.empty()) owned_[0].reset();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
  materials_ = std::move(list);
  owned_.clear();
}

float Renderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= BlendShapeCount()) return 0;
  return blendShapeWeights_[static_cast<size_t>(index)];
}

void Renderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= kMaxBlendShapes) {
    WarnOnce(kWarnBlendIndex, "blend shape " + std::to_string(index) + " is out of range; ignored");
    return;
  }
  // Writing index 5 with 2 weights present grows the list to 6, with 0 at indices 2 to 4.
  if (index >= BlendShapeCount()) blendShapeWeights_.resize(static_cast<size_t>(index) + 1, 0.0f);
  blendShapeWeights_[static_cast<size_t>(index)] = weight;
}

}  // namespace engine
