// How the autoplayer reads the open screen: button paths matched by whole names, and the
// screen's most urgent button first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/ScreenButtons.h"

namespace {

TEST(NeededButton, PathsMatchByWholeNames) {
  struct Row {
    const char* path;
    const char* suffix;
    bool matches;
  };
  const Row rows[] = {
      {"ZefkoPrefabGorvane/GameUI/WinScreen/Panel/NoThanks", "WinScreen/Panel/NoThanks", true},
      {"ZefkoPrefabGorvane/GameUI/BonusWinScreen/Panel/NoThanks", "WinScreen/Panel/NoThanks", false},
      {"ZefkoPrefabGorvane/GameUI/BonusWinScreen/Panel/NoThanks", "BonusWinScreen/Panel/NoThanks", true},
      {"DoneButton", "DoneButton", true},
      {"GameUI/DoneButton2", "DoneButton", false},
      {"Panel", "GameUI/Panel", false},
  };
  for (const Row& r : rows) EXPECT_EQ(autoplay::PathEndsWith(r.path, r.suffix), r.matches) << r.path << " / " << r.suffix;
}

std::vector<autoplay::ShownButton> Screen(std::initializer_list<const char*> paths) {
  std::vector<autoplay::ShownButton> out;
  for (const char* p : paths) out.push_back({nullptr, p, {}});
  return out;
}

TEST(NeededButton, TheMostUrgentButtonOfTheScreenComesFirst) {
  const auto gameOver = Screen({"GameUI/GameOver/Panel/Retry", "GameUI/GameOver/Panel/Skip", "GameUI/PauseBtn"});
  EXPECT_EQ(autoplay::NeededButton(gameOver, false), 0) << "retry";
  EXPECT_EQ(autoplay::NeededButton(gameOver, true), 1) << "skip, once asked for";
  // A pause over a screen ends before the screen's own buttons; play buttons are never needed.
  EXPECT_EQ(autoplay::NeededButton(Screen({"GameUI/LabMap/Panel/Next", "GameUI/PauseMenu/Panel/Resume"}), false), 1);
  EXPECT_EQ(autoplay::NeededButton(Screen({"GameUI/PauseBtn", "GameUI/RestartBtn", "GameUI/MarketButton/Button"}), false), -1);
  // The fill-hand panel is declined, not paid by a video.
  EXPECT_EQ(autoplay::NeededButton(Screen({"GameUI/WinScreen/FillHand/Half", "GameUI/WinScreen/FillHand/NoThanks"}), false), 1);
}

}  // namespace
