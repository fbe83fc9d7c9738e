/*
 * Builds the settings window and hands its widgets to a SetViewPresenter, which later fills them
 * with the stored values. The build runs between BeginPanel, which supplies the root, and
 * EndPanel, which closes it.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/menu/MenuLayout.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/SetViewPresenter.h"
#include "screens/menu/SettingChoices.h"

SetViewPresenter* BuildSetView(Transform* canvas) {
    namespace M = MenuLayout;
    using L = ScreenLayout;
    Transform* root = nullptr;
    auto* p = M::BeginPanel<SetViewPresenter>("SetViewPresenter", canvas, root);

    Image* window = M::Window("imgSet", root, {440, 400}, "SETTINGS");
    p->imgSet = Ref<Image>(window);
    Transform* w = window->transform();
    // Both AddSwitch calls fill this one pair of pointers, so each pair of marks has to be copied
    // into the presenter before the next switch is added.
    Image *on = nullptr, *off = nullptr;
    p->btnSound = Ref<Button>(M::AddSwitch("btnSound", w, "SOUND", "icon_sound_on", -72, "imgonsound", "imgoffsound", on, off));
    p->imgonsound = Ref<Image>(on);
    p->imgoffsound = Ref<Image>(off);
    p->btnMirrors = Ref<Button>(
        M::AddSwitch("btnMirrors", w, "MIRRORS", "icon_mirrors", -132, "imgonmirrors", "imgoffmirrors", on, off));
    p->imgonmirrors = Ref<Image>(on);
    p->imgoffmirrors = Ref<Image>(off);
    // The position of an entry is the value that gets stored, so the list must come from
    // SettingChoices in its own order.
    p->dropCamera = Ref<Dropdown>(M::AddDrop("dropCamera", w, "CAMERA", SettingChoices::CameraNames(), -192));
    p->dropControl = Ref<Dropdown>(M::AddDrop("dropControl", w, "CONTROLS", SettingChoices::ControlNames(), -246));
    p->btnClose = Ref<Button>(M::AddButton("btnClose", w, "BACK", L::Bottom, {0, 22}, {210, 60}, UiKit::Style::Amber,
                                           "icon_back"));
    p->btnClose->isCancel(true);
    M::EndPanel(root);
    return p;
}
