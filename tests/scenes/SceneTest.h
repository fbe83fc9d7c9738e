#pragma once
// The game's real scenes on the virtual clock, played as a player would: a fresh
// preferences folder and silent sound for every test, and taps on what pops up. Boot()
// launches the game the way `rushlane sim` does (host stand-in, simulated ad network,
// consent answered, "Start" → "Garage" → the map's run scene), seeded.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "progress/ModeType.h"
#include "tests/support/EngineFixture.h"

class Button;
class CarAI;
class GameController;
class LineCarControl;

template <class T>
std::vector<T*> All() {
    return FindObjectsOfType<T>(true);
}

int ErrorCount(const LogCapture& log);

class SceneTest : public EngineTest {
protected:
    // Frames of the virtual clock per second (HeadlessDriver of EngineTest).
    static constexpr int kFps = 60;

    void SetUp() override;
    void TearDown() override;

    // The first scene's persistent object, as "Start" makes it, without the SDK.
    void Launch();
    // A launch up to the run scene of `map` in `mode`. Without traffic the lane spawners
    // are emptied as the scene loads, so only the cars a test places drive.
    void Boot(int32_t map, ::ModeType mode, bool traffic = true, uint64_t seed = 1);

    // A finger taps `button` where it shows on the screen (one frame).
    void Tap(Button* button);
    // A player answers the reminder and the tips at once; counts the taps.
    int AnswerPrompts();
    // Plays on, answering what pops up, until `done` or `seconds` of the virtual clock.
    template <class Done>
    bool PlayUntil(Done done, double seconds) {
        const int64_t frames = static_cast<int64_t>(seconds * kFps);
        for (int64_t i = 0; i < frames; ++i) {
            if (done()) return true;
            AnswerPrompts();
            driver.Step();
        }
        return done();
    }
    void PlayFor(double seconds) {
        PlayUntil([] { return false; }, seconds);
    }
    // Plays through the reminder, the fly-in and the countdown until the run is on.
    bool PlayUntilStarted(double seconds = 30.0);

    // The run of the loaded run scene and its car; null before.
    static std::shared_ptr<::GameController> Run();
    static LineCarControl* Car();
    // The gas pedal of the on-screen controls, held or let go.
    static void HoldGas(bool held);
    // Takes a waiting car of the pool onto `lane`, `ahead` metres in front of the player car.
    static CarAI* PlaceTraffic(int32_t lane, float ahead);

    std::filesystem::path dir;
    bool booted = false;
};
