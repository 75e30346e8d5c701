/*
 * Shows an engine's frames in an SDL window through an OpenGL 3.3 core context and feeds the
 * window's mouse, key and focus events back to that engine. Open builds the parts in order and
 * joins the engine's systems only once the renderer is ready; Close undoes this, also for an Open
 * that failed halfway. Events pass from SDL's event watch into a locked list, which BeginFrame
 * drains into Input before it refits view_. Render then draws into that view, swaps and paces,
 * while Capture draws on demand and reads the view back.
 */
#include "engine/window/Window.h"

#include <SDL.h>
// Without this, glcorearb.h declares only function pointer types, not the prototypes the direct gl
// calls need.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/window/DriverLeakScope.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/SdlKeys.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The window an event belongs to; 0 for events of the whole application.
Uint32 WindowOf(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT: return e.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e.key.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    // Kinds not listed, such as the mouse wheel or text input, also give 0, so Watch drops them;
    // SDL_QUIT gets through by its own test.
    default: return 0;
  }
}

// SDL numbers left, middle, right as 1, 2, 3, while the engine's order is left, right, middle from
// 0. ApplyEvents skips the -1 of other buttons before it can index heldButtons.
int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

// Open fills this step by step, and a failed Open hands it to Close half-built, so Close tests
// members before it releases them.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Uint32 id = 0;
  // Whether this window holds a count on SDL's video subsystem that Close must give back.
  bool videoStarted = false;
  bool watching = false;
  std::unique_ptr<GlRenderer> renderer;
  // Events are copied here as the window system posts them (from whichever thread posts
  // them), so each engine sees only its own window's events.
  std::mutex mutex;
  std::vector<SDL_Event> events;
  // The start value lies outside the 0 to 4 that Render asks for, so the first frame drawn on
  // screen sets the interval.
  int swapInterval = -100;  // the interval last asked of the driver
  bool swapIntervalWorks = true;
  // The zero time point means that no schedule is running; Pace then starts one.
  Clock::time_point deadline{};
  std::bitset<Input::kButtonCount> heldButtons;
  std::vector<Key> heldKeys;

  // SDL calls this for each event as it is posted and ignores the result. A quit event belongs to
  // no window, so each open window's watch keeps a copy.
  static int SDLCALL Watch(void* self, SDL_Event* e) {
    auto* impl = static_cast<Impl*>(self);
    const Uint32 owner = WindowOf(*e);
    const bool wanted = e->type == SDL_QUIT || (owner != 0 && owner == impl->id);
    if (!wanted) return 0;
    std::lock_guard<std::mutex> lock(impl->mutex);
    impl->events.push_back(*e);
    return 0;
  }
};

Window::Window(Engine& engine) : engine_(engine) {}

Window::~Window() { Close(); }

// The renderer is the last part built, so a half-built Impl never counts as open.
bool Window::IsOpen() const { return impl_ && impl_->renderer; }

std::string Window::VideoDriver() const {
  if (!IsOpen()) return {};
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

// On a window that is already open this returns true and leaves the new settings unused.
bool Window::Open(const WindowSettings& settings) {
  if (IsOpen()) return true;
  if (engine_.Options().headless && !settings.offscreen) {
    engine_.Log().Info("window: a headless engine shows no window (offscreen ones only)");
    return false;
  }
  settings_ = settings;
  settings_.width = std::max(settings_.width, 1);
  settings_.height = std::max(settings_.height, 1);
  Logger& log = engine_.Log();
  auto impl = std::make_unique<Impl>();
  // The message is built first because the SDL calls in Close could replace the error text. Close
  // works on impl_, so the partial Impl has to move there to be released.
  auto fail = [&](const std::string& what) {
    log.Error("window: " + what + ": " + SDL_GetError() + "; running without a window");
    impl_ = std::move(impl);
    Close();
    return false;
  };
  {
    DriverLeakScope driver;
    // The host owns SIGINT and SIGTERM; SDL must not turn them into its own quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL chooses its driver only when video starts, so the hint is pointless if video already
    // runs. Override priority beats the SDL_VIDEODRIVER environment variable, and the reset
    // afterwards keeps the choice from a later start by another window.
    const bool videoRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (settings_.offscreen && !videoRunning) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (settings_.offscreen && !videoRunning) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) return fail("the video system does not start");
    impl->videoStarted = true;
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string current = driverName ? driverName : "";
    if (settings_.offscreen && current != "offscreen") {
      log.Warning("window: an offscreen window was asked for, but the process already shows windows on '" + current + "'");
    }
    // These attributes are shared by the whole process and are read when the window and context
    // are created, so they are reset and set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    impl->window = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings_.width,
                                    settings_.height, flags);
    if (!impl->window) return fail("the window cannot be created");
    impl->id = SDL_GetWindowID(impl->window);
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) return fail("no OpenGL 3.3 core context");
    if (SDL_GL_MakeCurrent(impl->window, impl->context) != 0) return fail("the OpenGL context cannot be made current");
    // Checks what the driver really gave: 3.2 is refused, 4.1 passes on its major number alone.
    // SDL_SetError puts the version into the text that fail logs.
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 3 || (major == 3 && minor < 3)) {
      SDL_SetError("the driver gives OpenGL %d.%d", major, minor);
      return fail("no OpenGL 3.3 core context");
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    rendererInfo_ = std::string(version ? version : "?") + ", " + (renderer ? renderer : "?");
  }
  impl->renderer = std::make_unique<GlRenderer>(log, settings_.fontPath);
  if (!impl->renderer->Ready()) {
    impl->renderer.reset();
    SDL_SetError("see the shader errors above");
    return fail("the renderer cannot be built");
  }
  // The watch keeps the Impl's raw address. Moving the unique_ptr below does not move the Impl, so
  // the address holds until Close removes the watch.
  SDL_AddEventWatch(&Impl::Watch, impl.get());
  impl->watching = true;
  impl_ = std::move(impl);
  framesPresented_ = 0;
  // Needs impl_ in place, and gives Screen its size before the first frame.
  UpdateView();
  engine_.AddSystem(this, kSystemOrder);
  log.Info("window: " + std::to_string(settings_.width) + "x" + std::to_string(settings_.height) + " on '" + VideoDriver() + "', OpenGL " +
           rendererInfo_);
  return true;
}

