#pragma once
// The main menu of the first scene: Play goes to the garage behind a loading overlay,
// More and Exit go to the host bridge with the quit panel's two show operations, and the
// back key (Escape, pad B) asks whether to quit. It also carries the menu's extras: the
// coin balance, the daily sign-in and its reward, and what the scene does when the menu
// opens (the sign-in's Init, the promotion panel).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "screens/PanelBase.h"

class AsyncOperation;
class Button;
class Sign;
class Text;
class Transform;

class MenuViewPresenter : public PanelBase<MenuViewPresenter> {
public:
    static constexpr const char* kGarageScene = "Garage";
    // Seconds the loading overlay shows at least before the garage takes over.
    static constexpr float kLoadingSeconds = 2.0f;

    // Scene data.
    Ref<Button> btnMore, btnPlay, btnExit;
    Ref<GameObject> go;                          // loading overlay while the garage loads
    std::shared_ptr<AsyncOperation> operation;   // the load of "Garage", once Play is pressed
    // The menu's extras (scene data too): the coin balance, the daily sign-in panel and the
    // mark on its button while today's sign-in is open, and the scene's work when the menu
    // opens.
    Ref<Text> txtCoins;
    Ref<Sign> sign;
    Ref<GameObject> signBadge;
    std::function<void()> onOpened;

    void ShowPanel() override;
    void OnBtnPlayClick();
    void OnBtnMoreClick();
    void OnBtnExitClick();
    void OnBtnRankClick();
    void OnBtnLevelClick();
    // The coins of sign-in day `day` (1 … 7), granted once per sign-in.
    static void GrantSignIn(int32_t day);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine AsyncLoading();
    int screenW_ = 0, screenH_ = 0;
    int32_t shownCoins_ = -1;
};

// The menu under `canvas` (whose scaler it sets): title, Play, More and Exit, the daily
// sign-in and settings buttons, the coin balance and the loading overlay. The panels it
// opens are the scene's to build and bind.
MenuViewPresenter* BuildMenuView(Transform* canvas);
