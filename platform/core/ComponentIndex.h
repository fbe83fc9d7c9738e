#pragma once
// The components of each type that FindObjectsOfType has been asked for, kept up to date
// as components are attached and swept. A lookup then costs the matches, not a type test
// of every component in the scene (a per-frame lookup in a full scene spent most of its
// time in dynamic_cast). Each list keeps the order a scan of every object would give:
// object creation order, then component order within the object.
#include <memory>
#include <vector>

#include "platform/core/ComponentCast.h"

class GameObject;

class ComponentIndex {
public:
    // Converts to the indexed type, or null; one function per type, which is also its key.
    using Cast = void* (*)(Component*);
    template <class T>
    static void* CastTo(Component* c) { return ComponentCast<T>(c); }

    struct Entry {
        Component* component;
        void* typed;   // the component as the indexed type
    };

    // The list for one type, built from `objects` the first time the type is asked for.
    const std::vector<Entry>& Of(Cast cast, const std::vector<std::unique_ptr<GameObject>>& objects);
    // `c` has just become the last component of its object.
    void Added(Component* c);
    // Drops destroyed components before they are freed.
    void Sweep();
    void Clear();

private:
    struct List {
        Cast cast;
        std::vector<Entry> entries;
    };
    std::vector<List> lists_;   // one per type asked for: a handful
};
