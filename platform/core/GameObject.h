#pragma once
// A named node of the scene: a Transform and a list of components.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Transform.h"

class GameObject : public Object {
public:
    // Creates an empty object in the current scene. While a scene or template is being
    // built, its components wake up once the whole build is done.
    static GameObject* Create(const std::string& name = "GameObject");

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    // Remembered until some object is switched on or off or changes parent.
    bool activeInHierarchy() const {
        const uint64_t hierarchy = Transform::hierarchyVersion();
        if (activeAtHierarchy_ != hierarchy || activeAtSwitch_ != switchVersion_) {
            activeInHierarchy_ = WorkOutActiveInHierarchy();
            activeAtHierarchy_ = hierarchy;
            activeAtSwitch_ = switchVersion_;
        }
        return activeInHierarchy_;
    }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // Kept across scene loads (applies to the object's root).
    bool persistent() const;
    // The scene the object was created in ("" for objects kept across loads).
    const std::string& scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto* c = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(c));
        return c;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (T* t = c->destroyed_ ? nullptr : ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    // Calls f with each component of type T, as GetComponents would list them, without
    // making the list.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (auto& c : components_)
            if (T* t = c->destroyed_ ? nullptr : ComponentCast<T>(c.get())) f(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&out](T* t) { out.push_back(t); });
        return out;
    }
    // Depth first from this object; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with this name; a path ("Root/Child") is looked up below a root.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_->children()) c->gameObject()->CollectInChildren(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool live_ = false;       // false while its scene or template is still being built
    bool destroyed_ = false;
    bool dontDestroy_ = false;
    uint64_t buildStamp_ = 0;   // the engine's mark of the build that made it live
    bool WorkOutActiveInHierarchy() const;
    // activeInHierarchy's answer and the versions it was worked out at (0: never).
    mutable bool activeInHierarchy_ = false;
    mutable uint64_t activeAtHierarchy_ = 0;
    mutable uint64_t activeAtSwitch_ = 0;
    static inline uint64_t switchVersion_ = 1;   // counts every SetActive that changed something
    std::string scene_;
};

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
