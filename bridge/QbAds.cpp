#include "bridge/QbAds.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/AdsWL.h"
#include "bridge/GameQb.h"
#include "bridge/TextureScale.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/GUI.h"
#include "progress/GameInterface.h"
#include "sdk/consent/ConsentQuestion.h"
#include "sdk/core/SDKMgr.h"
#include "sdk/tools/MainThreadExecuter.h"
#include "sdk/tools/SdkTools.h"

namespace {
GUIStyle Plain() {
    GUIStyle s = GUIStyle::button();
    s.background = Color::clear();
    return s;
}

std::shared_ptr<Texture2D> ScaledCopy(const std::shared_ptr<Texture2D>& tex, float w, float h) {
    if (!tex) return nullptr;
    auto copy = std::make_shared<Texture2D>(*tex);
    TextureScale::Bilinear(*copy, static_cast<int>(w), static_cast<int>(h));
    return copy;
}

// Which of the catalogue's four rows the current state shows.
enum class Row { Menu = 0, Exit = 1, Play = 2, Other = 3 };
Row CurrentRow() {
    switch (GameQb::gameState) {
        case GameStateQb::MENU: return Row::Menu;
        case GameStateQb::EXIT: return Row::Exit;
        case GameStateQb::PAUSE:
        case GameStateQb::GAMEPLAY:
        case GameStateQb::GAMEOVER: return Row::Play;
        default: return Row::Other;
    }
}

Vector2 RowStart(const GameWLManager& m) {
    const Vector2 starts[] = {m.menuShowPos, m.exitShowPos, m.playShowPos, m.storeShowPos};
    return starts[static_cast<int>(CurrentRow())];
}

bool ShownHere(const GameWL& g) {
    const bool shown[] = {g.bMenuShow, g.bExitShow, g.bPlayShow, g.bStoreShow};
    return shown[static_cast<int>(CurrentRow())];
}
}  // namespace

void QbAds::Open(const std::string& package) {
    if (package.rfind("http", 0) == 0) {
        Application::OpenURL(package);   // refuses anything but http and https
    } else if (SdkTools::IsPackageId(package)) {
        SDKMgr::Download(package);
    } else {
        Debug::LogWarning("AdsWL: opens nothing for a package that is neither an address nor a package id: " + package);
    }
}

std::shared_ptr<Texture2D> QbAds::LoadPicture(const std::string& resource) {
    auto bytes = Resources::LoadBytes(resource + ".png");
    return bytes ? Texture2D::FromBytes(*bytes) : nullptr;
}

void QbAds::Start() {
    qbAds = Ref<QbAds>(this);
    if (GameQb::packageName == "test") Debug::LogError("Package Name Not Set");
    if (!GameInterface::gameInterface) Debug::LogError("GameInterface Not Set");
    xScale = yScale = static_cast<float>(Screen::width()) / 800.0f;
    if (AdsWL::LoadSavedCatalogue()) AdsWL::LoadPictures(xScale, yScale);
    // The request belongs to the process, not to this scene: a scene left at once (a
    // launch straight into a run) still gets its answer.
    MainThreadExecuter::executeCoroutine(AdsWL::Request());
    gameImgScaled = ScaledCopy(gameImg, 60 * xScale, 60 * yScale);
    gameCloseScaled = ScaledCopy(gameClose, 45 * xScale, 46 * yScale);
}

void QbAds::OnDestroy() {
    if (qbAds.get() == this) qbAds = {};
}

void QbAds::UpdateFullScreen(float now) {
    auto& games = AdsWL::gameWLManager.gameWLS;
    if (showingFull >= static_cast<int>(games.size())) {
        bShowFullAds = false;
        bSwitchPage = true;
        showingFull = -1;
    }
    // A consent question on screen comes first: no picture starts over it (nor counts).
    if (GameQb::gameState == GameStateQb::GAMEPLAY || !bSwitchPage || ConsentQuestion::IsOpen()) return;
    for (size_t i = 0; i < games.size(); ++i) {
        GameWL& g = games[i];
        if (g.adtype != 1 || !g.texture) continue;
        bool rested = preShowTime == 0 || now - preShowTime > static_cast<float>(g.showinterval);
        if (!rested || g.hasShowCount >= g.showcount) continue;
        bShowFullAds = true;
        bSwitchPage = false;
        preShowTime = now;
        ++g.hasShowCount;
        showingFull = static_cast<int>(i);
        return;
    }
}

void QbAds::DrawFullScreen(const GameWL& game) {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const float w = static_cast<float>(game.texture->width()), h = static_cast<float>(game.texture->height());
    const Rect picture((sw - w) / 2, (sh - h) / 2, w, h);
    bool openGame = GUI::Button(picture, game.texture, Plain());
    bool close = false;
    if (gameCloseScaled) {
        const float cw = static_cast<float>(gameCloseScaled->width());
        const float ch = static_cast<float>(gameCloseScaled->height());
        close = GUI::Button(Rect(picture.x + w - cw, picture.y, cw, ch), gameCloseScaled, Plain());
    }
    if (close) {
        preShowTime = Time::realtimeSinceStartup();
        bShowFullAds = false;
        bSwitchPage = true;
        showingFull = -1;
    } else if (openGame) {
        Open(game.package);
    }
}

void QbAds::OnGUI() {
    if (AdsWL::bUpdateImageToBtn) {
        AdsWL::LoadPictures(xScale, yScale);
        AdsWL::bUpdateImageToBtn = false;
    }
    const GameWLManager& m = AdsWL::gameWLManager;
    UpdateFullScreen(Time::realtimeSinceStartup());
    // A picture already up when a consent question opens waits, hidden, for its answer.
    const bool asking = ConsentQuestion::IsOpen();
    const bool fullUp = bShowFullAds && showingFull >= 0 && GameQb::gameState != GameStateQb::GAMEPLAY && !asking &&
                        m.gameWLS[static_cast<size_t>(showingFull)].texture;

    // The row of this state: its pictures side by side from the catalogue's start.
    std::vector<std::pair<const GameWL*, std::shared_ptr<Texture2D>>> shown;
    space = 5 * xScale;
    float rowW = 0, rowH = 0;
    for (const GameWL& g : m.gameWLS) {
        if (g.adtype != 0 || !ShownHere(g)) continue;
        const std::shared_ptr<Texture2D>& picture = g.texture ? g.texture : gameImgScaled;
        if (!picture) continue;
        rowW += (shown.empty() ? 0 : space) + static_cast<float>(picture->width());
        rowH = std::max(rowH, static_cast<float>(picture->height()));
        shown.emplace_back(&g, picture);
    }
    // The positions are made for an 800-wide screen and scaled by its width, so on a screen
    // less tall for its width a row near the bottom would run off it: the row is moved in
    // just far enough to show whole (from the top left when it is larger than the screen).
    const Vector2 start = RowStart(m);
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float x = std::max(0.0f, std::min(start.x * xScale, sw - rowW));
    const float y = std::max(0.0f, std::min(start.y * yScale, sh - rowH));
    for (const auto& [g, picture] : shown) {
        const float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
        // Under a full-screen picture or a consent question the row is drawn but not pressed.
        if (GUI::Button(Rect(x, y, w, h), picture, Plain()) && !fullUp && !asking) Open(g->package);
        x += w + space;
    }
    if (fullUp) DrawFullScreen(m.gameWLS[static_cast<size_t>(showingFull)]);
}
