#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The first object from `from` up its parents with an active, enabled H.
template <class H>
Object* FindHandlerObject(Object* from) {
  for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
    for (Component* c : t->GetObject().GetComponents<Component>()) {
      if (c->IsActiveAndEnabled() && ComponentCast<H>(c)) return &t->GetObject();
    }
  }
  return nullptr;
}

// Calls `f` on each active, enabled H of `object`.
template <class H, class F>
void ForEachHandler(Object* object, F f) {
  if (!object) return;
  for (Component* c : object->GetComponents<Component>()) {
    // A handler earlier in the list may switch a later one off; it is then skipped.
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* h = ComponentCast<H>(c)) f(*h);
  }
}

Canvas* EnabledCanvasOn(const Object& o) {
  for (Canvas* c : o.GetComponents<Canvas>()) {
    if (c->Enabled()) return c;
  }
  return nullptr;
}

struct Layer {
  int order = 0;
  const Canvas* canvas = nullptr;
  std::vector<Graphic*> graphics;
};

bool CastsRays(const Canvas& c) {
  const auto* raycaster = c.GetObject().GetComponent<GraphicRaycaster>();
  return raycaster && raycaster->Enabled();
}

bool GroupsBlockRaycasts(const Object& o) {
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
    if (g->Enabled() && !g->BlocksRaycasts()) return false;
  }
  return true;
}

// The walk over the overlay's trees: every drawn graphic, or for hit tests only those the
// pointer can reach (raycast targets whose nearest canvas has an enabled raycaster and whose
// enclosing canvas groups all block raycasts). A group that lets the pointer through ends a
// hit-test walk there, since nothing below it can be hit.
struct Walk {
  bool targetsOnly = false;
  std::vector<Layer> layers;

  void Visit(Object& o, size_t layer, bool casts) {
    if (!o.ActiveInHierarchy()) return;
    if (targetsOnly && !GroupsBlockRaycasts(o)) return;
    if (Canvas* c = EnabledCanvasOn(o)) {
      casts = CastsRays(*c);
      if (c != layers[layer].canvas && c->IsLayer()) {
        layers.push_back({c->OwnSortingOrder(), c, {}});
        layer = layers.size() - 1;
      }
    }
    if (!targetsOnly || casts) {
      for (Graphic* g : o.GetComponents<Graphic>()) {
        if (!g->Enabled() || !g->GetRectTransform() || (targetsOnly && !g->RaycastTarget())) continue;
        layers[layer].graphics.push_back(g);
      }
    }
    for (Transform* child : o.GetTransform().Children()) Visit(child->GetObject(), layer, casts);
  }
};

}  // namespace

UiEventSystem::UiEventSystem(Engine& engine) : engine_(engine) { engine_.AddSystem(this, kSystemOrder); }

UiEventSystem::~UiEventSystem() { engine_.RemoveSystem(this); }

void UiEventSystem::NoteChange(const Component& changed) {
  if (!changed.IsAttached()) return;
  if (UiEventSystem* ui = changed.GetEngine().FindService<UiEventSystem>()) ui->NoteChange();
}

void UiEventSystem::BeginFrame() {
  LayoutPass();
  if (const Input* input = engine_.FindService<Input>()) {
    const Vec3 p = input->MousePosition();
    ProcessPointer({{p.x, p.y}, input->GetMouseButtonDown(0), input->GetMouseButton(0), input->GetMouseButtonUp(0)});
  }
}

Input::PickFunction UiEventSystem::FilterPick(Engine& engine, Input::PickFunction pick) {
  return [&engine, pick = std::move(pick)](Vec2 screen) -> Object* {
    const UiEventSystem* ui = engine.FindService<UiEventSystem>();
    if (ui && ui->IsPointerOverUi(screen)) return nullptr;
    return pick ? pick(screen) : nullptr;
  };
}

void UiEventSystem::LayoutPass() {
  for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
    if (!c->IsRootOverlay()) continue;
    c->Apply();
    auto* rt = c->GetObject().GetComponent<RectTransform>();
    if (!rt) continue;
    // A new screen size or scale factor moves every anchor of the tree.
    if (c->TakeSizeChange()) rt->MarkDirty();
    rt->LayoutChanged();
  }
}

std::vector<Graphic*> UiEventSystem::Collect(bool targetsOnly) const {
  Walk walk;
  walk.targetsOnly = targetsOnly;
  for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
    if (!c->IsRootCanvas() || !c->IsOverlay()) continue;
    // Groups above the canvas count for hit tests too.
    const Transform* above = c->GetTransform().Parent();
    if (targetsOnly && above && !CanvasGroup::InheritedBlocksRaycasts(above->GetObject())) continue;
    walk.layers.push_back({c->OwnSortingOrder(), c, {}});
    walk.Visit(c->GetObject(), walk.layers.size() - 1, false);
  }
  // Equal orders keep the order the layers were met in: root canvases by creation, nested
  // ones in hierarchy order.
  std::stable_sort(walk.layers.begin(), walk.layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  std::vector<Graphic*> out;
  for (const Layer& l : walk.layers) out.insert(out.end(), l.graphics.begin(), l.graphics.end());
  return out;
}

std::vector<Graphic*> UiEventSystem::GraphicsInDrawOrder() const { return Collect(false); }

Graphic* UiEventSystem::Raycast(Vec2 screen) const {
  const std::vector<Graphic*> targets = Collect(true);
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    if ((*it)->GetRectTransform()->ContainsScreenPoint(screen)) return *it;
  }
  return nullptr;
}

