// The window's renderer, offscreen: the sky, meshes where the camera says they are, the
// visibility rules, light and fog, blending, effects, the interface on top, screenshots and
// repeatable pixels.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "engine/render/BeamEffect.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/window/WindowTestScene.h"

namespace {

using namespace windowtest;
using engine::PrimitiveMesh;

// These channels fall on whole bytes (51, 102 and 204), so comparing the sky with a read-back
// pixel loses nothing to rounding.
const Color kSky{0.2f, 0.4f, 0.8f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TEST_F(WindowScene, DrawsTheSkyAMeshAPanelAndALabel) {
  AddMesh("Cube", PrimitiveMesh::Cube, {0, 0, 5}, kRed);
  const Color panel{0.9f, 0.8f, 0.1f, 1};
  AddPanel("Panel", 20, 40, 200, 80, panel);
  // A black backing made before the label lies under the text, so that bright pixels in the box
  // can only come from the glyphs.
  AddPanel("Label Back", 300, 40, 220, 80, Color::Black());
  auto* label = AddElement("Label", 300, 40, 220, 80)->AddComponent<engine::ui::Text>();
  label->SetText("Bolts 42");
  label->SetFontSize(40);
  label->SetColor(Color::White());
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);

  const PixelImage image = Frame();
  ASSERT_EQ(image.Width(), 540);
  ASSERT_EQ(image.Height(), 960);
  // Rows count from the bottom, so y = 950 is close to the top edge, well away from the cube and
  // the panels.
  EXPECT_TRUE(Near(image.At(270, 950), kSky));
  EXPECT_TRUE(Near(PixelAt(image, {0, 0, 5}), kRed));
  // The panel's middle: 20 + 200 / 2 = 120 across and 40 + 80 / 2 = 80 up.
  EXPECT_TRUE(Near(image.At(120, 80), panel));
  // Counts the bright pixels in the label's 220 x 80 box. Red alone is enough for white on black.
  // The upper limit of 8800, half the box, catches glyphs drawn as solid blocks.
  int ink = 0;
  for (int y = 40; y < 120; ++y) {
    for (int x = 300; x < 520; ++x) ink += image.At(x, y).r > 128 ? 1 : 0;
  }
  EXPECT_GT(ink, 200) << "the label left no bright pixels on its black panel";
  EXPECT_LT(ink, 220 * 80 / 2) << "the label covers its panel instead of drawing glyphs";
}

struct ProjectionCase {
  const char* label;
  bool orthographic;
};
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.label; }

// WindowScene is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class WindowProjection : public WindowScene, public ::testing::WithParamInterface<ProjectionCase> {};

// A mirrored or stretched projection would still hit the centre; off-centre points catch it.
TEST_P(WindowProjection, MeshesAppearWhereTheCameraProjectsThem) {
  camera->orthographic = GetParam().orthographic;
  camera->orthographicSize = 6;
  camera->GetTransform().SetPosition({0.5f, 1, -2});
  camera->GetTransform().SetEulerAngles({8, -5, 0});
  const Vec3 at{2.5f, 3, 12};
  AddMesh("Off Centre", PrimitiveMesh::Sphere, at, kGreen);
  const PixelImage image = Frame();
  const Vec3 s = camera->WorldToScreenPoint(at);
  // The middle is (270, 480). These limits keep the sphere at least 20 pixels off it on both axes,
  // so its mirror images fall on other pixels.
  ASSERT_GT(s.x, 290);  // right of the middle, above it: a mirror image would land elsewhere
  ASSERT_GT(s.y, 500);
  EXPECT_TRUE(Near(image.At(static_cast<int>(s.x), static_cast<int>(s.y)), kGreen));
  // Mirrors the sample point across, then in the next check up and down. A sphere at x = 390, for
  // example, would appear at 540 - 390 = 150 if the picture were flipped.
  EXPECT_TRUE(Near(image.At(540 - static_cast<int>(s.x), static_cast<int>(s.y)), kSky));
  EXPECT_TRUE(Near(image.At(static_cast<int>(s.x), 960 - static_cast<int>(s.y)), kSky));
}

