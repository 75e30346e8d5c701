/*
 * Draws one frame in OpenGL: the 3D world seen by the camera, then the interface over it, both
 * inside a view rectangle of the window. The constructor builds two shader programs, one for
 * meshes and one for quads; effects and the interface share the quad one, so each of these passes
 * sets its own projection and fog. Draw first turns the engine's state into lists, then sends them
 * to the driver in a fixed order: opaque meshes, blended meshes, effects, interface. The font is
 * looked up when a label first needs it.
 */
#include "engine/window/GlRenderer.h"

// Must stand before the include: the header declares the GL functions themselves only when this is
// defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include "engine/Engine.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/window/DriverLeakScope.h"
#include "engine/window/FontLocator.h"
#include "engine/window/MeshCache.h"
#include "engine/window/QuadBatch.h"
#include "engine/window/SceneCollector.h"
#include "engine/window/ShaderProgram.h"
#include "engine/window/TextAtlas.h"
#include "engine/window/TextureCache.h"
#include "engine/window/UiGeometry.h"

namespace engine {

namespace {

// Fog as a visibility factor of the distance from the camera (1 clear, 0 all fog).
constexpr const char* kFogFunction = R"(
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFogParams;  // start, end, density
uniform vec3 uCameraPosition;
vec3 ApplyFog(vec3 color, vec3 world) {
  if (uFogMode == 0) return color;
  float d = distance(world, uCameraPosition);
  float f;
  if (uFogMode == 1) {
    float span = max(uFogParams.y - uFogParams.x, 1e-4);
    f = (uFogParams.y - d) / span;
  } else if (uFogMode == 2) {
    f = exp(-uFogParams.z * d);
  } else {
    float k = uFogParams.z * d;
    f = exp(-k * k);
  }
  return mix(uFogColor.rgb, color, clamp(f, 0.0, 1.0));
}
)";

constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Has no version line of its own; Fragment() puts that and ApplyFog in front. Light and fog change
// the colour but leave alpha as it was.
constexpr const char* kMeshFragmentMain = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
  vec4 base = uColor * texture(uTexture, vUv);
  vec3 rgb = base.rgb;
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;  // the inside of an open shape faces the other way
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    rgb = base.rgb * (uAmbient + uLightColor * diffuse);
  }
  fragColor = vec4(ApplyFog(rgb, vWorld), base.a);
}
)";

// Positions are already in the space uViewProjection expects, world or screen, so there is no
// model matrix. The mode arrives as a float and is rounded, then passed flat because integers are
// not interpolated.
constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Mode 1 takes the texture's red channel as coverage. Mode 2 ignores the texture and draws a soft
// disc: at UV (0.75, 0.5) r is 0.5 and alpha is kept, at (1, 0.5) r is 1 and alpha is 0. Other
// modes multiply by the texture.
constexpr const char* kQuadFragmentMain = R"(
in vec2 vUv;
in vec3 vWorld;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (vMode == 1) {
    c.a *= texture(uTexture, vUv).r;
  } else if (vMode == 2) {
    float r = length(vUv - vec2(0.5)) * 2.0;
    c.a *= 1.0 - smoothstep(0.85, 1.0, r);
  } else {
    c *= texture(uTexture, vUv);
  }
  if (c.a <= 0.0) discard;
  fragColor = vec4(ApplyFog(c.rgb, vWorld), c.a);
}
)";

std::string Fragment(const char* main) { return std::string("#version 330 core\n") + kFogFunction + main; }

// The normals' matrix: the inverse transpose of the model's 3 × 3, up to a positive factor
// (the shader normalises), from the cofactors; the sign keeps mirrored models' normals out.
Mat4 NormalMatrix(const Mat4& m) {
  // Cofactors need no division, so a model flattened to zero scale still gives finite numbers. A
  // scale of (2, 1, 1) gives the diagonal (1, 2, 2), which is the inverse transpose (0.5, 1, 1)
  // times the determinant 2.
  Mat4 n;
  auto a = [&m](int r, int c) { return m.At(r, c); };
  n.At(0, 0) = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
  n.At(0, 1) = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
  n.At(0, 2) = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
  n.At(1, 0) = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
  n.At(1, 1) = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
  n.At(1, 2) = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
  n.At(2, 0) = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
  n.At(2, 1) = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
  n.At(2, 2) = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
  // A mirror scale of (-1, 1, 1) has cofactors (1, -1, -1); negating them gives (-1, 1, 1), the
  // true inverse transpose.
  if (m.Determinant3() < 0) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) n.At(r, c) = -n.At(r, c);
    }
  }
  return n;
}

// Both programs contain ApplyFog, so both are fed here. In mode 1, start 10 and end 50 give a
// point 30 away a visibility of (50 - 30) / 40 = 0.5.
void SetFog(ShaderProgram& p, const WorldFrame& f) {
  p.Set("uFogMode", f.fogMode);
  p.Set("uFogColor", f.fogColor);
  p.Set("uFogParams", Vec3{f.fogStart, f.fogEnd, f.fogDensity});
  p.Set("uCameraPosition", f.cameraPosition);
}

}  // namespace

