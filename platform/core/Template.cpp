/*
 * Makes a new object tree from a template's builder, then names and places its root, all inside
 * one engine build so components wake with their final parent and pose.
 */
#include "platform/core/Template.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace {
GameObject* Build(const Template& t, Transform* parent, bool worldPositionStays, const Vector3* pos,
                  const Quaternion* rot) {
    if (!t.build) {
        Debug::LogError("Instantiate: the template '" + t.name + "' is empty");
        return nullptr;
    }
    Engine& e = Engine::Get();
    e.BeginBuild();
    GameObject* root = t.build();
    if (root) {
        root->name = (t.name.empty() ? root->name : t.name) + "(Clone)";
        // The parent is set first because the world position and rotation that follow are
        // converted to local values against it.
        if (parent) root->transform()->SetParent(parent, worldPositionStays);
        if (pos) root->transform()->position(*pos);
        if (rot) root->transform()->rotation(*rot);
    }
    e.EndBuild();
    return root;
}
}  // namespace

GameObject* Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
    return Build(t, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    return Build(t, parent, false, &position, &rotation);
}
