#pragma once
// Whether two oriented boxes overlap or touch, by the separating-axis test over the boxes'
// face normals and the cross products of their edges.
#include "platform/physics/ColliderShape.h"

bool BoxesMeet(const ColliderShape& a, const ColliderShape& b);
// The same, with each box's axes (ColliderShape::Axes) at hand.
bool BoxesMeet(const ColliderShape& a, const Vector3 (&aAxes)[3], const ColliderShape& b, const Vector3 (&bAxes)[3]);
