/*
 * Runs one showing of the rating popup, from the reset on enable to the hand-back on close.
 * Enabling rearms the star latch and starts a three-second timer that reveals the decline; the
 * first valid star cancels that timer, paints the row, marks the player record and closes the
 * popup a second later. Both ways out end in CloseRateMe, which asks the interface to bring its
 * start-screen controls back.
 */
#include "game/screens/Rate.h"

#include <cctype>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/os/UrlOpener.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameDatasGorvane.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

void Rate::Fields(engine::FieldVisitor& v) {
  v.Field("starGold", starGold);
  v.Field("starGray", starGray);
  v.Field("noThanks", noThanks);
  v.Field("thanksForRate", thanksForRate);
  v.Field("stars", stars);
  v.Field("storeHost", storeHost);
  v.Field("applicationId", applicationId);
}

void Rate::OnEnable() {
  gameUiManager = GetObject().GetComponentInParent<UIManagerGorvane>();
  starClicked = false;
  if (noThanks) noThanks->GetObject().SetActive(false);
  if (thanksForRate) thanksForRate->SetActive(false);
  GetEngine()
      .Tweens()
      .DelayedCall(this, 3.0f,
                   [this] {
                     if (noThanks) noThanks->GetObject().SetActive(true);
                   })
      .SetId("NoThanksOpen");
  ResetStarts();
}

void Rate::ResetStarts() {
  for (auto& s : stars) {
    if (s) s->SetSprite(starGray);
  }
}

std::string Rate::EncodeQueryValue(const std::string& text) {
  std::string out;
  for (char c : text) {
    // isalnum is defined only for unsigned char values and EOF, and a plain char may be negative
    // for bytes above 127.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      // The percent sign, two hex digits and the terminator fill the four bytes exactly; a space
      // becomes %20.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", u);
      out += buf;
    }
  }
  return out;
}

std::string Rate::StorePageUrl() const {
  std::string host = storeHost;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/store/apps/details?id=" + EncodeQueryValue(applicationId);
}

void Rate::StarButtonClicked(int id) {
  if (starClicked) return;
  if (id < 0 || id > 4) {
    Log().Error("Rate: no star " + std::to_string(id) + " (scene binding error)");
    return;
  }
  // Cancelled first, or the pending timer could show the decline again after a star was taken.
  GetEngine().Tweens().Kill("NoThanksOpen");
  if (noThanks) noThanks->GetObject().SetActive(false);
  starClicked = true;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->SetSprite(i <= id ? starGold : starGray);
  }
  GameDatasGorvane* data = gameUiManager ? gameUiManager->Record() : nullptr;
  if (data) data->rateMeCompleted = true;
  // Ids count from zero: 0 to 2 are one to three stars, 3 and 4 are four and five.
  if (id < 3) {
    if (thanksForRate) thanksForRate->SetActive(true);
  } else {
    GetEngine().Service<engine::UrlOpener>().Open(StorePageUrl());
  }
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] { CloseRateMe(); });
}

void Rate::NoThanksClicked() { CloseRateMe(); }

void Rate::CloseRateMe() {
  GetObject().SetActive(false);
  UIManagerGorvane* ui = gameUiManager ? gameUiManager.Get() : GetEngine().FindObjectOfType<UIManagerGorvane>();
  if (ui) ui->CloseRateUIOperations();
}

bool Rate::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "StarButtonClicked") {
    StarButtonClicked(call.argument);
  } else if (call.method == "NoThanksClicked" || call.method == "Close") {
    NoThanksClicked();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
