/*
 * Stores a material's named properties in three lists, for floats, colours and textures, each
 * searched front to back. The colour and texture accessors send the two main names to their own
 * members first, so access by name and the direct accessors share one value. Setters overwrite the
 * first match or append a new entry.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {
constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";

// Returns a pointer into the list, or null when nothing matches; it may dangle once the list
// grows. The cast gives the null the same type as the other return, which the deduced return type
// requires.
template <class List>
auto* FindNamed(List& list, std::string_view name) {
  for (auto& e : list) {
    if (e.name == name) return &e;
  }
  return static_cast<decltype(&list.front())>(nullptr);
}
}  // namespace

Material::Material(std::string materialName, Color mainColor) : name_(std::move(materialName)), color_(mainColor) {}

void Material::Fields(FieldVisitor& v) {
  v.Field("name", name_);
  v.Field("shader", shader_);
  v.Field("color", color_);
  v.Field("mainTexture", mainTexture_);
  v.Field("floats", floats_);
  v.Field("colors", colors_);
  v.Field("textures", textures_);
}

Color Material::GetColor(std::string_view property) const {
  if (property == kMainColor) return color_;
  const MaterialColor* c = FindNamed(colors_, property);
  return c ? c->value : Color::White();
}

void Material::SetColor(std::string_view property, Color c) {
  if (property == kMainColor) {
    color_ = c;
  } else if (MaterialColor* e = FindNamed(colors_, property)) {
    e->value = c;
  } else {
    colors_.push_back({std::string(property), c});
  }
}

float Material::GetFloat(std::string_view property) const {
  const MaterialFloat* f = FindNamed(floats_, property);
  return f ? f->value : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
  if (MaterialFloat* e = FindNamed(floats_, property)) {
    e->value = value;
  } else {
    floats_.push_back({std::string(property), value});
  }
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  if (property == kMainTexture) return mainTexture_;
  const MaterialTexture* t = FindNamed(textures_, property);
  return t ? t->value : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
  if (property == kMainTexture) {
    mainTexture_ = std::move(t);
  } else if (MaterialTexture* e = FindNamed(textures_, property)) {
    e->value = std::move(t);
  } else {
    textures_.push_back({std::string(property), std::move(t)});
  }
}

// Setters do not remove entries, so a named texture set to null still counts as present.
bool Material::HasProperty(std::string_view property) const {
  return property == kMainColor || property == kMainTexture || FindNamed(floats_, property) || FindNamed(colors_, property) ||
         FindNamed(textures_, property);
}

std::shared_ptr<Material> Material::Clone() const {
  // The property lists are copied, but textures are shared pointers, so both materials refer to
  // the same texture objects. Cloning a clone adds the suffix again.
  auto copy = std::make_shared<Material>(*this);
  copy->SetResourcePath("");
  copy->SetInstanceId(0);
  copy->name_ = name_ + " (Instance)";
  return copy;
}

}  // namespace engine