INSTANTIATE_TEST_SUITE_P(BothProjections, WindowProjection,
                         ::testing::Values(ProjectionCase{"Perspective", false}, ProjectionCase{"Orthographic", true}),
                         [](const auto& p) { return std::string(p.param.label); });

// The hide step is a plain function pointer, so the lambdas below must not capture anything and
// get the renderer and camera as arguments.
struct HiddenCase {
  const char* label;
  void (*hide)(engine::MeshRenderer&, engine::Camera&);
};
void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.label; }

class WindowHidden : public WindowScene, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(WindowHidden, LeavesTheSkyWhereTheMeshWouldBe) {
  engine::MeshRenderer* r = AddMesh("Cube", PrimitiveMesh::Cube, {0, 0, 5}, kRed);
  GetParam().hide(*r, *camera);
  // The pixel is found from the fixed point (0, 0, 5), not from the mesh, so it stays the same
  // when a case moves or shrinks the cube.
  EXPECT_TRUE(Near(PixelAt(Frame(), {0, 0, 5}), kSky));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WindowHidden,
    ::testing::Values(HiddenCase{"DisabledRenderer", [](engine::MeshRenderer& r, engine::Camera&) { r.SetEnabled(false); }},
                      HiddenCase{"InactiveObject", [](engine::MeshRenderer& r, engine::Camera&) { r.GetObject().SetActive(false); }},
                      HiddenCase{"LayerNotInCullingMask",
                                 [](engine::MeshRenderer& r, engine::Camera& c) {
                                   // Bit 5 stands for layer 5. Inverting 1 << 5 = 32 clears that
                                   // bit alone, so the camera still accepts the other layers.
                                   r.GetObject().SetLayer(5);
                                   c.cullingMask = ~(1 << 5);
                                 }},
                      HiddenCase{"NoMesh", [](engine::MeshRenderer& r, engine::Camera&) { r.mesh = PrimitiveMesh::None; }},
                      HiddenCase{"ScaledToNothing",
                                 [](engine::MeshRenderer& r, engine::Camera&) { r.GetTransform().SetLocalScale({0, 0, 0}); }},
                      HiddenCase{"BehindTheCamera",
                                 [](engine::MeshRenderer& r, engine::Camera&) { r.GetTransform().SetPosition({0, 0, -5}); }}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(WindowScene, WithoutAMainCameraOnlyTheSkyIsDrawn) {
  // The camera stays active and enabled; only the tag by which the main camera is found goes away.
  camera->GetObject().SetTag("Untagged");
  AddMesh("Cube", PrimitiveMesh::Cube, {0, 0, 5}, kRed);
  const PixelImage image = Frame();
  // The middle of the screen, where the cube would show if some camera were still drawing it.
  EXPECT_TRUE(Near(image.At(270, 480), kSky));
}

TEST_F(WindowScene, ACameraThatDoesNotClearToTheSkyUsesItsBackground) {
  camera->clearToSky = false;
  camera->backgroundColor = Color(0.1f, 0.6f, 0.3f, 1);
  EXPECT_TRUE(Near(Frame().At(270, 900), camera->backgroundColor));
}

TEST_F(WindowScene, TheSideFacingTheLightIsBrighter) {
  Object* sun = engine.CreateObject("Sun");
  sun->AddComponent<engine::Light>();
  sun->GetTransform().SetEulerAngles({0, 90, 0});  // shines toward +x: lights the −x side
  // The unit sphere scaled by 2 has radius 1. The sample points below lie 0.6 to either side and
  // 0.5 in front of its centre, within that radius since 0.36 + 0.25 = 0.61, so their pixels fall
  // on the ball.
  AddMesh("Ball", PrimitiveMesh::Sphere, {0, 0, 3}, Color::White(), /*unlit=*/false)->GetTransform().SetLocalScale({2, 2, 2});
  const PixelImage image = Frame();
  const Rgba8 lit = PixelAt(image, {-0.6f, 0, 2.5f});
  const Rgba8 shaded = PixelAt(image, {0.6f, 0, 2.5f});
  EXPECT_GT(lit.r, shaded.r + 80);
  // The dark side keeps the ambient light, not black.
  const Color ambient = engine.Service<engine::RenderSettings>().ambientLight;
  // The ball is white, so where the sun does not reach, its colour is the ambient light itself.
  EXPECT_NEAR(shaded.r, Byte(ambient.r), 3);
}

TEST_F(WindowScene, FogHidesFarMeshesInItsColour) {
  auto& rs = engine.Service<engine::RenderSettings>();
  AddMesh("Far", PrimitiveMesh::Cube, {0, 0, 50}, kRed)->GetTransform().SetLocalScale({10, 10, 10});
  // The first frame is the control: it proves that the cube is visible without fog. Scaled by 10
  // about z = 50, its front face lies at 45, which is the depth sampled.
  EXPECT_TRUE(Near(PixelAt(Frame(), {0, 0, 45}), kRed));
  rs.fog = true;
  rs.fogColor = Color(0.5f, 0.5f, 0.5f, 1);
  rs.fogMode = engine::FogMode::Linear;
  rs.fogStartDistance = 0;
  rs.fogEndDistance = 40;  // everything beyond is all fog
  // The face at 45 is past the end distance of 40, so linear fog has reached full strength and
  // nothing of the red may remain.
  EXPECT_TRUE(Near(PixelAt(Frame(), {0, 0, 45}), rs.fogColor));
}

TEST_F(WindowScene, ATranslucentMeshBlendsOverWhatIsBehindIt) {
  AddMesh("Back", PrimitiveMesh::Cube, {0, 0, 8}, Color::Blue())->GetTransform().SetLocalScale({4, 4, 1});
  // The quad's front looks toward -z, which is toward the camera, and it stands before the blue
  // cube at z = 8.
  AddMesh("Glass", PrimitiveMesh::Quad, {0, 0, 4}, Color(1, 0, 0, 0.5f));
  const Rgba8 p = PixelAt(Frame(), {0, 0, 4});
  // Half of the glass over half of the blue behind gives 0.5 * 255, about 128, in both channels.
  // Glass drawn before the cube, or without blending, would miss one of the two values.
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_NEAR(p.b, 128, 3);
}

TEST_F(WindowScene, ParticlesAndBeamsAreDrawn) {
  Object* fx = engine.CreateObject("Sparks");
  fx->GetTransform().SetPosition({0, 1, 5});
  auto* ps = fx->AddComponent<engine::ParticleSystem>();
  // Stopping and clearing leaves the particle made by Emit(1) as the only one, so the pixels do
  // not depend on emission timing.
  ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  // With no speed and no spawn radius the particle stays at the object's position, where the test
  // samples it.
  ps->startSpeed = 0;
  ps->shapeRadius = 0;
  // A size of 1 gives a disc of radius 0.5. The corner sample is offset by 0.47 on both axes,
  // inside the square but about 0.66 from the centre, so outside the disc.
  ps->startSize = 1;
  ps->startColor = kGreen;
  ps->Emit(1);
  Object* beamObject = engine.CreateObject("Beam");
  beamObject->GetTransform().SetPosition({-3, -1, 5});
  beamObject->GetTransform().SetEulerAngles({0, 90, 0});  // along +x
  auto* beam = beamObject->AddComponent<engine::BeamEffect>();
  // Starting at x = -3 and 6 long, the beam is centred on x = 0. Its width of 0.4 covers y from
  // -1.2 to -0.8, so the sample at -1.5 is clear of it.
  beam->length = 6;
  beam->width = 0.4f;
  beam->color = kRed;

  const PixelImage image = Frame();
  EXPECT_TRUE(Near(PixelAt(image, {0, 1, 5}), kGreen));
  // A disc, not a square: the quad's corner shows the sky.
  EXPECT_TRUE(Near(PixelAt(image, {0.47f, 1.47f, 5}), kSky));
  EXPECT_TRUE(Near(PixelAt(image, {0, -1, 5}), kRed));
  EXPECT_TRUE(Near(PixelAt(image, {0, -1.5f, 5}), kSky));
}

TEST_F(WindowScene, FilledImagesShowOnlyTheirFill) {
  engine::ui::Image* bar = AddPanel("Bar", 100, 100, 200, 50, kRed);
  bar->SetType(engine::ui::ImageType::Filled);
  bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
  // The bar spans x from 100 to 300, so half a fill ends at 200. The samples at 150 and 250 lie on
  // either side of that edge.
  bar->SetFillAmount(0.5f);
  engine::ui::Image* dial = AddPanel("Dial", 100, 300, 200, 200, kGreen);
  dial->SetType(engine::ui::ImageType::Filled);
  dial->SetFillMethod(engine::ui::FillMethod::Radial360);
  dial->SetFillAmount(0.25f);  // clockwise from the bottom: the bottom-left quarter

  const PixelImage image = Frame();
  EXPECT_TRUE(Near(image.At(150, 125), kRed));
  EXPECT_TRUE(Near(image.At(250, 125), kSky));
  // The dial's centre is (200, 400). This sample is in the bottom-left quarter, and the next two
  // are in the bottom-right and top-left ones, which must stay empty.
  EXPECT_TRUE(Near(image.At(150, 350), kGreen));
  EXPECT_TRUE(Near(image.At(250, 350), kSky));
  EXPECT_TRUE(Near(image.At(150, 450), kSky));
}

// A 32-pixel frame: red 8-pixel corners, green edges, a blue middle. Stretched as a simple
// image the corners grow with the rectangle; sliced, they keep their 8 pixels.
std::shared_ptr<engine::Sprite> FramedSprite() {
  auto texture = std::make_shared<engine::Texture>();
  std::vector<uint8_t> rgba(32 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Both flags set is a corner, exactly one is an edge, and neither is the middle. The three
      // colour channels below follow these cases, so a pixel has one of them at full and the
      // others at 0.
      const bool edgeX = x < 8 || x >= 24, edgeY = y < 8 || y >= 24;
      uint8_t* p = &rgba[(static_cast<size_t>(y) * 32 + x) * 4];
      p[0] = edgeX && edgeY ? 255 : 0;
      p[1] = edgeX != edgeY ? 255 : 0;
      p[2] = !edgeX && !edgeY ? 255 : 0;
      p[3] = 255;
    }
  }
  // The helper returns a value, so it uses EXPECT here: ASSERT contains a bare return and compiles
  // only in void functions.
  EXPECT_TRUE(texture->SetPixels(32, 32, std::move(rgba)));
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  // The rectangle takes in the whole texture, and the border of 8 on the four sides matches the
  // painted frame.
  sprite->rectSize = {32, 32};
  sprite->border = {8, 8, 8, 8};
  return sprite;
}

TEST_F(WindowScene, ASlicedPanelKeepsItsCornersWhileTheMiddleStretches) {
  const Color kBlue{0, 0, 1, 1};
  auto sprite = FramedSprite();
  // The panel covers x 40 to 440 and y 100 to 260. The corner samples lie 3 or 4 pixels inside
  // those edges, well within the 8-pixel corners.
  engine::ui::Image* sliced = AddPanel("Sliced", 40, 100, 400, 160, Color::White());
  sliced->SetSprite(sprite);
  sliced->SetType(engine::ui::ImageType::Sliced);
  // As a simple image the 8 of 32 corner pixels grow to 400 / 4 = 100 across and 160 / 4 = 40 up,
  // so (60, 403) is still red here. The same offset in the sliced panel is already green.
  engine::ui::Image* simple = AddPanel("Simple", 40, 400, 400, 160, Color::White());
  simple->SetSprite(sprite);

  const PixelImage image = Frame();
  // Sliced: every corner is red for its 8 pixels and no further.
  for (auto [x, y] : {std::pair{43, 103}, std::pair{436, 103}, std::pair{43, 256}, std::pair{436, 256}}) {
    EXPECT_TRUE(Near(image.At(x, y), kRed)) << "corner pixel " << x << ", " << y;
  }
  EXPECT_TRUE(Near(image.At(60, 103), kGreen)) << "the bottom edge starts 8 pixels in";
  EXPECT_TRUE(Near(image.At(43, 130), kGreen)) << "the left edge starts 8 pixels up";
  EXPECT_TRUE(Near(image.At(240, 180), kBlue)) << "the middle stretches";
  EXPECT_TRUE(Near(image.At(240, 103), kGreen));
  // The same picture as a simple image: its corners stretch with it (a quarter of 400 wide).
  EXPECT_TRUE(Near(image.At(60, 403), kRed));
  // A rectangle smaller than both borders: they shrink together and meet in the middle.
  sliced->GetRectTransform()->SetSizeDelta({10, 10});
  // Two borders of 8 need 16 pixels, but the panel is now 10 wide, so they shrink to 5 each. The
  // samples at (42, 102) and (48, 108) hit opposite corners; overlapping or unshrunk borders would
  // spoil the picture.
  const PixelImage small = Frame();
  EXPECT_TRUE(Near(small.At(42, 102), kRed));
  EXPECT_TRUE(Near(small.At(48, 108), kRed));
}

TEST_F(WindowScene, CanvasGroupsFadeTheirElementsAndSortingOrderStacksCanvases) {
  // The group fills the screen from its bottom-left corner, so the coordinates of its child are
  // still screen pixels.
  Object* group = AddElement("Group", 0, 0, 540, 960);
  group->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);
  AddPanel("Faded", 50, 50, 100, 100, Color::White(), group);

