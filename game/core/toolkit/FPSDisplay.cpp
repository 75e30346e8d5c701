#include "game/core/toolkit/FPSDisplay.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::toolkit {

namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kExtraWidth = 1000;  // pixels beyond the screen, so long texts never wrap
constexpr engine::Color kTextColor{0, 0, 0.5f, 1};
constexpr int kOverlaySortingOrder = 32767;  // above every authored canvas

// Locale-free fixed-point text (the process locale must not turn the point into a comma).
std::string Fixed(float value, int decimals) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "?";
  return std::string(buffer, end);
}

}  // namespace

std::string FPSDisplay::LabelText(float deltaTime) {
  return Fixed(deltaTime * 1000.0f, 1) + " ms (" + Fixed(1.0f / deltaTime, 0) + " fps)";
}

int FPSDisplay::LabelHeight(int screenHeight) { return (screenHeight * 2 + 2000) / 100; }

engine::ui::Text* FPSDisplay::Label() const { return label_.Get(); }

void FPSDisplay::Start() {
  engine::Engine& e = GetEngine();
  engine::Object* canvas = e.CreateObject("FPSDisplay");
  // A root of its own, so no authored canvas places or scales it; it lives and dies with
  // this component's scene.
  canvas->SetScene(GetObject().Scene());
  if (GetTransform().Root()->GetObject().KeepAlive()) canvas->SetKeepAlive(true);
  canvas->AddComponent<engine::ui::RectTransform>();
  canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(kOverlaySortingOrder);
  engine::Object* labelObject = e.CreateObject("Label", &canvas->GetTransform());
  auto* rect = labelObject->AddComponent<engine::ui::RectTransform>();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, 0});
  auto* text = labelObject->AddComponent<engine::ui::Text>();
  text->SetAlignment(engine::ui::TextAnchor::UpperLeft);
  text->SetColor(kTextColor);
  canvas_ = canvas;
  label_ = text;
  LateUpdate();
}

void FPSDisplay::OnEnable() {
  if (canvas_) canvas_->SetActive(true);
}

void FPSDisplay::OnDisable() {
  if (canvas_) canvas_->SetActive(false);
}

void FPSDisplay::OnDestroy() {
  if (canvas_) GetEngine().Destroy(canvas_.Get());
}

void FPSDisplay::Update() { deltaTime += (Time().unscaledDeltaTime - deltaTime) * kSmoothing; }

void FPSDisplay::LateUpdate() {
  engine::ui::Text* text = label_.Get();
  if (!text) return;
  const engine::Screen& screen = GetEngine().Service<engine::Screen>();
  const int height = LabelHeight(screen.Height());
  // The canvas has no scaler, so its units are screen pixels.
  if (auto* rect = text->GetObject().GetComponent<engine::ui::RectTransform>()) {
    rect->SetSizeDelta({static_cast<float>(screen.Width() + kExtraWidth), static_cast<float>(height)});
  }
  text->SetFontSize(height);
  text->SetText(LabelText(deltaTime));
}

}  // namespace game::toolkit
