/*
 * Creates scene objects and hangs components on them. Shape starts from Node and adds the mesh and
 * its material, while Trigger works on an object the caller already has.
 */
#include "scenes/cars/ModelParts.h"

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace ModelParts {
GameObject* Node(const std::string& name, Transform* parent, Vector3 local, Vector3 euler) {
    GameObject* go = GameObject::Create(name);
    // Attached first, without keeping the world pose, so the position and rotation set next count
    // in the parent's frame.
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->localPosition(local);
    go->transform()->localRotation(Quaternion::Euler(euler));
    return go;
}

GameObject* Shape(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vector3 local, Vector3 euler) {
    GameObject* go = Node(name, parent, local, euler);
    // The node is returned even here, so callers can go on to hang children on it.
    if (!Graphics::drawn()) return go;
    go->AddComponent<MeshFilter>(std::move(mesh));
    go->AddComponent<MeshRenderer>(std::move(material));
    return go;
}

BoxCollider* Trigger(GameObject* go, Vector3 size, Vector3 center) {
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    box->center(center);
    box->isTrigger(true);
    return box;
}
}  // namespace ModelParts