void Window::Close() {
  engine_.RemoveSystem(this);
  if (!impl_) return;
  DriverLeakScope driver;
  // The watch goes first, as it points into the Impl that is destroyed below.
  if (impl_->watching) SDL_DelEventWatch(&Impl::Watch, impl_.get());
  if (impl_->window && impl_->context) SDL_GL_MakeCurrent(impl_->window, impl_->context);
  impl_->renderer.reset();  // its GL objects go while their context is current
  if (impl_->context) {
    SDL_GL_MakeCurrent(impl_->window, nullptr);
    SDL_GL_DeleteContext(impl_->context);
  }
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  // SDL counts the starts of a subsystem, so video keeps running for other windows that still hold
  // it.
  if (impl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  impl_.reset();
  rendererInfo_.clear();
}

// Fits the view in drawable pixels, which can outnumber window units on a high-density display.
// Screen gets the size of the fitted view, not of the whole window.
void Window::UpdateView() {
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(impl_->window, &dw, &dh);
  view_ = Letterbox::Fit(dw, dh, settings_.width, settings_.height);
  Screen& screen = engine_.Service<Screen>();
  if (screen.Width() != view_.width || screen.Height() != view_.height) screen.SetSize(view_.width, view_.height);
}

void Window::BeginFrame() {
  if (!IsOpen()) return;
  {
    DriverLeakScope driver;
    // Pumping posts the pending events, which runs Watch and fills the list before ApplyEvents
    // takes it.
    SDL_PumpEvents();
    // Every window's watch has its copy by now; nobody reads the shared queue, so it must not
    // fill up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  ApplyEvents();
  UpdateView();
}

void Window::ApplyEvents() {
  std::vector<SDL_Event> events;
  {
    // The swap keeps the lock short. Handling events under it would block other posting threads,
    // and would lock the mutex twice if a handler made SDL post an event for this window.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    events.swap(impl_->events);
  }
  Input& input = engine_.Service<Input>();
  int winW = 0, winH = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(impl_->window, &winW, &winH);
  SDL_GL_GetDrawableSize(impl_->window, &dw, &dh);
  // Mouse positions come in window units, so these are pixels per unit: a window 800 wide with
  // 1600 drawable pixels gives 2.
  const float sx = winW > 0 ? static_cast<float>(dw) / static_cast<float>(winW) : 1.0f;
  const float sy = winH > 0 ? static_cast<float>(dh) / static_cast<float>(winH) : 1.0f;
  // Fitted afresh because view_ is still last frame's here; BeginFrame updates it only after the
  // events.
  const PixelRect view = Letterbox::Fit(dw, dh, settings_.width, settings_.height);
  auto toScreen = [&](int x, int y) {
    Vec2 p;
    Letterbox::WindowToScreen(static_cast<float>(x), static_cast<float>(y), sx, sy, std::max(dh, 1), view, p.x, p.y);
    return p;
  };
  for (const SDL_Event& e : events) {
    switch (e.type) {
      case SDL_QUIT:
        engine_.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          engine_.RequestQuit();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // A button or key let go while another window has the focus may send nothing here, so
          // whatever is held is released now, before the pause is announced.
          for (int b = 0; b < Input::kButtonCount; ++b) {
            if (impl_->heldButtons[static_cast<size_t>(b)]) input.Feed(InputEvent::Release(b));
          }
          impl_->heldButtons.reset();
          for (Key k : impl_->heldKeys) input.Feed(InputEvent::KeyRelease(k));
          impl_->heldKeys.clear();
          if (!pausedByFocus_) {
            pausedByFocus_ = true;
            engine_.ApplicationPause(true);
          }
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          // Only a pause made by a focus loss is ended, so the focus gained when the window first
          // appears does nothing.
          if (pausedByFocus_) {
            pausedByFocus_ = false;
            engine_.ApplicationPause(false);
          }
        }
        break;
      case SDL_MOUSEMOTION:
        input.Feed(InputEvent::Move(toScreen(e.motion.x, e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int b = ButtonOf(e.button.button);
        if (b < 0) break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        impl_->heldButtons[static_cast<size_t>(b)] = down;
        const Vec2 at = toScreen(e.button.x, e.button.y);
        input.Feed(down ? InputEvent::Press(at, b) : InputEvent::Release(at, b));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;  // a held key is one press, however long it is held
        const std::optional<Key> k = SdlKeys::FromKeycode(e.key.keysym.sym);
        if (!k) break;
        auto& held = impl_->heldKeys;
        if (e.type == SDL_KEYDOWN) {
          // Each key is listed once, so a focus loss feeds one release for it.
          if (std::find(held.begin(), held.end(), *k) == held.end()) held.push_back(*k);
          input.Feed(InputEvent::KeyPress(*k));
        } else {
          std::erase(held, *k);
          input.Feed(InputEvent::KeyRelease(*k));
        }
        break;
      }
      default:
        break;
    }
  }
}

// Draws without swapping. The context is made current each time because another window may have
// taken the thread's; callers check IsOpen first.
void Window::DrawFrame() {
  DriverLeakScope driver;
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(impl_->window, &dw, &dh);
  impl_->renderer->Draw(engine_, std::max(dw, 1), std::max(dh, 1), view_);
}

void Window::Render() {
  if (!IsOpen() || !settings_.drawEveryFrame) return;
  const Uint32 flags = SDL_GetWindowFlags(impl_->window);
  if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) {
    // Nothing to show and no vertical sync to wait on: do not spin.
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    return;
  }
  const int wanted = std::clamp(engine_.GetTime().vSyncCount, 0, 4);
  if (wanted != impl_->swapInterval && !settings_.offscreen) {
    // Stored before the driver answers, so a driver that refuses is asked and logged once per new
    // value, not every frame.
    impl_->swapInterval = wanted;
    DriverLeakScope driver;
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    impl_->swapIntervalWorks = SDL_GL_SetSwapInterval(wanted) == 0;
    if (!impl_->swapIntervalWorks) {
      engine_.Log().Info("window: the driver keeps its own swap interval (asked for " + std::to_string(wanted) + ")");
    }
  }
  DrawFrame();
  {
    DriverLeakScope driver;
    SDL_GL_SwapWindow(impl_->window);
  }
  ++framesPresented_;
  Pace();
}

// Sleeps up to a deadline that advances by whole periods, so short delays do not add up. At 50 fps
// the period is 20 ms: with the deadline at 100, arriving at 95 sleeps until 100 and arriving at
// 110 does not sleep, and both set 120. Arriving at 125 is more than a period late and sets 145.
void Window::Pace() {
  const int fps = engine_.GetTime().targetFrameRate;
  if (settings_.offscreen || fps <= 0) {
    impl_->deadline = {};
    return;
  }
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  const Clock::time_point now = Clock::now();
  // A frame that ran late starts a new schedule instead of rushing to catch up.
  if (impl_->deadline == Clock::time_point{} || now > impl_->deadline + period) {
    impl_->deadline = now + period;
    return;
  }
  if (now < impl_->deadline) std::this_thread::sleep_until(impl_->deadline);
  impl_->deadline += period;
}

PixelImage Window::Capture() {
  if (!IsOpen()) return {};
  // Draws anew and reads before any swap, since a swap leaves the back buffer's contents
  // undefined. Only the view's rectangle is read, without the bars around it.
  DrawFrame();
  PixelImage image(view_.width, view_.height);
  DriverLeakScope driver;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(view_.x, view_.y, view_.width, view_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Data().data());
  return image;
}

// Goes through Capture's own draw, so it also works when drawEveryFrame is off and Render draws
// nothing.
bool Window::SaveScreenshot(const std::string& path) {
  if (!IsOpen()) {
    engine_.Log().Error("screenshot: no window to take it from; '" + path + "' not written");
    return false;
  }
  const PixelImage image = Capture();
  std::string error;
  if (!image.WritePng(path, &error)) {
    engine_.Log().Error("screenshot: " + error);
    return false;
  }
  engine_.Log().Info("screenshot: " + path + " (" + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) + ")");
  return true;
}

}  // namespace engine
