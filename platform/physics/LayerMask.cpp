/*
 * Keeps one shared table of names indexed by layer number; masks hold only bits, so renaming a
 * layer leaves them unchanged.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots are empty strings, so an empty name would otherwise match one, at first layer
    // 3.
    if (name.empty()) return -1;
    auto& n = Names();
    // When two layers share a name, the lower one wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return InRange(layer) ? Names()[static_cast<size_t>(layer)] : ""; }

int LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    // Unsigned, so that layer 31 can set the top bit; "Default" and "Water" give 1 | 16 = 17.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

// An empty name makes the layer unnamed again.
void LayerMask::SetName(int layer, std::string name) {
    if (InRange(layer)) Names()[static_cast<size_t>(layer)] = std::move(name);
}
