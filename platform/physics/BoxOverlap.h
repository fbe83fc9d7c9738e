#pragma once
// Whether two oriented boxes overlap or touch, by the separating-axis test over the boxes'
// face normals and the cross products of their edges.
#include "platform/physics/ColliderShape.h"

bool BoxesMeet(const ColliderShape& a, const ColliderShape& b);
