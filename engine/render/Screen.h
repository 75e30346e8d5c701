#pragma once
// The screen the game draws to, per engine: its size in pixels. Portrait 540 × 960 until a
// window backend reports its real size. Screen points have their origin at the bottom left,
// x to the right and y up, in pixels.

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Width over height (0.5625 for the default portrait screen).
  float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  /// Sizes below 1 pixel are taken as 1 (a minimised window must not divide by zero).
  void SetSize(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
  }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace engine