  Object* top = engine.CreateObject("Top Canvas");
  top->AddComponent<engine::ui::RectTransform>();
  top->AddComponent<engine::ui::Canvas>()->SetSortingOrder(10);
  AddPanel("Over", 300, 300, 100, 100, kGreen, top);
  // Same place and size as the green panel. If creation order decided across canvases, this red
  // one would end up on top.
  AddPanel("Under", 300, 300, 100, 100, kRed);  // made later, but on the lower canvas

  const PixelImage image = Frame();
  // The panel's own colour is opaque, so the half-and-half mix can only come from the group's
  // alpha. Red, for example, goes from 0.2 to 0.6.
  EXPECT_TRUE(Near(image.At(100, 100), Color::Lerp(kSky, Color::White(), 0.5f)));
  EXPECT_TRUE(Near(image.At(350, 350), kGreen));
}

TEST_F(WindowScene, TheScreenIsTheViewAndTheScreenshotIsAPngOfIt) {
  EXPECT_EQ(engine.Service<engine::Screen>().Width(), 540);
  EXPECT_EQ(engine.Service<engine::Screen>().Height(), 960);
  EXPECT_EQ(window->View(), (engine::PixelRect{0, 0, 540, 960}));
  AddPanel("Bottom Strip", 0, 0, 540, 10, kRed);  // tells a flipped file from a right one
  const PixelImage frame = Frame();

  // The process id keeps test programs that run at the same time from overwriting each other's
  // file.
  const auto path = std::filesystem::temp_directory_path() / ("boltyard-shot-" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(window->SaveScreenshot(path.string()));
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The signature takes 8 bytes and the first chunk 25 (length 4, name 4, data 13, checksum 4).
  // The fixed offsets read below all lie within these 33.
  ASSERT_GT(bytes.size(), 33u);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  // PNG stores numbers with the highest byte first. After the signature, length and name, the
  // width starts at byte 16 and the height at 20; 540 is stored as 0, 0, 2, 28.
  auto be32 = [&](size_t at) { return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]; };
  EXPECT_EQ(be32(16), 540);
  EXPECT_EQ(be32(20), 960);

  const PixelImage back = PixelImage::ReadPng(path.string());
  // Comparing with the frame taken before shows that saving does not change the picture. The two
  // pixel checks after it also catch a flip that the writer and the reader would share and so
  // cancel out.
  EXPECT_TRUE(back == frame) << "the file's pixels differ from the frame's";
  EXPECT_TRUE(Near(back.At(270, 2), kRed));
  EXPECT_TRUE(Near(back.At(270, 957), kSky));
  std::filesystem::remove(path);
}

