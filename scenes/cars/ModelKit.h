#pragma once
// Bakes a procedural model into one mesh per look: every box, cylinder and lofted panel
// added under a look ends up in that look's mesh, so a whole car body draws in a handful
// of calls however many pieces it is made of.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

// The surfaces a vehicle is made of; each becomes one mesh with one material.
enum class Look : int {
    Paint,      // the body colour the garage repaints
    Roof,       // the body colour on the cabin (a second mesh, so the cabin can differ)
    Glass,      // windows, opaque from outside
    Trim,       // black plastic: bumpers, sills, grille, mirrors, wheel wells
    Chrome,     // bright metal: rims' spokes, exhausts, handles
    Interior,   // the cabin seen from inside: liner, pillars, door panels, floor
    HeadLens,   // headlamp glass, always a little lit
    TailLens,   // rear lamp glass
    Tyre,       // rubber and the dark wheel discs
    Count
};

// One cross-section of a lofted panel: a closed convex polygon in the xy plane at `z`.
// Every section of one loft has the same number of points, in the same order.
struct LoftSection {
    float z = 0;
    std::vector<Vector2> points;
};

// Which quads of a loft are kept: edge e joins points e and e+1 (the last joins back to
// 0); segment s lies between sections s and s+1.
using LoftFilter = std::function<bool(int edge, int segment)>;

// A model baked into one mesh per look (null where the model has none of that look).
struct BodyMeshes {
    std::array<std::shared_ptr<Mesh>, static_cast<size_t>(Look::Count)> looks;
    const std::shared_ptr<Mesh>& operator[](Look l) const { return looks[static_cast<size_t>(l)]; }
};

class ModelKit {
public:
    void Add(Look look, std::shared_ptr<Mesh> mesh, const Matrix4x4& at = Matrix4x4::identity());
    void Box(Look look, Vector3 size, Vector3 at, Vector3 euler = Vector3::zero());
    // Upright along y at `at` before `euler` turns it.
    void Cylinder(Look look, float radius, float height, int segments, Vector3 at, Vector3 euler = Vector3::zero());
    // The quads the filter keeps, facing outward (or inward, for an inside lining); every
    // edge is its own smooth strip along z, so panels meet with crisp lines.
    void Loft(Look look, const std::vector<LoftSection>& sections, const LoftFilter& keep, bool inward = false);
    // A flat lid over a section, facing +z (front) or -z.
    void Cap(Look look, const LoftSection& section, bool front);
    // A smooth ellipsoid with the given radii (helmets, tanks, knobs, hands).
    void Ellipsoid(Look look, Vector3 radii, Vector3 at, Vector3 euler = Vector3::zero(), int sides = 10, int rings = 6);
    // A capped prism from `from` to `to` whose elliptical section (radii across and along
    // `up`) tapers from `r0` to `r1`: each side is a flat facet, so bones and knuckles
    // catch the light apart. `up` must not lie along the prism.
    void Segment(Look look, Vector3 from, Vector3 to, Vector2 r0, Vector2 r1, Vector3 up, int sides = 6);

    bool Has(Look look) const { return !parts_[Index(look)].empty(); }
    // The look's parts baked together; null when it has none.
    std::shared_ptr<Mesh> Bake(Look look) const;
    // Every look baked.
    BodyMeshes BakeAll() const;

    // The loft's quads as a mesh of their own.
    static std::shared_ptr<Mesh> LoftMesh(const std::vector<LoftSection>& sections, const LoftFilter& keep, bool inward);
    // A flat lid over a section as a mesh of its own.
    static std::shared_ptr<Mesh> CapMesh(const LoftSection& section, bool front);

private:
    static size_t Index(Look look) { return static_cast<size_t>(look); }
    std::array<std::vector<CombineInstance>, static_cast<size_t>(Look::Count)> parts_;
};
