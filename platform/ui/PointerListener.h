#pragma once
// Pointer events as plain callbacks, for tests and tools that listen to an object
// without writing a component. Any callback left empty is skipped; having the listener
// at all makes the object take presses, drags and clicks.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/ui/EventHandlers.h"

class PointerListener : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;
    Callback onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(PointerEventData& e) override { Call(onDown, e); }
    void OnPointerUp(PointerEventData& e) override { Call(onUp, e); }
    void OnPointerClick(PointerEventData& e) override { Call(onClick, e); }
    void OnPointerEnter(PointerEventData& e) override { Call(onEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Call(onExit, e); }
    void OnBeginDrag(PointerEventData& e) override { Call(onBeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Call(onDrag, e); }
    void OnEndDrag(PointerEventData& e) override { Call(onEndDrag, e); }

private:
    static void Call(const Callback& fn, PointerEventData& e) {
        if (fn) fn(e);
    }
};
