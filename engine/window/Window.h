#pragma once
// The window backend, per engine (`engine.Service<engine::Window>()`): an SDL2 window with an
// OpenGL 3.3 core context, the renderer that draws into it, and the bridge from the window
// system's events to the engine.
//
// A Window that is not open is the null backend: it draws nothing and feeds nothing, which is
// what headless runs use (they never open one). Open() hooks the window into the frame:
//   step 1 (BeginFrame, before the Input service samples)
//            window-system events → Input (mouse button 0 is the finger: its press, hold,
//            release and position in the Screen's pixels; the right and middle buttons are
//            buttons 1 and 2; Escape or a device's back button is the back key; letters,
//            digits, arrows, F-keys and modifiers are development keys), focus lost/gained →
//            ApplicationPause(true/false) (held buttons and keys are released first, so
//            nothing stays pressed while away), close → RequestQuit; the Screen service
//            follows the view's size in pixels
//   step 8 (Render)
//            the frame is drawn (see GlRenderer), presented, and paced: the swap interval
//            follows Time::vSyncCount, and with a Time::targetFrameRate above 0 the frame is
//            held until its share of a second has passed
//
// Shape: the view keeps the aspect of the size the window was opened with (portrait 9:16 by
// default). A resized window shows it as large as fits, centred between black bars, and the
// Screen is the view's size (see Letterbox).
//
// Offscreen windows use SDL's offscreen video driver (EGL, no display needed): same renderer,
// no user events, no pacing. Tests and headless screenshots use them.
//
// The window system is shared by the process: two engines may each open a window; each gets
// only its own window's events. Failures (no video driver, no window, no OpenGL 3.3 context,
// shaders that do not build) are logged as errors and leave the window closed; nothing
// crashes and the engine runs on without drawing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/System.h"
#include "engine/render/Screen.h"
#include "engine/window/Letterbox.h"
#include "engine/window/PixelImage.h"

namespace engine {

class Engine;

struct WindowSettings {
  std::string title = "Boltyard";
  /// The window's size in window units; also the view's aspect ratio.
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool resizable = true;
  /// Use SDL's offscreen video driver instead of the display's.
  bool offscreen = false;
  /// Draw and present at frame step 8. Off: the window draws only when asked (Capture,
  /// SaveScreenshot), which is how a headless run takes its one screenshot.
  bool drawEveryFrame = true;
  /// The interface font; empty: BOLTYARD_FONT, then fontconfig, then Debian's usual place.
  std::string fontPath;
};

class Window : public System {
 public:
  /// Runs before every other system's BeginFrame, the Input service's included.
  static constexpr int kSystemOrder = -2000;

  explicit Window(Engine& engine);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens the window and hooks it into the frame; false (logged) when it cannot. An engine
  /// made headless opens offscreen windows only. Opening an open window changes nothing and
  /// returns true.
  bool Open(const WindowSettings& settings = {});
  /// Closes the window and unhooks it (also done by the destructor).
  void Close();
  bool IsOpen() const;
  const WindowSettings& Settings() const { return settings_; }
  /// The window system's driver in use ("x11", "wayland", "offscreen"); empty when closed.
  std::string VideoDriver() const;
  /// The renderer's description ("4.5 (Core Profile) Mesa …, llvmpipe …"); empty when closed.
  const std::string& RendererInfo() const { return rendererInfo_; }
  /// Where the view sits in the drawable, pixels.
  PixelRect View() const { return view_; }
  /// Frames drawn and presented at step 8.
  int64_t FramesPresented() const { return framesPresented_; }

  void BeginFrame() override;
  void Render() override;

  /// Draws the engine's current state now and reads the view back (rows from the bottom);
  /// empty when the window is not open. Does not present.
  PixelImage Capture();
  /// Capture() written as a PNG of the view's size; false (logged) when closed or unwritable.
  bool SaveScreenshot(const std::string& path);

 private:
  struct Impl;
  void ApplyEvents();
  void UpdateView();
  void DrawFrame();
  void Pace();

  Engine& engine_;
  WindowSettings settings_;
  std::unique_ptr<Impl> impl_;
  PixelRect view_;
  std::string rendererInfo_;
  int64_t framesPresented_ = 0;
  bool pausedByFocus_ = false;
};

}  // namespace engine
