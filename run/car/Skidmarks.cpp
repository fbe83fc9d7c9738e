#include "run/car/Skidmarks.h"

#include <algorithm>
#include <iterator>

#include "platform/render/MeshFilter.h"

void Skidmarks::Awake() {
    sections_.assign(kMaxSections, Section{});
    quadsBeforeNext_ = 0;
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "Skidmarks";
    if (auto* filter = GetComponent<MeshFilter>()) filter->mesh(mesh_);
    if (!audio) audio = GetComponent<AudioSource>();
}

int32_t Skidmarks::AddSkidMark(Vector3 position, Vector3 normal, float intensity, int32_t lastIndex) {
    if (audio && !audio->isPlaying()) audio->Play();
    if (sections_.empty()) sections_.assign(kMaxSections, Section{});

    const Section* last = lastIndex >= 0 && lastIndex < kMaxSections ? &sections_[lastIndex] : nullptr;
    if (last && Vector3::Distance(last->position, position) < kMinDistance) return lastIndex;

    Section s;
    s.position = position + normal * kGroundOffset;
    s.normal = normal;
    s.intensity = Mathf::Clamp01(intensity);
    s.lastIndex = last ? lastIndex : -1;
    if (last) {
        Vector3 along = s.position - last->position;
        Vector3 side = Vector3::Cross(along, normal).normalized() * (kMarkWidth * 0.5f);
        s.quad[0] = last->position + side;
        s.quad[1] = last->position - side;
        s.quad[2] = s.position + side;
        s.quad[3] = s.position - side;
        s.hasQuad = true;
    }
    int32_t index = next_;
    if (mesh_) PlaceQuad(sections_[index], s);
    if (s.hasQuad) ++quadsBeforeNext_;
    sections_[index] = s;
    next_ = (next_ + 1) % kMaxSections;
    if (next_ == 0) quadsBeforeNext_ = 0;
    if (count_ < kMaxSections) ++count_;
    return index;
}

// The mesh holds the quads in ring order, so the section written at `next_` owns the four
// vertices after those of the quads in the slots before it. Only a strip's first section,
// which has no quad, shifts the quads behind it.
void Skidmarks::PlaceQuad(const Section& old, const Section& s) {
    if (!old.hasQuad && !s.hasQuad) return;
    std::vector<Vector3>& vertices = mesh_->editVertices();
    std::vector<Vector3>& normals = mesh_->editNormals();
    const auto at = static_cast<std::ptrdiff_t>(quadsBeforeNext_) * 4;
    if (old.hasQuad && s.hasQuad) {
        std::copy(std::begin(s.quad), std::end(s.quad), vertices.begin() + at);
        std::fill_n(normals.begin() + at, 4, s.normal);
        return;
    }
    std::vector<uint32_t>& triangles = mesh_->editTriangles();
    if (old.hasQuad) {
        vertices.erase(vertices.begin() + at, vertices.begin() + at + 4);
        normals.erase(normals.begin() + at, normals.begin() + at + 4);
        triangles.resize(triangles.size() - 6);
    } else {
        vertices.insert(vertices.begin() + at, std::begin(s.quad), std::end(s.quad));
        normals.insert(normals.begin() + at, 4, s.normal);
        // Clockwise seen from above (the normal's side), as the renderer's front faces wind.
        const auto base = static_cast<uint32_t>(vertices.size() - 4);
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
}
