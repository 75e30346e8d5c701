/*
 * Turns the scene into a WorldFrame: settings first, then the camera, then one walk over the
 * objects, then the sorts. Sky, fog and a fallback light are filled in before the camera is looked
 * up, so the early returns still hand back a frame that can be cleared. The walk puts meshes into
 * the opaque or blended list and turns particles, beams, lines and world images into quads on one
 * shared pending list. Those quads enter the frame's QuadList only after sorting, because that
 * list keeps the order in which it is filled.
 */
#include "engine/window/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/BeamEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/UiGeometry.h"

namespace engine {

namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Alpha is left alone: intensity changes how bright a light is, not its opacity.
Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

struct View {
  Vec3 position, forward, right, up;
  bool orthographic = false;
  // Measured along forward rather than straight to the eye, so points on a plane facing the camera
  // share one depth; it is negative behind the camera.
  float Depth(Vec3 p) const { return Vec3::Dot(p - position, forward); }
};

// One blended quad waiting to be sorted.
struct PendingQuad {
  // Taken at the quad's centre; this one value orders all four corners.
  float depth;
  QuadVertex v[4];
  QuadTexture texture;  ///< none: a flat colour
};

QuadVertex V(Vec3 p, Vec2 uv, Color c, QuadMode mode) { return {p, uv, c, static_cast<float>(mode)}; }

// Lays a flat ribbon from a to b, turned about its own axis to face the eye. The side vector is
// perpendicular to both the strip and the direction to the eye: for a strip along x seen from +z
// it lies along y, and a width of 2 puts the corners 1 to either side.
void AddStrip(const View& view, Vec3 a, Vec3 b, float widthA, float widthB, Color colorA, Color colorB, std::vector<PendingQuad>& out) {
  if (!Finite(a) || !Finite(b) || !std::isfinite(widthA) || !std::isfinite(widthB)) return;
  const Vec3 along = b - a;
  // Too short to have a direction: the limit is on the squared length, so it stands for a
  // millionth of a unit.
  if (along.SqrMagnitude() < 1e-12f) return;
  // An orthographic camera looks along the same direction everywhere, so its position does not
  // matter there.
  const Vec3 toEye = view.orthographic ? -view.forward : view.position - (a + b) * 0.5f;
  Vec3 side = Vec3::Cross(along, toEye).Normalized();
  // A normalized vector has a squared length of about 1, so less than a half means the cross
  // product vanished.
  if (side.SqrMagnitude() < 0.5f) side = view.up;  // seen end-on: any side will do
  const Vec3 sa = side * (widthA * 0.5f), sb = side * (widthB * 0.5f);
  out.push_back({view.Depth((a + b) * 0.5f),
                 {V(a - sa, {0, 0}, colorA, QuadMode::Textured), V(b - sb, {1, 0}, colorB, QuadMode::Textured),
                  V(b + sb, {1, 1}, colorB, QuadMode::Textured), V(a + sa, {0, 1}, colorA, QuadMode::Textured)}});
}

void AddParticles(const View& view, const ParticleSystem& ps, std::vector<PendingQuad>& out) {
  for (const Particle& p : ps.Particles()) {
    const Vec3 c = ps.WorldPosition(p);
    if (!Finite(c) || !std::isfinite(p.size) || p.size <= 0) continue;
    const Color color = ps.ColorOf(p);
    // Half the size along the camera's own right and up makes a square that faces the view; its
    // uvs from 0 to 1 are what the Disc mode cuts the circle from.
    const Vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
    out.push_back({view.Depth(c),
                   {V(c - r - u, {0, 0}, color, QuadMode::Disc), V(c + r - u, {1, 0}, color, QuadMode::Disc),
                    V(c + r + u, {1, 1}, color, QuadMode::Disc), V(c - r + u, {0, 1}, color, QuadMode::Disc)}});
  }
}

void AddLine(const View& view, const LineRenderer& line, std::vector<PendingQuad>& out) {
  const int n = line.PositionCount();
  if (n < 2) return;
  std::vector<Vec3> points;
  points.reserve(static_cast<size_t>(n));
  for (const Vec3& p : line.positions) points.push_back(line.useWorldSpace ? p : line.GetTransform().TransformPoint(p));
  // Widths and colours run from start to end by the distance travelled along the line.
  std::vector<float> at(points.size(), 0.0f);
  // Points at x = 0, 1 and 4 give distances 0, 1 and 4, so t is 0, 0.25 and 1; a width going from
  // 1 to 3 is then 1, 1.5 and 3 at the points, and neighbouring strips meet at equal widths.
  for (size_t i = 1; i < points.size(); ++i) at[i] = at[i - 1] + Vec3::Distance(points[i - 1], points[i]);
  // When all points coincide the total is 0; dividing by 1 keeps t at 0, and AddStrip drops the
  // strips without length.
  const float total = at.back() > 0 ? at.back() : 1.0f;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const float t0 = at[i] / total, t1 = at[i + 1] / total;
    AddStrip(view, points[i], points[i + 1], math::LerpUnclamped(line.startWidth, line.endWidth, t0),
             math::LerpUnclamped(line.startWidth, line.endWidth, t1), Color::Lerp(line.startColor, line.endColor, t0),
             Color::Lerp(line.startColor, line.endColor, t1), out);
  }
}

