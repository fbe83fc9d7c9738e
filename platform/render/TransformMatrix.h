#pragma once
// The matrices of a transform chain, as the renderer and mesh baking need them.
#include "platform/core/Transform.h"
#include "platform/render/Matrix4x4.h"

// Parent chain composed exactly (non-uniform scale under rotation included).
Matrix4x4 LocalToWorldMatrix(const Transform& t);
Matrix4x4 WorldToLocalMatrix(const Transform& t);
