/*
 * Checks which clip the game's effects source is playing while the countdown and the unlock burst
 * run. The fixture launches the context first, because the sound service comes with it, then adds
 * the real-time clock and a canvas for the widgets. The tests read the source through one helper
 * that gives the clip's name, or an empty string for silence.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "common/SoundManager.h"
#include "screens/ScreenLayout.h"
#include "screens/anim/TangkuangAni.h"
#include "screens/anim/TimeZO.h"
#include "screens/anim/UnLockAni.h"
#include "tests/progress/ContextFixture.h"

namespace {

// The animations' clips on the game's sound service of a launched game.
class AnimSoundTest : public ContextTest {
protected:
    void SetUp() override {
        ContextTest::SetUp();
        Launch();
        ASSERT_TRUE(SoundManager::Instance);
        GameObject::Create("TimeZO")->AddComponent<TimeZO>();
        canvas = ScreenLayout::CreateCanvas("Canvas");
    }
    AudioSource* Effects() const { return SoundManager::Instance->btnAudioSource; }
    // A clip can stay assigned to the source after it stops, so the name counts only while the
    // source is playing.
    std::string EffectPlaying() const {
        AudioSource* s = Effects();
        return s && s->isPlaying() && s->clip() ? s->clip()->name() : "";
    }
    Canvas* canvas = nullptr;
};

TEST_F(AnimSoundTest, TheContinueCountdownTicksWhileItRunsAndStopsTheTickingAtItsEnd) {
    Image* offer = ScreenLayout::AddImage("imgCrashed", canvas->transform(), ScreenLayout::Centre, {0, 0}, {200, 200});
    // Kept inactive while the component gets its image and end action, so both are in place when
    // activation starts the countdown.
    offer->gameObject()->SetActive(false);
    auto* countdown = offer->gameObject()->AddComponent<TangkuangAni>();
    countdown->img = offer;
    int ended = 0;
    countdown->action = [&] { ++ended; };
    // With the time scale at 0 the countdown can only end if it runs on real time.
    Time::timeScale(0);

    offer->gameObject()->SetActive(true);
    EXPECT_EQ(EffectPlaying(), "ClockTicking");
    driver.RunFor(3.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(EffectPlaying(), "");
}

TEST_F(AnimSoundTest, HidingTheCountdownStopsTheTicking) {
    Image* offer = ScreenLayout::AddImage("imgCrashed", canvas->transform(), ScreenLayout::Centre, {0, 0}, {200, 200});
    offer->gameObject()->AddComponent<TangkuangAni>();
    ASSERT_EQ(EffectPlaying(), "ClockTicking");
    driver.RunFor(0.5);
    offer->gameObject()->SetActive(false);   // the player declined
    EXPECT_EQ(EffectPlaying(), "");
}

TEST_F(AnimSoundTest, TheUnlockBurstSoundsAtItsStartAndItsEnd) {
    RectTransform* list = ScreenLayout::CreateGroup("CarList", canvas->transform());
    Image* card = ScreenLayout::AddImage("Car3", list->transform(), ScreenLayout::Centre, {0, 0}, {200, 120});
    Image* burst = ScreenLayout::AddImage("Unlock", card->transform(), ScreenLayout::Centre, {0, 0}, {80, 80});
    auto* unlock = burst->gameObject()->AddComponent<UnLockAni>();
    unlock->Show();
    EXPECT_EQ(EffectPlaying(), "UnlockAni");
    // 1.1 s outlasts the burst, so the end clip has replaced the start clip on the same source.
    driver.RunFor(1.1);
    EXPECT_EQ(EffectPlaying(), "Unlocked");
}

}  // namespace
