// The player car's engine sound at the start of a real run: it plays once the run is on,
// and nothing asks a switched-off source to play meanwhile.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/ui/Button.h"
#include "run/car/CarPartLinks.h"
#include "run/controller/GameController.h"
#include "run/car/LineCarControl.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/run/PauseViewPresenter.h"
#include "tests/scenes/SceneTest.h"

namespace {
class RunSoundTest : public SceneTest {};

TEST_F(RunSoundTest, TheEngineSoundsOnceTheRunIsOnWithoutPlayingASilencedSource) {
    LogCapture log;
    Boot(0, ::ModeType::One, false);
    ASSERT_FALSE(HasFatalFailure());
    // The first run of an installation opens frozen behind the controls reminder; the
    // restarted one goes straight into the fly-in.
    for (const char* run : {"first run", "restarted run"}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(PlayUntilStarted());
        ASSERT_TRUE(Car()->lineCarAudio && Car()->lineCarAudio->source);
        const AudioSource* engine = Car()->lineCarAudio->source.get();
        EXPECT_TRUE(engine->clip());
        EXPECT_TRUE(engine->isPlaying());
        EXPECT_EQ(log.Count("disabled audio source"), 0);

        std::weak_ptr<::GameController> previous = Run();
        Tap(GameViewPresenter::Instance->btnPause.get());
        Tap(PauseViewPresenter::Instance->btnRestart.get());
        ASSERT_TRUE(driver.RunUntil([&] { return Run() && Run() != previous.lock() && Car(); }, 5));
    }
}
}  // namespace
