// What graphics hand the drawing side: inherited alpha, fill settings, text, layers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace uitest;
using engine::Color;
using engine::FieldVisitor;

// Writes one float field by name, the way a designer file would.
class SetFloat final : public FieldVisitor {
 public:
  SetFloat(const char* name, float value) : name_(name), value_(value) {}
  // Changes the field in place through the reference. A name that matches nothing leaves every
  // field as it was.
  void Field(const char* name, float& v) override {
    // Turned into a string to compare the characters. Comparing two char pointers would only
    // compare addresses.
    if (std::string(name) == name_) v = value_;
  }
  void Field(const char*, int&) override {}
  void Field(const char*, int64_t&) override {}
  void Field(const char*, double&) override {}
  void Field(const char*, bool&) override {}
  void Field(const char*, std::string&) override {}
  void Field(const char*, engine::Vec2&) override {}
  void Field(const char*, engine::Vec3&) override {}
  void Field(const char*, engine::Quat&) override {}
  void Field(const char*, Color&) override {}
  void Field(const char*, engine::Ref<Object>&) override {}
  void ComponentRef(const char*, const engine::ComponentRefSlot&) override {}
  void AssetRef(const char*, const engine::AssetRefSlot&) override {}
  void List(const char*, const engine::ListSlot&) override {}
  void Record(const char*, const engine::RecordSlot&) override {}
  using FieldVisitor::Field;

 private:
  std::string name_;
  float value_;
};

TEST(UiGraphicState, FillAmountIsHeldWithinZeroAndOne) {
  // NaN fails every ordered comparison, so a clamp made of plain less-than and greater-than tests
  // could let it through. Here it must become 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float in, out;
  } cases[] = {{-0.5f, 0}, {0, 0}, {0.37f, 0.37f}, {1, 1}, {1.8f, 1}, {nan, 0}, {std::numeric_limits<float>::infinity(), 1}};
  for (auto c : cases) {
    Image byCode;
    // The same inputs go through two routes, the setter and the loaded field, because loading
    // writes the field without calling the setter.
    byCode.SetFillAmount(c.in);
    EXPECT_FLOAT_EQ(byCode.FillAmount(), c.out) << "set " << c.in;
    Image fromFile;
    SetFloat load("fillAmount", c.in);
    fromFile.Fields(load);
    // This also catches a NaN that got through, since NaN is not equal to anything.
    EXPECT_FLOAT_EQ(fromFile.FillAmount(), c.out) << "loaded " << c.in;
  }
}

TEST(UiGraphicState, CanvasGroupsMultiplyAlphaAndAndInteractable) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  Object* outer = MakeRect(e, "Outer", canvas);
  Object* inner = MakeRect(e, "Inner", outer);
  Button* button = MakeButton(e, "Button", inner);
  Image* image = button->GetObject().GetComponent<Image>();
  // 0.8 is the image's own alpha, and two groups of 0.5 bring the drawn alpha to 0.8 × 0.5 × 0.5 =
  // 0.2.
  image->SetColor({1, 0, 0, 0.8f});

  auto* g1 = outer->AddComponent<CanvasGroup>();
  auto* g2 = inner->AddComponent<CanvasGroup>();
  g1->SetAlpha(0.5f);
  g2->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.2f);
  EXPECT_EQ(image->GetColor().a, 0.8f) << "the image's own colour is untouched";
  auto items = e.Service<UiEventSystem>().BuildDrawList();
  // Groups and plain rects draw nothing themselves, so the image on the button is the only item.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
  // Groups scale alpha only. Red stays at 1 and is not darkened along with it.
  EXPECT_FLOAT_EQ(items[0].color.r, 1.0f);

  g1->SetEnabled(false);
  // With the outer group off, one factor of 0.5 drops out: 0.8 × 0.5 = 0.4.
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.4f) << "a disabled group counts as absent";
  g1->SetEnabled(true);
  // 7 is out of range and is held at 1, so a group can fade its content but never brighten it.
  g1->SetAlpha(7);
  EXPECT_FLOAT_EQ(g1->Alpha(), 1.0f);

  EXPECT_TRUE(button->IsInteractable());
  g1->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable()) << "an outer group switches the controls below it off";
  EXPECT_TRUE(button->Interactable()) << "the button's own flag is unchanged";
  // Switched back on first, so that the result below comes from the inner group alone.
  g1->SetInteractable(true);
  g2->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::InheritedInteractable(button->GetObject()));
  EXPECT_TRUE(CanvasGroup::InheritedInteractable(*outer)) << "groups reach down, never up";
}

TEST(UiGraphicState, DrawListCarriesWhatTheBackendDraws) {
  Engine e;
  // The two sorting orders are far apart so that the order itself, 10, can be told from the layer
  // number, 1.
  Object* back = MakeCanvas(e, "Back", 0);
  Object* front = MakeCanvas(e, "Front", 10);
  Image* bar = MakeImage(e, "Bar", front, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 40}});
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillOrigin(static_cast<int>(OriginHorizontal::Right));
  bar->SetFillAmount(0.25f);
  Object* labelObject = MakeRect(e, "Label", back, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {300, 80}});
  auto* label = labelObject->AddComponent<Text>();
  label->SetText("Lvl.7");
  label->SetFontSize(60);
  label->SetAlignment(TextAnchor::MiddleCenter);
  MakeRect(e, "Empty", back);  // no graphic, nothing drawn

  auto items = e.Service<UiEventSystem>().BuildDrawList();
  // The label and the bar, with the lower canvas first. The checks below depend on that order.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(items[0].text, "Lvl.7");
  // The font size is scaled to the screen like everything else: 60 × 0.5 = 30.
  EXPECT_FLOAT_EQ(items[0].fontSize, 30.0f) << "60 canvas units on a half-size screen";
  EXPECT_EQ(items[0].alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(items[0].layer, 0);
  EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Image);
  // Layers number the canvases from back to front, while sortingOrder keeps the value the canvas
  // was given.
  EXPECT_EQ(items[1].layer, 1);
  EXPECT_EQ(items[1].sortingOrder, 10);
  EXPECT_EQ(items[1].imageType, ImageType::Filled);
  EXPECT_EQ(items[1].fillMethod, FillMethod::Horizontal);
  EXPECT_EQ(items[1].fillOrigin, 1);
  EXPECT_FLOAT_EQ(items[1].fillAmount, 0.25f);
  // No sprite was assigned, so the backend has to accept a null sprite on an image item.
  EXPECT_EQ(items[1].sprite, nullptr);
  // 400 × 40 canvas units become 200 × 20 pixels. The fill amount of 0.25 does not shrink the
  // rect; it is passed on separately.
  EXPECT_NEAR(items[1].screenRect.width, 200, 1e-3f);
  EXPECT_NEAR(items[1].screenRect.height, 20, 1e-3f);
}

}  // namespace