// Builds the same busy scene in any engine.
void BuildBusyScene(engine::Engine& e) {
  Object* cam = e.CreateObject("Main Camera");
  // The tag is what makes this the main camera. Without it only the sky would be drawn, and the
  // comparison would prove little.
  cam->SetTag(engine::Camera::kMainCameraTag);
  cam->AddComponent<engine::Camera>();
  cam->GetTransform().SetPosition({0, 2, -6});
  cam->GetTransform().SetEulerAngles({10, 0, 0});
  e.CreateObject("Sun")->AddComponent<engine::Light>()->GetTransform().SetEulerAngles({50, -30, 0});
  const engine::PrimitiveMesh shapes[] = {PrimitiveMesh::Cube, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder};
  for (int i = 0; i < 4; ++i) {
    Object* o = e.CreateObject("Shape");
    // The shapes stand in a row at x = -3, -1, 1 and 3. Their different tilts and colours exercise
    // lighting on both flat and curved faces.
    o->GetTransform().SetPosition({-3.0f + 2.0f * static_cast<float>(i), 0, 4});
    o->GetTransform().SetEulerAngles({15.0f * static_cast<float>(i), 30, 0});
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = shapes[i];
    r->SetSharedMaterial(std::make_shared<engine::Material>("M", Color(0.2f * static_cast<float>(i + 1), 0.5f, 0.3f, 1)));
  }
  Object* floor = e.CreateObject("Floor");
  floor->GetTransform().SetPosition({0, -1, 5});
  floor->AddComponent<engine::MeshRenderer>()->mesh = PrimitiveMesh::Plane;
  auto& rs = e.Service<engine::RenderSettings>();
  rs.fog = true;
  // Exponential fog tints pixels by distance, so small depth differences between two runs would
  // show in the colours.
  rs.fogMode = engine::FogMode::Exponential;
  rs.fogDensity = 0.05f;
}

