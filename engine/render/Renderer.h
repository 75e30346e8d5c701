#pragma once
// Base of everything drawn in the world: an enabled flag (the component's), a primitive
// mesh for the greybox look, a list of materials and blend-shape weights.
//
// Materials, as the engines the game was written for handle them:
//   SharedMaterial()/SharedMaterials()  the assets as listed; changing one changes every
//                                       renderer that lists it
//   GetMaterial()/GetMaterials()        this renderer's own copies: the first call copies
//                                       each shared material into an instance owned by the
//                                       renderer (named "<name> (Instance)"); later calls
//                                       return the same instance
//   SetMaterial()/SetMaterials() and the shared setters store the given materials as they
//                                       are (no copy); the next GetMaterial copies again
// A renderer with no material gets a plain white one (with a warning) when code asks for its
// material, so a missing designer entry never crashes play.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {

/// The greybox shapes, unit sized (1 across) and centred on the object.
enum class PrimitiveMesh { None = 0, Cube = 1, Sphere = 2, Capsule = 3, Cylinder = 4, Plane = 5, Quad = 6 };

class Renderer : public Component {
  ENGINE_COMPONENT(Renderer)

 public:
  /// The largest blend-shape index code may write (shapes are created on demand up to it).
  static constexpr int kMaxBlendShapes = 64;

  /// The shape drawn.
  PrimitiveMesh mesh = PrimitiveMesh::Cube;

  void Fields(FieldVisitor& v) override;

  // --- Materials.
  /// This renderer's own copy of its first material (made on the first call).
  std::shared_ptr<Material> GetMaterial();
  /// Its own copies of every material.
  std::vector<std::shared_ptr<Material>> GetMaterials();
  /// Puts `m` in the first slot as it is (null clears the list's first slot).
  void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
  void SetMaterials(std::vector<std::shared_ptr<Material>> list) { SetSharedMaterials(std::move(list)); }
  /// The first material as listed (no copy); null when the list is empty.
  std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
  int MaterialCount() const { return static_cast<int>(materials_.size()); }

  // --- Blend shapes (weights usually 0 … 100).
  float GetBlendShapeWeight(int index) const;
  /// Indices 0 … kMaxBlendShapes − 1; others are logged once and ignored.
  void SetBlendShapeWeight(int index, float weight);
  int BlendShapeCount() const { return static_cast<int>(blendShapeWeights_.size()); }

 protected:
  void WarnOnce(int key, const std::string& text);

 private:
  std::shared_ptr<Material> InstanceAt(size_t slot);

  std::vector<std::shared_ptr<Material>> materials_;
  // Per slot, the copy this renderer made; a slot whose material differs (replaced by code or
  // by a loader) is not ours and is copied again on the next GetMaterial.
  std::vector<std::weak_ptr<Material>> owned_;
  std::vector<float> blendShapeWeights_;
  unsigned warned_ = 0;
};

}  // namespace engine
