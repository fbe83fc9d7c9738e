#pragma once
// Delivering one kind of event to the handlers on an object. Only enabled components on
// active objects receive events.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

class ExecuteEvents {
public:
    template <class H>
    using Callback = void (H::*)(PointerEventData&);

    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->alive()) return false;
        for (auto& c : go->components())
            if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    // Calls `fn` on every handler of H on `go`; false when there was none.
    template <class H>
    static bool Execute(GameObject* go, PointerEventData& data, Callback<H> fn) {
        if (!CanHandle<H>(go)) return false;
        std::vector<Ref<Component>> targets;   // a handler may add or remove components
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
        for (auto& ref : targets) {
            Component* c = ref.get();
            if (c && c->isActiveAndEnabled()) (dynamic_cast<H*>(c)->*fn)(data);
        }
        return true;
    }

    // The nearest object from `go` up through its parents that handles H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go && go->alive() ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Executes on that nearest handler and returns it (null when nothing handled it).
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, Callback<H> fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, data, fn);
        return target;
    }
};
