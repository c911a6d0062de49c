// The start-up of the outside services, as the scene loads them: the analytics service is initialised, the
// social SDK is initialised unless it already is, the app's activation is reported, and the SDK's interface
// covering the game stops the game's scaled time.
#include <gtest/gtest.h>

#include "engine/services/AnalyticsService.h"
#include "engine/services/SocialSdk.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/ProcessorDeferredOperation.h"
#include "game/core/SocialManager.h"
#include "support/TestApp.h"

namespace {

TEST(ServiceStartUpTest, AnalyticsIsInitialisedWhenTheSceneLoads) {
  testing_support::TestApp app("analytics-start");
  engine::AnalyticsService& analytics = engine::AnalyticsService::Default();
  EXPECT_FALSE(analytics.Initialised());
  app.scene().CreateObject("analytics")->AddComponent<AnalyticsManager>();
  EXPECT_TRUE(analytics.Initialised());
  analytics.ProgressionEvent(engine::ProgressionStatus::Start, "1");
  EXPECT_EQ(analytics.Events().size(), 1u);
}

// The SDK as the social manager finds it, and what the manager's creation does with it.
struct SocialCase {
  const char* name;
  bool initialisedBefore;
  bool initFails;
  int initCalls;    // by the manager
  int activations;  // reported to the SDK
  bool failureLogged;
};

void PrintTo(const SocialCase& c, std::ostream* out) {
  *out << c.name;
}

class SocialStartUpTest : public testing::TestWithParam<SocialCase> {};

TEST_P(SocialStartUpTest, ReportsTheActivationOnceTheSdkIsReady) {
  const SocialCase& c = GetParam();
  testing_support::TestApp app(std::string("social-") + c.name);
  engine::SocialSdk& sdk = engine::SocialSdk::Default();
  if (c.initialisedBefore) sdk.Init({}, {});
  sdk.SetInitFails(c.initFails);
  const int callsBefore = sdk.InitCalls();
  engine::LogCapture log;
  app.scene().CreateObject("social")->AddComponent<SocialManager>();
  EXPECT_EQ(sdk.InitCalls() - callsBefore, c.initCalls);
  EXPECT_EQ(sdk.Activations(), c.activations);
  EXPECT_EQ(log.Contains("Failed to Initialize the social SDK"), c.failureLogged);
  EXPECT_EQ(log.Lines().size(), c.failureLogged ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Sdk, SocialStartUpTest,
                         testing::Values(SocialCase{"fresh", false, false, 1, 1, false},
                                         SocialCase{"alreadyInitialised", true, false, 0, 1, false},
                                         SocialCase{"initFails", false, true, 1, 0, true}),
                         [](const auto& test) { return test.param.name; });

struct Ticker : engine::Component {
  ENGINE_COMPONENT(Ticker)
  int ticks = 0;
  void Tick() { ++ticks; }
};

TEST(ServiceStartUpTest, TheSdkCoveringTheGameStopsItsScaledTime) {
  testing_support::TestApp app("social-hide");
  auto* processor = app.scene().CreateObject("processor")->AddComponent<ProcessorDeferredOperation>();
  auto* ticker = app.scene().CreateObject("ticker")->AddComponent<Ticker>();
  app.scene().CreateObject("social")->AddComponent<SocialManager>();
  processor->Add(ticker->Callback(&Ticker::Tick), false, false, 0.25f);
  engine::Time::SetTimeScale(0.5f);
  engine::SocialSdk& sdk = engine::SocialSdk::Default();
  sdk.SetGameShown(false);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  for (int frame = 0; frame < 20; ++frame) app.scene().Frame(0.1f);
  EXPECT_EQ(ticker->ticks, 0);
  sdk.SetGameShown(true);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  for (int frame = 0; frame < 20; ++frame) app.scene().Frame(0.1f);
  EXPECT_GT(ticker->ticks, 0);
}

}  // namespace
