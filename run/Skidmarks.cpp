#include "run/Skidmarks.h"

#include "platform/render/MeshFilter.h"

void Skidmarks::Awake() {
    sections_.assign(kMaxSections, Section{});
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
    sections_[index] = s;
    next_ = (next_ + 1) % kMaxSections;
    if (count_ < kMaxSections) ++count_;
    dirty_ = true;
    return index;
}

void Skidmarks::LateUpdate() {
    if (dirty_) RebuildMesh();
}

void Skidmarks::RebuildMesh() {
    dirty_ = false;
    if (!mesh_) return;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<uint32_t> triangles;
    for (int32_t i = 0; i < count_; ++i) {
        const Section& s = sections_[i];
        if (!s.hasQuad) continue;
        auto base = static_cast<uint32_t>(vertices.size());
        for (const Vector3& v : s.quad) {
            vertices.push_back(v);
            normals.push_back(s.normal);
        }
        // Clockwise seen from above (the normal's side), as the renderer's front faces wind.
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
    mesh_->vertices(std::move(vertices));
    mesh_->normals(std::move(normals));
    mesh_->triangles(std::move(triangles));
}
