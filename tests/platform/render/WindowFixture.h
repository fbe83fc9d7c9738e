#pragma once
// One real window (under Xvfb) for the whole test binary, with input and rendering
// installed; each test starts from a clean engine and reads back what was drawn.
#include <memory>
#include <string>

#include "platform/render/RenderModule.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Window.h"
#include "tests/support/EngineFixture.h"

class WindowTest : public EngineTest {
public:
    static constexpr int kWidth = 480, kHeight = 270;

protected:
    void SetUp() override;
    void TearDown() override;
    // Runs one frame and returns the window as it was drawn (null if nothing was written).
    // With $RUSHLANE_TEST_SHOTS set to a folder, a named capture is also kept there as
    // `keepAs`.png, for a person to look at.
    std::shared_ptr<Texture2D> Capture(const std::string& keepAs = "");
    // Handles pending window events until `done` holds (or about two seconds pass).
    bool PumpUntil(const std::function<bool()>& done);

    static Window& window();
    static RenderModule& renderer();
};

// Captures read top-down: GetPixel(x, 0) is the top row, as a person sees the window.
bool Near(Color a, Color b, float tolerance = 0.04f);
