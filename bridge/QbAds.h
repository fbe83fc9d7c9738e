#pragma once
// The legacy promotion feed on screen: a scene component that draws the feed's games in
// the immediate-mode GUI pass — a row of picture buttons for the current game state, and
// now and then a full-screen picture with a close button (never during GAMEPLAY, at most
// `showcount` times a process, `showinterval` seconds after the last was closed, and
// never over a consent question). A row is always drawn whole on the screen. Pressing a
// game opens its web address, or its store page.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Texture2D;
struct GameWL;

class QbAds : public Behaviour {
public:
    static constexpr const char* kPlaceholderPicture = "QbAds/Placeholder";
    static constexpr const char* kClosePicture = "QbAds/Close";

    static inline Ref<QbAds> qbAds;
    static inline float xScale = 1;   // screen width / 800
    static inline float yScale = 1;

    // Scene data: the picture of a game whose own has not arrived, and the close button's.
    std::shared_ptr<Texture2D> gameImg;
    std::shared_ptr<Texture2D> gameClose;
    // Their copies at 60 × 60 and 45 × 46 (times the scales), made at the start.
    std::shared_ptr<Texture2D> gameImgScaled;
    std::shared_ptr<Texture2D> gameCloseScaled;
    float startx = 20;
    float starty = 10;
    float space = 10;             // between two buttons of a row (5 × xScale once drawing)
    bool bSwitchPage = true;      // a full-screen picture may start
    float preShowTime = 0;        // real time the last full-screen picture started or closed; 0: never
    bool bShowFullAds = false;    // a full-screen picture is up
    int showingFull = -1;         // the catalogue entry it shows

    // What pressing a game does: a web address opens in the browser, a package id opens
    // its store page; anything else opens nothing (logged).
    static void Open(const std::string& package);
    // A packaged picture ("QbAds/Close"), decoded; null when the build made none.
    static std::shared_ptr<Texture2D> LoadPicture(const std::string& resource);

protected:
    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void UpdateFullScreen(float now);
    void DrawFullScreen(const GameWL& game);
};
