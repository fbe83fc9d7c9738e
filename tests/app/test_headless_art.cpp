// A headless run only plays the game: the sound clips it starts are timed, never decoded,
// and the vehicles on the road are bare nodes without meshes. The figures are the same as
// with a window (the sim checks compare them over seeds, maps and modes).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/SimRunner.h"
#include "platform/render/Graphics.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/UiKit.h"
#include "run/traffic/CarAI.h"
#include "run/car/LineCarControl.h"
#include "run/traffic/PoliceCar.h"
#include "scenes/start/GarageStyle.h"
#include "screens/menu/MenuStyle.h"

TEST(HeadlessRun, DecodesNoSoundAndBuildsNoVehicleArt) {
    SimOptions o;
    o.map = 2;   // the map with the police car
    o.driver = "autopilot";
    o.seconds = 20;
    o.seed = 3;
    SimRunner runner(o);
    const uint64_t decodedBefore = ClipDecoder::decodedCount();
    int vehicles = 0, drawn = 0;
    bool looked = false;
    runner.onRunFrame = [&](double t) {
        if (looked || t < 10) return;   // by now the road is full of traffic
        looked = true;
        auto count = [&](Component* c) {
            ++vehicles;
            drawn += static_cast<int>(c->GetComponentsInChildren<MeshRenderer>(true).size());
        };
        for (LineCarControl* c : FindObjectsOfType<LineCarControl>(true)) count(c);
        for (CarAI* c : FindObjectsOfType<CarAI>(true)) count(c);
        for (PoliceCar* c : FindObjectsOfType<PoliceCar>(true)) count(c);
    };
    testing::internal::CaptureStdout();
    const int code = runner.Run();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0) << out;
    ASSERT_TRUE(looked);
    EXPECT_GT(vehicles, 6) << "the player, the pooled traffic and the police";
    EXPECT_EQ(drawn, 0) << "mesh renderers on the vehicles of a headless run";
    EXPECT_EQ(ClipDecoder::decodedCount(), decodedBefore) << "sound clips decoded by a headless run";
}

// The garage's swatch disc and the menu's backdrop are pictures like the kit's: with the art off
// none is painted (each would be a texture of its own, megabytes over a garage).
TEST(HeadlessRun, PaintsNoPlatesWithTheArtOff) {
    const std::pair<const char*, std::function<std::shared_ptr<Sprite>()>> painters[] = {
        {"disc", [] { return GarageStyle::Disc(24, Color::white()); }},
        {"backdrop", [] { return MenuStyle::Backdrop(); }},
    };
    for (const auto& [name, paint] : painters) {
        SCOPED_TRACE(name);
        Graphics::drawn(false);
        EXPECT_EQ(paint(), nullptr);
        Graphics::drawn(true);
        EXPECT_NE(paint(), nullptr);
    }
}
