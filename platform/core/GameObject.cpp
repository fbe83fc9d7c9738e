/*
 * Carries out activation, component attachment and lookup over the engine's object list. A switch
 * stores its flag first and then calls the engine, so whatever the engine reads during that call
 * is already the new state. The static lookups scan the objects in list order and pass over those
 * that are destroyed or inactive in the hierarchy.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

Object::~Object() = default;
uint64_t Object::NextId() {
    static uint64_t next = 1;
    return next++;
}

GameObject* GameObject::Create(const std::string& name) { return Engine::Get().CreateObject(name); }

bool GameObject::WorkOutActiveInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The old answer must be taken before the flag changes, because the engine is handed it as
    // wasActive.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    // The count is shared by all objects, so this one bump makes every cached activeInHierarchy
    // answer stale, the descendants' included.
    ++switchVersion_;
    Engine::Get().HierarchyActivityChanged(this, was);
}

bool GameObject::persistent() const { return transform_->root()->gameObject()->dontDestroy_; }

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // The first component is the object's Transform.
    if (!transform_) transform_ = static_cast<Transform*>(raw);
    raw->transform_ = transform_;
    Engine::Get().Attach(this, raw);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto slash = nameOrPath.find('/');
    // Without a slash the whole string is the name; "Root/Arm/Hand" gives "Root" here and leaves
    // "Arm/Hand" for the search below that root.
    std::string first = nameOrPath.substr(0, slash);
    for (auto& go : Engine::Get().objects()) {
        if (!go->alive() || go->name != first || !go->activeInHierarchy()) continue;
        if (slash == std::string::npos) return go.get();
        if (go->transform()->parent()) continue;   // a path starts at a root
        Transform* t = go->transform()->Find(nameOrPath.substr(slash + 1));
        // A root that lacks the path does not end the search, as another root of the same name may
        // have it.
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (auto& go : Engine::Get().objects())
        if (go->alive() && go->tag == tag && go->activeInHierarchy()) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& go : Engine::Get().objects())
        if (go->alive() && go->tag == tag && go->activeInHierarchy()) out.push_back(go.get());
    return out;
}

const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

void Component::enabled(bool on) {
    if (!CanDisable() || enabled_ == on) return;
    enabled_ = on;
    Engine::Get().EnabledChanged(this);
}
