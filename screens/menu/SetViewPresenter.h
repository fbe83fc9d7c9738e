#pragma once
// The settings panel: sound and mirrors switched on and off, and the camera and control
// drop-downs, whose selected index is the stored camera point and control type. Every
// value is owned (and stored) by SetManager. Opened from the garage, and from the menu.
#include <cstdint>
#include <functional>

#include "platform/core/GameObject.h"
#include "screens/PanelBase.h"

class Button;
class Dropdown;
class Image;
class Transform;

class SetViewPresenter : public PanelBase<SetViewPresenter> {
public:
    // Scene data.
    Ref<Button> btnSound, btnMirrors, btnClose;
    Ref<Image> imgSet;                       // the settings window
    Ref<Image> imgoffsound, imgonsound;      // sound off / on marks
    Ref<Image> imgonmirrors, imgoffmirrors;  // mirrors on / off marks
    Ref<Dropdown> dropCamera, dropControl;
    // The screen shown again when the settings close: the garage's car panel, in the
    // garage (its scene sets it); none on the menu.
    std::function<void()> showBehind;

    // Opens the panel on the stored settings.
    void ShowSeting();
    void ShowSetWindow();
    void HidePanel() override;
    void UpdateSound(bool muted);
    void UpdateMirrors(bool on);
    void OnBtnSoundClick();
    void OnBtnMirrorsClick();
    void DropCameraChange(int32_t i);
    void DropControlChange(int32_t i);

protected:
    void Awake() override;
};

// The panel under `canvas`, hidden: a dimmed cover, the window with its two switches and
// two drop-downs (entries from SettingChoices) and a close button.
SetViewPresenter* BuildSetView(Transform* canvas);
