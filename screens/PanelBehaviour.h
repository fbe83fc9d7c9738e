#pragma once
// What every screen shares whatever its class: the root of its widgets, showing and
// hiding that root, and binding buttons to handlers with a fixed argument. Screens derive
// from PanelBase<T> (PanelBase.h), which adds the per-class Instance.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class Button;

class PanelBehaviour : public MonoBehaviour {
public:
    // Click handlers, by the argument they receive.
    using RegisterNull = std::function<void()>;
    using RegisterName = std::function<void(const std::string& btnName)>;
    using RegisterNum = std::function<void(int32_t num)>;
    using RegisterBool = std::function<void(bool b)>;
    using RegisterButton = std::function<void(Button* btn)>;
    using RegisterGameObj = std::function<void(GameObject* go)>;

    // Scene data: the root of the panel's widgets.
    Ref<GameObject> UIRoot;

    // Shows or hides UIRoot; panels that do more on showing or hiding override these.
    virtual void ShowPanel();
    virtual void HidePanel();

protected:
    // Each adds one click listener to `btn`; listeners already there stay and run first.
    static void RegisterBtn(Button* btn, RegisterNull reg);
    // The name is read when the click happens, so a renamed button reports its new name.
    static void RegisterBtn(Button* btn, RegisterName reg);
    static void RegisterBtn(Button* btn, RegisterNum reg, int32_t num);
    static void RegisterBtn(Button* btn, RegisterBool reg, bool b);
    static void RegisterBtn(Button* btn, RegisterButton reg);
    // `go` reads null in the handler once it is destroyed.
    static void RegisterBtn(Button* btn, RegisterGameObj reg, GameObject* go);
};
