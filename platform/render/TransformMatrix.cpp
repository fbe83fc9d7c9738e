/*
 * Recurses up the parent chain, multiplying the root's matrix leftmost, and inverts that product
 * for the way back.
 */
#include "platform/render/TransformMatrix.h"

Matrix4x4 LocalToWorldMatrix(const Transform& t) {
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? LocalToWorldMatrix(*t.parent()) * local : local;
}

Matrix4x4 WorldToLocalMatrix(const Transform& t) { return LocalToWorldMatrix(t).inverse(); }
