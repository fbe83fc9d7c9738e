#pragma once
// A part of a game object. Engine-called hooks are protected virtuals; the engine
// decides when they run (see Engine.h for the lifecycle).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    // Components that can be switched off (behaviours, colliders, renderers, sources).
    bool enabled() const { return enabled_; }
    void enabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The number ComponentCast files this component's most-derived class under.
    uint32_t typeSlot() const;

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Components that cannot be switched off (Transform) return false.
    virtual bool CanDisable() const { return true; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;   // its object's, which never changes
    bool enabled_ = true;
    bool awoken_ = false;
    bool activeAndEnabled_ = false;
    bool destroyed_ = false;
    mutable uint32_t typeSlot_ = 0;   // 0 until first asked
};
