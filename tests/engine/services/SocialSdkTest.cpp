/*
 * Drives the social SDK through a component that registers two callbacks and notes each call as a
 * word, then compares the words with those expected. Init calls back before it returns, so the
 * first word is there before the app reports being shown or hidden. Further tests cover activation
 * before initialising and a callback whose component was destroyed.
 */
#include "engine/services/SocialSdk.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// Starts the SDK the way the game's start-up does and keeps what the SDK called back.
class SdkUser : public Component {
  ENGINE_COMPONENT(SdkUser)

 public:
  std::vector<std::string> calls;

  void Start() {
    SocialSdk::Default().Init(Callback(&SdkUser::Completed),
                              SocialSdk::HideCallback::Bind(this, &SdkUser::Hidden));
  }

 private:
  // Completion carries no result, so the outcome has to be asked from the SDK; a failed start
  // completes as well.
  void Completed() { calls.push_back(SocialSdk::Default().IsInitialised() ? "ready" : "failed"); }
  void Hidden(bool shown) { calls.push_back(shown ? "shown" : "hidden"); }
};

struct SdkCase {
  const char* name;
  // Failure also silences the hide callback: the failing case reports hidden and shown but expects
  // only "failed".
  bool initFails;
  std::vector<bool> reports;  // what the app reports, in order
  std::vector<std::string> calls;
};

class SocialSdkCallbacks : public testing::TestWithParam<SdkCase> {};

TEST_P(SocialSdkCallbacks, CallBackAsExpected) {
  testing_support::TestApp app("social");
  SocialSdk& sdk = SocialSdk::Default();
  // Has to be set before Start, which runs Init.
  sdk.SetInitFails(GetParam().initFails);
  SdkUser* user = app.scene().CreateObject("sdk")->AddComponent<SdkUser>();
  user->Start();
  // The game counts as shown from the outset, so a first report of true is no change and gives no
  // call.
  for (bool shown : GetParam().reports) sdk.SetGameShown(shown);
  EXPECT_EQ(user->calls, GetParam().calls);
  EXPECT_EQ(sdk.IsInitialised(), !GetParam().initFails);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SocialSdkCallbacks,
    testing::Values(
        SdkCase{"Ready", false, {}, {"ready"}},
        SdkCase{"HiddenAndShown", false, {false, true}, {"ready", "hidden", "shown"}},
        SdkCase{"RepeatedReportsCountOnce", false, {false, false, true, true}, {"ready", "hidden", "shown"}},
        SdkCase{"ShownWhileShownIsNoChange", false, {true}, {"ready"}},
        SdkCase{"FailedInitStillCompletes", true, {false, true}, {"failed"}}),
    [](const testing::TestParamInfo<SdkCase>& test) { return std::string(test.param.name); });

TEST(SocialSdk, ActivationIsRecordedOnlyOnceInitialised) {
  testing_support::TestApp app("social");
  SocialSdk& sdk = SocialSdk::Default();
  LogCapture log;
  sdk.ActivateApp();
  EXPECT_EQ(sdk.Activations(), 0);
  // The refused activation leaves exactly one line in the log.
  EXPECT_EQ(log.Lines().size(), 1u);

  // Both callbacks may be empty; the SDK still becomes initialised.
  sdk.Init({}, {});
  sdk.ActivateApp();
  EXPECT_EQ(sdk.Activations(), 1);
  EXPECT_EQ(sdk.InitCalls(), 1);
}

TEST(SocialSdk, AHideCallbackWhoseTargetIsGoneIsDropped) {
  testing_support::TestApp app("social");
  SdkUser* user = app.scene().CreateObject("sdk")->AddComponent<SdkUser>();
  user->Start();
  // The SDK still holds callbacks bound to this component, so both reports below reach it with
  // their target gone.
  Destroy(&user->gameObject());
  SocialSdk::Default().SetGameShown(false);
  SocialSdk::Default().SetGameShown(true);
  // The state is still tracked although nobody is called.
  EXPECT_TRUE(SocialSdk::Default().GameShown());
}

}  // namespace
}  // namespace engine
