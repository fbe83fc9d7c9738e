#pragma once
// The scene's one skid-mark renderer: strips of dark quads laid on the road behind the
// skidding wheels, kept in a ring so an endless run never grows the mesh. Each section
// bakes its own quad when it is added, so overwriting an old section never breaks a
// newer strip.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

class Skidmarks : public Behaviour {
public:
    static constexpr int32_t kMaxSections = 1024;
    // Sections closer than this to the previous one add nothing: a wheel standing still
    // would otherwise fill the ring with zero-length quads.
    static constexpr float kMinDistance = 0.1f;
    static constexpr float kMarkWidth = 0.3f;
    // Lifts the marks off the road so they do not flicker into it.
    static constexpr float kGroundOffset = 0.02f;

    // Lays a section at `position` on a surface facing `normal`. `lastIndex` is the section
    // this one continues (−1 starts a new strip). Returns the new section's index (or
    // `lastIndex` when the wheel has not moved far enough) and starts `audio` if it is
    // not playing.
    int32_t AddSkidMark(Vector3 position, Vector3 normal, float intensity, int32_t lastIndex);

    // The skid sound: started by a new mark, stopped by the wheels.
    Ref<AudioSource> audio;

    // The mesh drawn by this object's renderer, changed by each section added.
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    struct Section {
        Vector3 position;
        Vector3 normal;
        float intensity = 0;
        int32_t lastIndex = -1;
        bool hasQuad = false;
        Vector3 quad[4];   // last left, last right, this left, this right
    };
    const Section& section(int32_t index) const { return sections_.at(static_cast<size_t>(index)); }
    int32_t sectionCount() const { return count_; }

    void Awake() override;

private:
    // Brings the mesh in line with the ring slot at `next_` going from `old` to `s`.
    void PlaceQuad(const Section& old, const Section& s);

    std::vector<Section> sections_;
    int32_t quadsBeforeNext_ = 0;   // sections with a quad in the slots before next_
    int32_t next_ = 0;
    int32_t count_ = 0;
    std::shared_ptr<Mesh> mesh_;
};
