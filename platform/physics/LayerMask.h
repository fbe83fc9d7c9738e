#pragma once
// The 32 layers a game object can be on, and bit masks of them. Layer names are set by
// the game through Physics::SetLayerName; the engine's built-in ones are there from the
// start (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI").
#include <initializer_list>
#include <string>
#include <string_view>

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value_(bits) {}
    constexpr operator int() const { return value_; }
    constexpr int value() const { return value_; }
    void value(int bits) { value_ = bits; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    template <class... Names>
    static int GetMask(const Names&... names) {
        return MaskOf({std::string_view(names)...});
    }

private:
    friend class Physics;
    static int MaskOf(std::initializer_list<std::string_view> names);
    static void SetName(int layer, std::string name);
    int value_ = 0;
};