TEST(WindowDeterminism, TwoWindowsDrawingTheSameSceneGiveTheSamePixels) {
  engine::Engine a, b;
  engine::WindowSettings s;
  s.offscreen = true;
  s.drawEveryFrame = false;
  // Capturing has to start before Open, because the reason for a failure is looked up in the log
  // just below.
  a.Log().SetCapture(true);
  if (!a.Service<engine::Window>().Open(s)) {
    // Only a video system that cannot start skips the test. Any other reason for a failed open
    // counts as a failure.
    if (a.Log().Contains("the video system does not start")) GTEST_SKIP() << "SDL's offscreen video driver cannot start on this machine";
    FAIL() << "the offscreen window does not open";
  }
  ASSERT_TRUE(b.Service<engine::Window>().Open(s)) << "a second engine's window does not open beside the first";
  BuildBusyScene(a);
  BuildBusyScene(b);
  // Both engines take the same number of steps, so state that changes with the frames is at the
  // same point when the pictures are taken.
  a.StepFrames(3);
  b.StepFrames(3);
  const PixelImage first = a.Service<engine::Window>().Capture();
  const PixelImage second = b.Service<engine::Window>().Capture();
  // Two empty images would compare as equal, so the comparison means something only once the first
  // is known to hold pixels.
  ASSERT_FALSE(first.Empty());
  EXPECT_TRUE(first == second);
  EXPECT_TRUE(first == a.Service<engine::Window>().Capture()) << "drawing the same frame again changed it";
}