GlRenderer::GlRenderer(Logger& log, std::string fontPath) : log_(log), fontPath_(std::move(fontPath)) {
  const std::string meshFragment = Fragment(kMeshFragmentMain);
  const std::string quadFragment = Fragment(kQuadFragmentMain);
  meshProgram_ = std::make_unique<ShaderProgram>(log, "mesh", kMeshVertex, meshFragment.c_str());
  quadProgram_ = std::make_unique<ShaderProgram>(log, "quad", kQuadVertex, quadFragment.c_str());
  meshes_ = std::make_unique<MeshCache>();
  textures_ = std::make_unique<TextureCache>();
  batch_ = std::make_unique<QuadBatch>();
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Ready() const { return meshProgram_->Valid() && quadProgram_->Valid(); }

TextAtlas* GlRenderer::Atlas() {
  if (!fontTried_) {
    // Set before the search, so a failed one is not repeated every frame; later calls then return
    // null at once.
    fontTried_ = true;
    atlas_ = std::make_unique<TextAtlas>(log_);
    const std::vector<std::string> candidates = FontLocator::Candidates(fontPath_);
    // Candidates holds existing files with the configured path first, so a different front means
    // that path was dropped.
    if (!fontPath_.empty() && (candidates.empty() || candidates.front() != fontPath_)) {
      log_.Warning("text: the font '" + fontPath_ + "' does not exist; looking for another");
    }
    for (const std::string& path : candidates) {
      if (atlas_->LoadFont(path)) break;
    }
    if (atlas_->HasFont()) {
      log_.Info("text: font " + atlas_->FontPath());
    } else {
      log_.Error(std::string("text: no font found (set ") + FontLocator::kEnvironmentVariable + " to a .ttf file); labels are not drawn");
    }
  }
  return atlas_->HasFont() ? atlas_.get() : nullptr;
}

void GlRenderer::Draw(Engine& engine, int drawableWidth, int drawableHeight, const PixelRect& view) {
  // Everything the frame needs is gathered first, so the driver calls below do no bookkeeping
  // of ours.
  WorldFrame world = SceneCollector::Collect(engine);
  QuadList ui;
  if (const auto* events = engine.FindService<ui::UiEventSystem>()) {
    const std::vector<ui::UiDrawItem> items = events->BuildDrawList();
    bool anyText = false;
    for (const ui::UiDrawItem& item : items) anyText = anyText || (item.kind == ui::UiDrawItem::Kind::Text && !item.text.empty());
    // An interface without text never starts the font search, which may wait on a child process.
    TextAtlas* atlas = anyText ? Atlas() : nullptr;
    for (const ui::UiDrawItem& item : items) UiGeometry::Append(item, atlas, ui);
  }
  textures_->Sweep();
  if (!Ready()) return;

  DriverLeakScope driver;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Scissor and depth mask both limit glClear, so they are reset before the whole window is
  // cleared to black, including the bars around the view.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glViewport(view.x, view.y, view.width, view.height);
  // The viewport does not bound glClear; the scissor keeps the background colour inside the view.
  glEnable(GL_SCISSOR_TEST);
  glScissor(view.x, view.y, view.width, view.height);
  glClearColor(world.clearColor.r, world.clearColor.g, world.clearColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_CULL_FACE);  // open shapes (planes, quads) show from both sides
  // Alpha has its own factors so that blending over an alpha of 1 keeps it at 1: 0.5 + 1 × (1 -
  // 0.5).
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);

  if (world.hasCamera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    ShaderProgram& mp = *meshProgram_;
    mp.Use();
    mp.Set("uViewProjection", world.viewProjection);
    mp.Set("uLightDirection", world.lightDirection);
    mp.Set("uLightColor", Vec3{world.lightColor.r, world.lightColor.g, world.lightColor.b});
    mp.Set("uAmbient", Vec3{world.ambient.r, world.ambient.g, world.ambient.b});
    mp.Set("uTexture", 0);
    SetFog(mp, world);
    auto drawMesh = [&](const MeshDraw& d) {
      mp.Set("uModel", d.model);
      mp.SetMat3("uNormalMatrix", NormalMatrix(d.model));
      mp.Set("uColor", d.color);
      mp.Set("uLit", d.lit ? 1 : 0);
      // A mirroring transform turns the winding over; keep "front" the outside.
      glFrontFace(d.model.Determinant3() < 0 ? GL_CW : GL_CCW);
      glBindTexture(GL_TEXTURE_2D, textures_->Get(d.texture));
      meshes_->Draw(d.mesh);
    };
    glDisable(GL_BLEND);
    for (const MeshDraw& d : world.opaque) drawMesh(d);
    glEnable(GL_BLEND);
    // Blended surfaces are still tested against the opaque depth but do not write their own, or a
    // near one would hide those behind it that are drawn later.
    glDepthMask(GL_FALSE);
    for (const MeshDraw& d : world.blended) drawMesh(d);
    glFrontFace(GL_CCW);
    if (!world.effects.Empty()) {
      ShaderProgram& qp = *quadProgram_;
      qp.Use();
      qp.Set("uViewProjection", world.viewProjection);
      qp.Set("uTexture", 0);
      SetFog(qp, world);
      batch_->Draw(world.effects, *textures_);
    }
    glDepthMask(GL_TRUE);
  }

  if (!ui.Empty()) {
    // List order alone decides what covers what in the interface. This pass also runs without a
    // camera.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    ShaderProgram& qp = *quadProgram_;
    qp.Use();
    // The viewport still covers the view, so interface pixels count from the view's corner and not
    // the window's.
    qp.Set("uViewProjection", Mat4::ScreenPixels(static_cast<float>(view.width), static_cast<float>(view.height)));
    qp.Set("uTexture", 0);
    // Uniforms keep their values between draws, and the effects may have left fog switched on in
    // this shared program.
    qp.Set("uFogMode", 0);
    batch_->Draw(ui, *textures_);
  }
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(0);
}

}  // namespace engine
