/*
 * Turns contact points into one mesh of flat skid quads, kept in a ring of kMaxSections sections.
 * AddSkidMark joins the new point to the caller's previous one and returns an index, which the
 * caller passes back to continue the strip. PlaceQuad patches the vertex arrays in place of a full
 * rebuild, and LateUpdate hands them to the mesh once per frame, however many marks came in.
 */
#include "run/Skidmarks.h"

#include <algorithm>
#include <iterator>

#include "platform/render/MeshFilter.h"

void Skidmarks::Awake() {
    sections_.assign(kMaxSections, Section{});
    ClearGeometry();
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "Skidmarks";
    if (auto* filter = GetComponent<MeshFilter>()) filter->mesh(mesh_);
    if (!audio) audio = GetComponent<AudioSource>();
}

int32_t Skidmarks::AddSkidMark(Vector3 position, Vector3 normal, float intensity, int32_t lastIndex) {
    if (audio && !audio->isPlaying()) audio->Play();
    if (sections_.empty()) {
        sections_.assign(kMaxSections, Section{});
        ClearGeometry();
    }

    // An index out of range, such as -1, starts a new strip: the section is stored without a quad
    // and serves as the anchor for the next call.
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
    // The old section must still be in its slot here, since its hasQuad decides whether PlaceQuad
    // overwrites, erases or inserts.
    PlaceQuad(sections_[index], s);
    sections_[index] = s;
    next_ = (next_ + 1) % kMaxSections;
    // After the wrap slot 0 is next and no quad lies before it.
    if (next_ == 0) quadsBeforeNext_ = 0;
    if (count_ < kMaxSections) ++count_;
    dirty_ = true;
    return index;
}

void Skidmarks::ClearGeometry() {
    vertices_.clear();
    normals_.clear();
    triangles_.clear();
    quadsBeforeNext_ = 0;
}

// The geometry holds the quads in ring order, so the section written at `next_` owns the
// four vertices after those of the quads in the slots before it. Only a strip's first
// section, which has no quad, shifts the quads behind it.
void Skidmarks::PlaceQuad(const Section& old, const Section& s) {
    // With three quads in the slots before, the write starts at vertex 12.
    const auto at = static_cast<std::ptrdiff_t>(quadsBeforeNext_) * 4;
    if (old.hasQuad && s.hasQuad) {
        std::copy(std::begin(s.quad), std::end(s.quad), vertices_.begin() + at);
        std::fill_n(normals_.begin() + at, 4, s.normal);
    } else if (old.hasQuad) {
        vertices_.erase(vertices_.begin() + at, vertices_.begin() + at + 4);
        normals_.erase(normals_.begin() + at, normals_.begin() + at + 4);
        // Triangle indices depend on a quad's place alone, so dropping the last six fits whichever
        // quad was erased.
        triangles_.resize(triangles_.size() - 6);
    } else if (s.hasQuad) {
        vertices_.insert(vertices_.begin() + at, std::begin(s.quad), std::end(s.quad));
        normals_.insert(normals_.begin() + at, 4, s.normal);
        // Clockwise seen from above (the normal's side), as the renderer's front faces wind.
        const auto base = static_cast<uint32_t>(vertices_.size() - 4);
        triangles_.insert(triangles_.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
    if (s.hasQuad) ++quadsBeforeNext_;
}

void Skidmarks::LateUpdate() {
    if (dirty_) RebuildMesh();
}

void Skidmarks::RebuildMesh() {
    dirty_ = false;
    if (!mesh_) return;
    mesh_->vertices(vertices_);
    mesh_->normals(normals_);
    mesh_->triangles(triangles_);
}