bool UiEventSystem::IsPointerOverUi() const {
  if (!hasPosition_) return false;
  const int64_t frame = engine_.GetTime().frameCount;
  if (overUiFrame_ != frame) {
    overUi_ = Raycast(event_.position) != nullptr;
    overUiFrame_ = frame;
  }
  return overUi_;
}

bool UiEventSystem::PressTaken() const { return pressWasUi_ && pressFrame_ == engine_.GetTime().frameCount; }

void UiEventSystem::ProcessPointer(const PointerSample& s) {
  const int64_t frame = engine_.GetTime().frameCount;
  event_.delta = hasPosition_ ? s.position - event_.position : Vec2{};
  event_.position = s.position;
  hasPosition_ = true;
  if (pressActive_ && !s.held && !s.pressed && !s.released) EndPress(nullptr);  // its release was lost
  // Between press and release only a drag needs the pointer; hovering, and holding a press
  // the world took (aiming an arm), are answered lazily.
  if (!s.pressed && !s.released && !(s.held && pressActive_ && dragTarget_)) {
    event_.hitObject.Reset();
    return;
  }

  Graphic* hit = Raycast(s.position);
  Object* hitObject = hit ? &hit->GetObject() : nullptr;
  event_.hitObject = hitObject;
  overUi_ = hit != nullptr;
  overUiFrame_ = frame;

  if (s.pressed) {
    // A press whose release never arrived (focus lost mid-press) ends before the new one.
    if (pressActive_) EndPress(nullptr);
    pressActive_ = true;
    pressWasUi_ = hit != nullptr;
    pressFrame_ = frame;
    event_.pressPosition = s.position;
    event_.dragging = false;
    event_.eligibleForClick = true;
    Object* down = FindHandlerObject<PointerDownHandler>(hitObject);
    Object* click = FindHandlerObject<PointerClickHandler>(hitObject);
    event_.pointerPress = down ? down : click;
    clickTarget_ = click;
    dragTarget_ = FindHandlerObject<DragHandler>(hitObject);
    ForEachHandler<PointerDownHandler>(down, [this](PointerDownHandler& h) { h.OnPointerDown(event_); });
  }

  if (pressActive_ && (s.held || s.released)) {
    if (Object* drag = dragTarget_.Get()) {
      if (!event_.dragging && (s.position - event_.pressPosition).Length() >= dragThreshold) {
        event_.dragging = true;
        ForEachHandler<DragHandler>(drag, [this](DragHandler& h) { h.OnBeginDrag(event_); });
        if (event_.pointerPress.Get() != drag) {
          // The drag takes the press over: the pressed control lets go and will not click.
          Object* pressed = event_.pointerPress.Get();
          ForEachHandler<PointerUpHandler>(pressed, [this](PointerUpHandler& h) { h.OnPointerUp(event_); });
          event_.pointerPress.Reset();
          event_.eligibleForClick = false;
        }
      }
      if (event_.dragging && (event_.delta.x != 0 || event_.delta.y != 0)) {
        ForEachHandler<DragHandler>(drag, [this](DragHandler& h) { h.OnDrag(event_); });
      }
    }
  }

  if (s.released && pressActive_) EndPress(hitObject);
}

void UiEventSystem::EndPress(Object* hitObject) {
  Object* pressed = event_.pointerPress.Get();
  ForEachHandler<PointerUpHandler>(pressed, [this](PointerUpHandler& h) { h.OnPointerUp(event_); });
  Object* clickNow = FindHandlerObject<PointerClickHandler>(hitObject);
  if (event_.eligibleForClick && clickNow && clickNow == clickTarget_.Get()) {
    ForEachHandler<PointerClickHandler>(clickNow, [this](PointerClickHandler& h) { h.OnPointerClick(event_); });
  }
  if (event_.dragging) {
    ForEachHandler<DragHandler>(dragTarget_.Get(), [this](DragHandler& h) { h.OnEndDrag(event_); });
  }
  pressActive_ = false;
  event_.pointerPress.Reset();
  event_.dragging = false;
  event_.eligibleForClick = false;
  clickTarget_.Reset();
  dragTarget_.Reset();
}

std::vector<UiDrawItem> UiEventSystem::BuildDrawList() const {
  std::vector<UiDrawItem> out;
  const Canvas* lastLayer = nullptr;
  int layerIndex = -1;
  for (Graphic* g : GraphicsInDrawOrder()) {
    UiDrawItem item;
    item.graphic = g;
    const Canvas* layer = g->GetCanvas()->LayerCanvas();
    if (layer != lastLayer) {
      lastLayer = layer;
      ++layerIndex;
    }
    item.layer = layerIndex;
    item.sortingOrder = layer->OwnSortingOrder();
    RectTransform* rt = g->GetRectTransform();
    item.corners = rt->ScreenCorners();
    item.screenRect = rt->ScreenRect();
    item.localSize = rt->LocalRect().Size();
    item.color = g->DrawColor();
    if (auto* image = dynamic_cast<const Image*>(g)) {
      item.kind = UiDrawItem::Kind::Image;
      item.sprite = image->GetSprite();
      item.imageType = image->Type();
      item.fillMethod = image->GetFillMethod();
      item.fillOrigin = image->FillOrigin();
      item.fillAmount = image->FillAmount();
      item.fillClockwise = image->FillClockwise();
      item.preserveAspect = image->PreserveAspect();
    } else if (auto* text = dynamic_cast<const Text*>(g)) {
      item.kind = UiDrawItem::Kind::Text;
      item.text = text->GetText();
      item.fontSize = text->PixelFontSize();
      item.alignment = text->Alignment();
    }
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace engine::ui