TEST(WindowClosed, DrawsNothingAndSaysSoWhenAskedForAScreenshot) {
  engine::Engine e;  // headless, as engines are unless told otherwise
  e.Log().SetCapture(true);
  engine::Window& w = e.Service<engine::Window>();
  EXPECT_FALSE(w.Open()) << "a headless engine opened a window on the display";
  // Stepping with the window closed must neither open it nor fail; the checks after it confirm
  // that the state is unchanged.
  e.StepFrames(2);  // a window that was never opened takes no part in the frame
  EXPECT_FALSE(w.IsOpen());
  EXPECT_TRUE(w.Capture().Empty());
  const auto path = std::filesystem::temp_directory_path() / "boltyard-never-written.png";
  EXPECT_FALSE(w.SaveScreenshot(path.string()));
  // The return value alone does not show that nothing was left behind, so the path is checked on
  // disk as well.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(e.Log().Contains("no window", engine::LogLevel::Error));
}

}  // namespace

namespace {

using namespace windowtest;

// A bar over a robot: a world-space canvas with a dark back and a half fill, drawn where its
// rectangle is in the world; the fill's cut-off half shows the back.
TEST_F(WindowScene, AWorldSpaceCanvasDrawsItsImagesInTheWorldWithTheirFill) {
  const Color back{0.1f, 0.1f, 0.1f, 1};
  const Color fill{0.2f, 0.9f, 0.2f, 1};
  Object* bar = engine.CreateObject("Bar");
  // The size is in world units here: 2 x 1 about (0, 0, 5) covers x from -1 to 1 and y from -0.5
  // to 0.5.
  bar->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({2, 1});
  bar->AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  bar->GetTransform().SetPosition({0, 0, 5});  // after the mode: an overlay canvas places itself
  // Anchors at the parent's opposite corners with no extra size make the element exactly as large
  // as the bar, so back and fill share one rectangle.
  auto stretch = [&](const char* name, Color c) {
    Object* o = engine.CreateObject(name, &bar->GetTransform());
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    auto* image = o->AddComponent<engine::ui::Image>();
    image->SetColor(c);
    return image;
  };
  // The back is made first so that the fill is drawn over it. The two lie in the same plane, so
  // depth cannot decide between them.
  stretch("Back", back);
  auto* f = stretch("Fill", fill);
  f->SetType(engine::ui::ImageType::Filled);
  f->SetFillMethod(engine::ui::FillMethod::Horizontal);
  // Half a fill from the left covers x from -1 to 0. The samples at -0.5 and 0.5 are the middles
  // of the filled and the open half.
  f->SetFillAmount(0.5f);
  const PixelImage image = Frame();
  EXPECT_TRUE(Near(PixelAt(image, {-0.5f, 0, 5}), fill));
  EXPECT_TRUE(Near(PixelAt(image, {0.5f, 0, 5}), back));
  // 0.8 is above the bar's top edge at 0.5, so the sky must show there.
  EXPECT_TRUE(Near(PixelAt(image, {0, 0.8f, 5}), Color(0.2f, 0.4f, 0.8f, 1))) << "nothing outside the bar";
}

// A hint over a robot: a world-space picture shows its sprite stretched over its rectangle
// (the framed sprite's red corners and blue middle), not a flat square of its colour.
TEST_F(WindowScene, AWorldSpaceImageDrawsItsSprite) {
  Object* hint = engine.CreateObject("Hint");
  hint->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({2, 2});
  hint->AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  hint->GetTransform().SetPosition({0, 0, 5});
  // The picture sits on the canvas object itself and not on a child, so this also covers a canvas
  // that draws its own image.
  hint->AddComponent<engine::ui::Image>()->SetSprite(FramedSprite());
  const PixelImage image = Frame();
  EXPECT_TRUE(Near(PixelAt(image, {0, 0, 5}), Color(0, 0, 1, 1))) << "the middle";
  // The sprite's border is 8 of 32 pixels, a quarter of 2 units, so the corners are 0.5 wide and
  // reach from 1 to 0.5 on each axis. The offset of 0.85 lies inside them, while x = 0 is between
  // two corners.
  EXPECT_TRUE(Near(PixelAt(image, {-0.85f, 0.85f, 5}), Color(1, 0, 0, 1))) << "a corner";
  EXPECT_TRUE(Near(PixelAt(image, {0, 0.85f, 5}), Color(0, 1, 0, 1))) << "an edge";
}

}  // namespace
