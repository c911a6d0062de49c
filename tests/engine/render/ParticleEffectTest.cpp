/*
 * Runs particle effects in small test scenes and reads back their live particles after a chosen
 * stretch of game time. Most tests start from MakePuff, change a few settings and then drive the
 * scene, because emission, motion and removal happen as frames pass. Effects can destroy their own
 * object at the end, so tests that wait that long hold a Ref and ask it before touching the object
 * again. The fade test needs no frames, as it hands the effect a particle made by hand.
 */
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Scene.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::ParticleEffect;
using engine::Ref;

// A puff of 8 particles, emitted for 0.5 s, each living 0.75 to 1.25 times 0.4 s.
ParticleEffect* MakePuff(engine::Scene& scene, engine::Vec3 at = {0, 0, 0}) {
  GameObject* object = scene.CreateObject("puff");
  object->transform().SetPosition(at);
  auto* effect = object->AddComponent<ParticleEffect>();
  effect->SetBurst(8);
  effect->SetDuration(0.5f);
  effect->SetLifetime(0.4f);
  return effect;
}

TEST(ParticleEffectTest, EndsAfterItsDurationAndItsLastParticle) {
  struct Case {
    const char* name;
    bool destroyWhenDone;
    bool loop;
    bool objectRemains;
    bool playing;
  };
  const Case cases[] = {
      {"removes itself", true, false, false, false},
      {"stays when told", false, false, true, false},
      {"loops on", true, true, true, true},
  };
  for (const Case& c : cases) {
    testing_support::TestApp app(c.name);
    ParticleEffect* effect = MakePuff(app.scene());
    // Both switches are set before the first frame, so the whole run goes by them.
    effect->SetDestroyWhenDone(c.destroyWhenDone);
    effect->SetLoop(c.loop);
    Ref<GameObject> object = &effect->gameObject();

    // A particle lives 0.3 to 0.5 s here (0.75 and 1.25 times 0.4), so the burst is still partly
    // alive at 0.3 s.
    app.scene().Advance(0.3f);
    ASSERT_TRUE(object) << c.name;
    EXPECT_FALSE(effect->Particles().empty()) << c.name;
    // Emission stops at 0.5 s and the last particle dies by 0.5 s; a few frames more to be sure.
    app.scene().Advance(0.6f);
    EXPECT_EQ(static_cast<bool>(object), c.objectRemains) << c.name;
    // The effect belongs to the object, so its raw pointer may be read only while the object
    // remains.
    if (object) {
      EXPECT_EQ(effect->Playing(), c.playing) << c.name;
    }
  }
}

TEST(ParticleEffectTest, EmitsFromWhereTheObjectIsAtItsFirstFrame) {
  testing_support::TestApp app("emit-position");
  ParticleEffect* effect = MakePuff(app.scene());
  // Without speed or gravity the particles stay where they were emitted, so their positions show
  // the burst's origin.
  effect->SetSpeed(0);
  effect->SetGravity(0);
  // Moved after creation, as a spawner places a fresh clone: the burst still starts there.
  effect->transform().SetPosition({5, 2, 40});
  app.scene().Frame(1.0f / 60);
  ASSERT_EQ(effect->Particles().size(), 8u);
  for (const engine::Particle& p : effect->Particles()) {
    EXPECT_LT(glm::length(p.position - engine::Vec3(5, 2, 40)), 0.2f);
  }
}

TEST(ParticleEffectTest, StreamsAtItsRateAndFallsWithGravity) {
  testing_support::TestApp app("stream");
  ParticleEffect* effect = MakePuff(app.scene());
  effect->SetBurst(0);
  effect->SetRate(60);
  effect->SetDuration(1);
  // Even the shortest life, 7.5 s, outlasts the run, so the count equals the number emitted.
  effect->SetLifetime(10);
  effect->SetDirection({0, 1, 0}, 0);
  effect->SetSpeed(0);
  app.scene().Advance(0.5f);
  // 60 per second for half a second, give or take the frame that crosses a boundary.
  EXPECT_NEAR(static_cast<double>(effect->Particles().size()), 30.0, 1.0);
  for (const engine::Particle& p : effect->Particles()) EXPECT_LE(p.velocity.y, 0);
  EXPECT_LT(effect->Particles().front().position.y, -0.5f) << "the oldest has fallen for about half a second";
}

TEST(ParticleEffectTest, SameSeedSameParticlesAndTheGameRandomIsUntouched) {
  testing_support::TestApp app("determinism");
  engine::Random::Seed(42);
  const uint32_t expected = engine::Random::Next();
  // Seeding again rewinds the shared generator. Had the effects drawn from it, the check after the
  // frames would get a later number than the one noted here.
  engine::Random::Seed(42);
  ParticleEffect* a = MakePuff(app.scene());
  ParticleEffect* b = MakePuff(app.scene());
  ParticleEffect* c = MakePuff(app.scene());
  // Set before the first frame, since the burst is emitted there; the other two keep the default
  // seed.
  c->SetSeed(7);
  app.scene().Advance(0.2f);
  EXPECT_EQ(engine::Random::Next(), expected);
  ASSERT_EQ(a->Particles().size(), b->Particles().size());
  bool anyDifferent = false;
  // The index is used on the third effect too. That holds because at 0.2 s no particle has reached
  // its shortest life of 0.3 s, so each effect still has its 8.
  for (std::size_t i = 0; i < a->Particles().size(); ++i) {
    EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
    anyDifferent |= a->Particles()[i].position != c->Particles()[i].position;
  }
  EXPECT_TRUE(anyDifferent);
}

TEST(ParticleEffectTest, FadesAndShrinksOverEachParticlesLife) {
  testing_support::TestApp app("fade");
  ParticleEffect* effect = MakePuff(app.scene());
  effect->SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
  effect->SetSizes(1, 0);
  engine::Particle p;
  p.lifetime = 2;
  p.age = 0;
  EXPECT_EQ(effect->ColorOf(p), (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(effect->SizeOf(p), 1);
  // Age 1 of 2 is halfway: red 1 to 0, blue 0 to 1 and alpha 1 to 0 all give 0.5, and so does the
  // size.
  p.age = 1;
  EXPECT_EQ(effect->ColorOf(p), (engine::Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(effect->SizeOf(p), 0.5f);
}

TEST(ParticleEffectTest, ATemplateCloneStartsFreshAndRemovesItself) {
  testing_support::TestApp app("clone");
  auto templ = GameObject::CreateDetached("hit effect");
  auto* original = templ->AddComponent<ParticleEffect>();
  original->SetBurst(5);
  original->SetDuration(0.2f);
  original->SetLifetime(0.2f);
  GameObject* clone = engine::Instantiate(*templ, engine::Vec3(0, 1, 0), engine::Identity());
  Ref<GameObject> alive = clone;
  app.scene().Frame(1.0f / 60);
  EXPECT_EQ(clone->GetComponent<ParticleEffect>()->Particles().size(), 5u);
  EXPECT_TRUE(original->Particles().empty()) << "the template itself never plays";
  // Emission ends at 0.2 s and the longest life is 0.25 s, so the clone is long done. Removal is
  // the default here, as no switch was set.
  app.scene().Advance(0.6f);
  EXPECT_FALSE(alive);
}

}  // namespace
