#pragma once
// A hold-to-repeat button: once held longer than `interval`, it fires onPress every
// frame while held (or only once per press with invokeOnce); letting go, or sliding the
// finger off, fires onRelease.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/ui/EventHandlers.h"

class EventButtonOnPress : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerExitHandler {
public:
    bool invokeOnce = false;   // scene data
    float interval = 0.1f;     // seconds
    std::function<void()> onPress;
    std::function<void()> onRelease;

    bool isPointerDown = false;
    float recordTime = 0.0f;
    bool hadInvoke = false;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void Update() override;

private:
    void Release();
};
