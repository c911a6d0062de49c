#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TestApp.h"

using engine::GameObject;

namespace {

// Two families, so that each order of asking meets classes no search has asked about yet.
class BaseA : public engine::Component {
  ENGINE_COMPONENT(BaseA)
};
class DerivedA final : public BaseA {
  ENGINE_COMPONENT(DerivedA)
};
class BaseB : public engine::Component {
  ENGINE_COMPONENT(BaseB)
};
class DerivedB final : public BaseB {
  ENGINE_COMPONENT(DerivedB)
};

template <class Base, class Derived>
void ExpectSearchesTellThemApart(bool derivedFirst) {
  testing_support::TestApp app("component-cast");
  GameObject* plain = app.scene().CreateObject("plain");
  GameObject* special = app.scene().CreateObject("special");
  Base* base = plain->AddComponent<Base>();
  Derived* derived = special->AddComponent<Derived>();
  if (derivedFirst) {
    EXPECT_EQ(special->GetComponent<Base>(), derived);
    EXPECT_EQ(special->GetComponent<Derived>(), derived);
  }
  EXPECT_EQ(plain->GetComponent<Derived>(), nullptr);
  EXPECT_EQ(plain->GetComponent<Base>(), base);
  EXPECT_EQ(special->GetComponent<Derived>(), derived);
  EXPECT_EQ(special->GetComponent<Base>(), derived);
  EXPECT_EQ(app.scene().FindObjectOfType<Derived>(), derived);
  EXPECT_EQ(app.scene().FindObjectOfType<Base>(), base);
  plain->SetActive(false);
  EXPECT_EQ(app.scene().FindObjectOfType<Base>(), derived);
}

// A class's answer is kept once worked out: a base must never be taken for the derived class, nor the
// derived class missed when the base is looked for, whichever was asked first.
TEST(ComponentCastTest, SearchesTellABaseFromItsDerivedClassInEitherOrder) {
  ExpectSearchesTellThemApart<BaseA, DerivedA>(false);
  ExpectSearchesTellThemApart<BaseB, DerivedB>(true);
}

}  // namespace
