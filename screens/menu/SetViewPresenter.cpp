/*
 * Carries settings between the panel's widgets and SetManager, keeping no copy here. ShowSeting
 * reads the stored values into the widgets; clicks and drop-down changes write straight back to
 * SetManager, and the switches are then redrawn from what it holds. Without a SetManager the panel
 * still opens and closes, but nothing is read or stored.
 */
#include "screens/menu/SetViewPresenter.h"

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "progress/SetManager.h"
#include "common/SoundManager.h"
#include "screens/UiSound.h"

namespace {
void Show(const Ref<Image>& img, bool show) {
    if (img) img->gameObject()->SetActive(show);
}
}  // namespace

void SetViewPresenter::Awake() {
    PanelBase::Awake();
    // Fresh events: whatever the widgets carried before, a change only stores the choice.
    if (dropCamera) {
        dropCamera->onValueChanged = UiEvent<int>();
        dropCamera->onValueChanged.AddListener([this](int i) { DropCameraChange(i); });
    }
    if (dropControl) {
        dropControl->onValueChanged = UiEvent<int>();
        dropControl->onValueChanged.AddListener([this](int i) { DropControlChange(i); });
    }
    RegisterBtn(btnSound.get(), [this] { OnBtnSoundClick(); });
    RegisterBtn(btnMirrors.get(), [this] { OnBtnMirrorsClick(); });
    RegisterBtn(btnClose.get(), [this] { HidePanel(); });
}

// The window opens before the manager is looked up, so without a SetManager the widgets simply
// keep their last look.
void SetViewPresenter::ShowSeting() {
    ShowSetWindow();
    SetManager* set = SetManager::Instance;
    if (!set) return;
    UpdateSound(set->SoundMute());
    UpdateMirrors(set->UseMirrors());
    // A change of the shown value stores it again, which changes nothing stored.
    if (dropCamera) dropCamera->value(set->CameraType());
    if (dropControl) dropControl->value(set->ControlType());
}

void SetViewPresenter::ShowSetWindow() {
    PanelBehaviour::ShowPanel();
    Show(imgSet, true);
}

// The screen behind is called back only after this panel is hidden; an empty `showBehind` is
// skipped, as on the menu.
void SetViewPresenter::HidePanel() {
    UiSound::Play("ButtonClick");
    PanelBehaviour::HidePanel();
    if (showBehind) showBehind();
}

// Exactly one of the two marks is left showing, so both are set on each call.
void SetViewPresenter::UpdateSound(bool muted) {
    Show(imgoffsound, muted);
    Show(imgonsound, !muted);
}

void SetViewPresenter::UpdateMirrors(bool on) {
    Show(imgonmirrors, on);
    Show(imgoffmirrors, !on);
}

void SetViewPresenter::OnBtnSoundClick() {
    UiSound::Play("ButtonClick");
    SetManager* set = SetManager::Instance;
    if (!set) return;
    set->SoundMute(!set->SoundMute());
    // The marks follow the value read back from SetManager, not the one just asked for.
    UpdateSound(set->SoundMute());
    // PlayBGM is called after muting as well as unmuting, once the new state has been set.
    if (SoundManager* sound = SoundManager::Instance) sound->PlayBGM();
}

void SetViewPresenter::OnBtnMirrorsClick() {
    UiSound::Play("ButtonClick");
    SetManager* set = SetManager::Instance;
    if (!set) return;
    set->UseMirrors(!set->UseMirrors());
    UpdateMirrors(set->UseMirrors());
}

void SetViewPresenter::DropCameraChange(int32_t i) {
    if (SetManager::Instance) SetManager::Instance->CameraType(i);
}

void SetViewPresenter::DropControlChange(int32_t i) {
    if (SetManager::Instance) SetManager::Instance->ControlType(i);
}
