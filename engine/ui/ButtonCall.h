#pragma once
// One click binding written in a scene file: "on click, call `method` on `target`", with an
// optional integer argument (a card's index, a star's number).
//
//   "onClick": [{"target": {"object": "Canvas/WinScreen"}, "method": "NoThanksClicked"},
//               {"target": {"object": "Canvas/Rate"}, "method": "StarButtonClicked", "argument": 3}]
//
// The button offers the call to every live component of the target object that is a
// ButtonCallReceiver, in component order, until one answers that it handled it.

#include <string>

#include "engine/Fields.h"

namespace engine::ui {

struct ButtonCall {
  Ref<Object> target;
  std::string method;
  int argument = 0;

  void Fields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("method", method);
    v.Field("argument", argument);
  }
};

}  // namespace engine::ui