/// An image on a world-space canvas (a health bar over a robot): its rectangle in the world,
/// a Filled image cut to its fill for the horizontal and vertical methods (the radial ones
/// draw whole), in its colour.
void AddWorldImage(const View& view, const ui::Image& image, std::vector<PendingQuad>& out) {
  const auto* rect = image.GetObject().GetComponent<ui::RectTransform>();
  const ui::Canvas* canvas = image.GetObject().GetComponentInParent<ui::Canvas>();
  if (!rect || !canvas || !canvas->Enabled() || canvas->IsOverlay()) return;
  ui::Rect r = rect->LocalRect();
  if (image.Type() == ui::ImageType::Filled) {
    const float f = std::clamp(image.FillAmount(), 0.0f, 1.0f);
    // Filling from the end moves the start by the part cut off: x 0, width 10 and a fill of 0.3
    // give x 7 and width 3. The move has to come before the width shrinks, since it uses the full
    // width.
    const bool fromEnd = image.FillOrigin() == 1;
    if (image.GetFillMethod() == ui::FillMethod::Horizontal) {
      if (fromEnd) r.x += r.width * (1 - f);
      r.width *= f;
    } else if (image.GetFillMethod() == ui::FillMethod::Vertical) {
      if (fromEnd) r.y += r.height * (1 - f);
      r.height *= f;
    }
  }
  // A fill of 0 ends here, as the cut leaves an empty rectangle.
  if (r.width <= 0 || r.height <= 0 || !std::isfinite(r.width) || !std::isfinite(r.height)) return;
  const Transform& t = image.GetTransform();
  const Vec3 a = t.TransformPoint({r.x, r.y, 0}), b = t.TransformPoint({r.x + r.width, r.y, 0});
  const Vec3 c = t.TransformPoint({r.x + r.width, r.y + r.height, 0}), d = t.TransformPoint({r.x, r.y + r.height, 0});
  if (!Finite(a) || !Finite(c)) return;
  Color color = image.DrawColor();
  // The sprite's rectangle of its texture, as the overlay draws it (a world picture is always
  // drawn simple: stretched over its rectangle).
  QuadTexture texture;
  Vec2 uv0{0, 0}, uv1{1, 1};
  // The colour is handed to SpriteSource as well, so the test for invisible alpha waits until
  // after it.
  if (const Sprite* sprite = image.GetSprite().get()) UiGeometry::SpriteSource(*sprite, color, texture, uv0, uv1);
  if (color.a <= 0) return;
  out.push_back({view.Depth((a + c) * 0.5f),
                 {V(a, {uv0.x, uv0.y}, color, QuadMode::Textured), V(b, {uv1.x, uv0.y}, color, QuadMode::Textured),
                  V(c, {uv1.x, uv1.y}, color, QuadMode::Textured), V(d, {uv0.x, uv1.y}, color, QuadMode::Textured)},
                 std::move(texture)});
}

}  // namespace

