#pragma once
// Templates (prefabs): registered builders that make a new object tree on Instantiate.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

struct Template {
    std::string name;
    // Builds the tree and returns its root. Runs inside an engine build, so the new
    // components wake only after the whole tree exists.
    std::function<GameObject*()> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// The new root keeps the template's active state; it is named "<name>(Clone)".
GameObject* Instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

template <class T>
T* Instantiate(const Template& t, Transform* parent = nullptr) {
    GameObject* go = Instantiate(t, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    GameObject* go = Instantiate(t, position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
