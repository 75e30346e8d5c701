#pragma once
// How a surface looks: a colour, a main texture and named properties ("_Metallic",
// "_Glossiness", "_EmissionColor"). Materials are shared assets: every renderer that lists
// one shows the same instance, so a change shows on all of them. A renderer makes its own
// copy when code asks it for its material (see Renderer.h).
//
// Property names follow the usual shader conventions: "_Color" is the main colour and
// "_MainTex" the main texture; any other name is stored as given.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fields.h"
#include "engine/render/Texture.h"

namespace engine {

struct MaterialFloat {
  std::string name;
  float value = 0;
  void Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
  }
};

struct MaterialColor {
  std::string name;
  Color value = Color::White();
  void Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
  }
};

struct MaterialTexture {
  std::string name;
  std::shared_ptr<Texture> value;
  void Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
  }
};

class Material : public Asset {
  ENGINE_ASSET(Material)

 public:
  Material() = default;
  explicit Material(std::string materialName, Color mainColor = Color::White());

  void Fields(FieldVisitor& v) override;

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  /// The shader the backend draws with ("Standard", "Unlit"); free text for now.
  const std::string& Shader() const { return shader_; }
  void SetShader(std::string s) { shader_ = std::move(s); }

  /// The main colour ("_Color").
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  /// A colour property by name; "_Color" is the main colour. Missing names read as white.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color c);

  /// A float property by name; missing names read as 0.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

  /// The main texture ("_MainTex"); null for none.
  const std::shared_ptr<Texture>& GetMainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> t);

  /// True for "_Color", "_MainTex" and every property set so far.
  bool HasProperty(std::string_view property) const;

  /// A copy with the same values, named "<name> (Instance)", not tied to any resource path.
  std::shared_ptr<Material> Clone() const;

 private:
  std::string name_;
  std::string shader_ = "Standard";
  Color color_ = Color::White();
  std::shared_ptr<Texture> mainTexture_;
  std::vector<MaterialFloat> floats_;
  std::vector<MaterialColor> colors_;
  std::vector<MaterialTexture> textures_;
};

}  // namespace engine