WorldFrame SceneCollector::Collect(Engine& engine) {
  WorldFrame frame;
  // Serves when the engine has no RenderSettings; it must live as long as the pointer below, which
  // may point to it.
  const RenderSettings defaults;
  const RenderSettings* settings = engine.FindService<RenderSettings>();
  if (!settings) settings = &defaults;
  frame.clearColor = settings->SkyColor();
  frame.ambient = Scaled(settings->ambientLight, settings->ambientIntensity);
  if (settings->fog) {
    // The frame keeps 0 for no fog, so the setting's modes move up by one; a value outside the
    // three modes becomes linear.
    frame.fogMode = 1 + static_cast<int>(settings->fogMode);
    if (frame.fogMode < 1 || frame.fogMode > 3) frame.fogMode = 1;
    frame.fogColor = settings->fogColor;
    frame.fogStart = settings->fogStartDistance;
    frame.fogEnd = settings->fogEndDistance;
    frame.fogDensity = settings->fogDensity;
  }
  // Stays in place unless the walk finds a usable directional light.
  const Quat defaultLight = Quat::Euler(50, -30, 0);
  frame.lightDirection = defaultLight * Vec3::Forward();

  Camera* camera = Camera::Main(engine);
  if (!camera) return frame;
  const Transform& ct = camera->GetTransform();
  View view{ct.Position(), ct.Forward(), ct.Right(), ct.Up(), camera->orthographic};
  // A position or rotation that is not finite would spread into the matrix and every depth, so the
  // frame goes out with hasCamera false and keeps the sky colour.
  if (!Finite(view.position) || !Finite(ct.Rotation())) return frame;
  if (!camera->clearToSky) frame.clearColor = camera->backgroundColor;

  const float aspect = camera->Aspect();
  float nearZ = camera->nearClipPlane, farZ = camera->farClipPlane;
  // A perspective view needs its near plane in front of the eye, so zero or less becomes 0.01. An
  // orthographic one may start at or behind the eye, so its negative values are kept.
  if (!std::isfinite(nearZ) || (!camera->orthographic && nearZ <= 0)) nearZ = camera->orthographic ? 0.0f : 0.01f;
  // Planes that meet or are swapped leave no depth range to divide by: near 0.3 with far 0.3
  // becomes 0.3 to 1000.3.
  if (!std::isfinite(farZ) || farZ <= nearZ + 1e-4f) farZ = nearZ + 1000.0f;
  Mat4 projection;
  if (camera->orthographic) {
    const float h = std::isfinite(camera->orthographicSize) && camera->orthographicSize != 0 ? camera->orthographicSize : 5.0f;
    projection = Mat4::Orthographic(h, aspect, nearZ, farZ);
  } else {
    // At 0 or 180 degrees the tangent of half the angle is zero or unbounded, so the angle is held
    // strictly between them.
    const float fov = std::isfinite(camera->fieldOfView) ? std::clamp(camera->fieldOfView, 0.01f, 179.0f) : 60.0f;
    projection = Mat4::Perspective(fov, aspect, nearZ, farZ);
  }
  frame.hasCamera = true;
  frame.cameraPosition = view.position;
  frame.viewProjection = projection * Mat4::View(view.position, ct.Rotation());
  const int mask = camera->cullingMask;

  bool haveLight = false;
  std::vector<PendingQuad> quads;
  // One pass over the objects, in creation order, so equal depths keep a stable order.
  for (const auto& object : engine.Objects()) {
    if (object->DestroyQueued() || !object->ActiveInHierarchy()) continue;
    // One bit per layer: layer 3 is drawn when the mask holds 8.
    const bool inMask = (mask & (1 << object->Layer())) != 0;
    for (const auto& component : object->Components()) {
      Component* c = component.get();
      if (!c->IsAlive() || !c->Enabled()) continue;
      if (auto* r = dynamic_cast<Renderer*>(c)) {
        if (!inMask || r->mesh == PrimitiveMesh::None) continue;
        const Transform& t = object->GetTransform();
        const Vec3 p = t.Position(), s = t.LossyScale();
        const Quat q = t.Rotation();
        // A zero on even one axis flattens the mesh and leaves its matrix without an inverse.
        if (!Finite(p) || !Finite(s) || !Finite(q) || s.x == 0 || s.y == 0 || s.z == 0) continue;
        MeshDraw d;
        d.mesh = r->mesh;
        d.model = Mat4::TRS(p, q.Normalized(), s);
        if (const std::shared_ptr<Material> m = r->SharedMaterial()) {
          d.color = m->GetColor();
          // Searching backwards from position 0 can only match at the very start, which makes this
          // a prefix test: "Unlit/Color" is unlit, "MyUnlit" is lit.
          d.lit = m->Shader().rfind("Unlit", 0) != 0;
          if (const auto& tex = m->GetMainTexture()) {
            if (HasDrawablePixels(*tex)) {
              // The draw shares ownership, so the pixels stay alive until the frame is dropped
              // even if the material changes its texture.
              d.texture = tex;
            } else {
              // Alpha is multiplied too, so a translucent flat colour can move the mesh to the
              // blended list.
              d.color = Multiply(d.color, tex->color);
            }
          }
        }
        // The list is chosen once the colour is final. Only the colour's alpha counts: a texture
        // with see-through pixels under an alpha of 1 still goes to the opaque list.
        d.depth = view.Depth(p);
        (d.color.a < 1.0f ? frame.blended : frame.opaque).push_back(std::move(d));
      } else if (auto* light = dynamic_cast<Light*>(c)) {
        // Lights are handled ahead of the layer mask test, so one on a layer the camera does not
        // draw still lights the scene; the kinds of component below need the mask.
        if (haveLight || light->type != LightType::Directional) continue;
        const Vec3 dir = light->GetTransform().Forward();
        if (!Finite(dir) || dir.SqrMagnitude() < 1e-8f) continue;
        // Set only after the direction has passed, so a light that was skipped leaves room for a
        // later one.
        haveLight = true;
        frame.lightDirection = dir.Normalized();
        frame.lightColor = Scaled(light->color, std::isfinite(light->intensity) ? light->intensity : 1.0f);
      } else if (!inMask) {
        continue;
      } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
        AddParticles(view, *ps, quads);
      } else if (auto* beam = dynamic_cast<BeamEffect*>(c)) {
        if (beam->IsFadedOut() || !std::isfinite(beam->length) || beam->length <= 0) continue;
        Color color = beam->color;
        color.a *= beam->Alpha();
        const Transform& t = beam->GetTransform();
        AddStrip(view, t.Position(), t.Position() + t.Forward() * beam->length, beam->width, beam->width, color, color, quads);
      } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
        AddLine(view, *line, quads);
      } else if (auto* image = dynamic_cast<ui::Image*>(c)) {
        AddWorldImage(view, *image, quads);
      }
    }
  }

  // A strict comparison leaves equal depths equivalent, and the stable sort then keeps them in the
  // order of the walk. Depths 4, 9 and 7 come out as 9, 7, 4.
  auto farthestFirst = [](const auto& a, const auto& b) { return a.depth > b.depth; };
  std::stable_sort(frame.blended.begin(), frame.blended.end(), farthestFirst);
  std::stable_sort(quads.begin(), quads.end(), farthestFirst);
  // Sorting by depth can separate quads of one texture, which then cost a run each; correct
  // blending takes priority over fewer draw calls.
  for (const PendingQuad& q : quads) frame.effects.AddQuad(q.v[0], q.v[1], q.v[2], q.v[3], q.texture);
  return frame;
}

}  // namespace engine
