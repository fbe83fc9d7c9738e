// Messages from the Android-side layer: the reward messages reach the reward dispatch
// through the host's message queue; the other reports are ignored.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "bridge/AndroidRecMsg.h"
#include "platform/android/HostMessages.h"
#include "platform/core/Debug.h"
#include "progress/GameInterface.h"
#include "progress/PlayerManager.h"
#include "tests/progress/ContextFixture.h"

namespace {

// Every test begins with a free-coins request already pending, so a message that counts as a
// reward has something to pay: 3000 coins, one callback, one screen update and adGetType back to
// None. Messages are addressed by object name and method name, and wait in a queue until they are
// delivered, either by hand or by the next frame.
class HostMessageTest : public ContextTest {
protected:
    void SetUp() override {
        ContextTest::SetUp();
        context = Launch();
        receiver = GameObject::Create("AndroidRecMsg");
        receiver->AddComponent<AndroidRecMsg>();
        context->WatchVedio(AdGetType::GetCoinInGrage, [this] { ++callbacks; }, &screen);
    }
    // Sends and delivers in one go, so a test can check the effects straight away without stepping
    // a frame.
    void FromHost(const std::string& message) {
        HostMessages::Send("AndroidRecMsg", AndroidRecMsg::kMethod, message);
        HostMessages::Deliver();
    }

    GameContext* context = nullptr;
    GameObject* receiver = nullptr;
    CoinsScreen screen;
    int callbacks = 0;
};

struct MessageCase {
    const char* message;
    bool grants;
};
// The quotes make the trailing space of "Reward " and the empty message visible when a case fails.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << '"' << c.message << '"'; }

class HostMessage : public HostMessageTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(HostMessage, OnlyRewardMessagesReachTheDispatch) {
    const MessageCase& c = GetParam();
    FromHost(c.message);
    EXPECT_EQ(PlayerManager::Instance->Coins(), c.grants ? 3000 : 0);
    EXPECT_EQ(callbacks, c.grants ? 1 : 0);
    EXPECT_EQ(screen.updates.size(), c.grants ? 1u : 0u);
    // A refused message must leave the request pending rather than clear it, so that a real reward
    // can still be paid later.
    EXPECT_EQ(context->adGetType, c.grants ? AdGetType::None : AdGetType::GetCoinInGrage);
}

// The refused cases pin down exact matching: a lower-case first letter or one trailing space is
// enough to be ignored.
INSTANTIATE_TEST_SUITE_P(Messages, HostMessage,
                         ::testing::Values(MessageCase{"Reward", true}, MessageCase{"AdmobReward", true},
                                           MessageCase{"UnityAdsReward", true},
                                           MessageCase{"ChartboostAdsReward", true},
                                           MessageCase{"AdmobFullOpened", false}, MessageCase{"NotAdmobFull", false},
                                           MessageCase{"reward", false}, MessageCase{"Reward ", false},
                                           MessageCase{"", false}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. The index keeps "Reward" (Reward0) apart from "Reward "
                             // (Reward7), and the empty message becomes Empty8.
                             std::string name;
                             for (const char* p = info.param.message; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return (name.empty() ? "Empty" : name) + std::to_string(info.index);
                         });

TEST_F(HostMessageTest, AMessageSentBetweenFramesArrivesInTheNextFrame) {
    // With the queue installed, stepping a frame delivers, so this test never calls Deliver
    // itself.
    HostMessages::Install();
    HostMessages::Send("AndroidRecMsg", AndroidRecMsg::kMethod, "Reward");
    EXPECT_EQ(PlayerManager::Instance->Coins(), 0);
    driver.Step();
    EXPECT_EQ(PlayerManager::Instance->Coins(), 3000);
}

TEST_F(HostMessageTest, ARewardWithoutAGameInterfaceIsLoggedAndGrantsNothing) {
    GameInterface::SetInterface(nullptr);
    LogCapture log;
    FromHost("Reward");
    EXPECT_TRUE(log.Contains("no game interface"));
    EXPECT_EQ(PlayerManager::Instance->Coins(), 0);
    EXPECT_EQ(context->adGetType, AdGetType::GetCoinInGrage);
}

}  // namespace
