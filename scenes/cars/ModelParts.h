#pragma once
// The few builders every procedural model and scene here is made of: an empty node, a
// drawn part, a trigger volume. Parts take shared meshes and materials, so a template
// builds many objects from a handful of assets.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ModelParts {
// An empty child of `parent` (or a root when null) at a local pose.
GameObject* Node(const std::string& name, Transform* parent, Vector3 local = Vector3::zero(),
                 Vector3 euler = Vector3::zero());
// A drawn child: the mesh with the material (in a run that draws nothing, only the node).
GameObject* Shape(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vector3 local, Vector3 euler = Vector3::zero());
// A trigger box on `go`.
BoxCollider* Trigger(GameObject* go, Vector3 size, Vector3 center = Vector3::zero());
}  // namespace ModelParts
