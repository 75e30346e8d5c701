// Copies keep enumeration fields: the copier must not hold on to the temporary int an enum
// is visited through.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"

namespace {

enum class Shade { Light = 0, Mid = 1, Dark = 2 };

// Has one enum visited through Enum and a list of them visited through Field, so both routes are
// copied.
class Shaded : public engine::Component {
  ENGINE_COMPONENT(Shaded)
 public:
  Shade shade = Shade::Light;
  std::vector<Shade> history;
  void Fields(engine::FieldVisitor& v) override {
    v.Enum("shade", shade);
    v.Field("history", history);
  }
};

TEST(InstantiateEnums, ACopyKeepsEnumFieldsAndEnumLists) {
  engine::Engine e;
  e.Service<engine::ComponentRegistry>().Register<Shaded>();
  auto* original = e.CreateObject("original");
  auto* s = original->AddComponent<Shaded>();
  // Differs from the default Light, so a value lost in copying cannot pass unnoticed.
  s->shade = Shade::Dark;
  // Two different entries: if the copier read both from one reused temporary, they would come out
  // equal.
  s->history = {Shade::Mid, Shade::Dark};
  engine::Object* copy = e.Service<engine::Resources>().Instantiate(original);
  ASSERT_NE(copy, nullptr);
  auto* c = copy->GetComponent<Shaded>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->shade, Shade::Dark);
  EXPECT_EQ(c->history, (std::vector<Shade>{Shade::Mid, Shade::Dark}));
}

}  // namespace
