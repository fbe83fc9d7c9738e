#pragma once
// dynamic_cast for components, remembered per dynamic type. Whether a component converts
// to T, and at what offset, depends only on its most-derived class, so each class is
// tested once per T and later lookups are two array reads. GetComponent and friends run
// for every object in layout, physics and UI passes each frame, where the plain cast's
// type-name comparisons were most of the frame.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace component_cast_detail {
// A dense number per most-derived class, from 1.
uint32_t SlotOf(const std::type_info& type);

constexpr std::ptrdiff_t kUntested = PTRDIFF_MIN;
constexpr std::ptrdiff_t kNoCast = PTRDIFF_MAX;

template <class T>
inline std::vector<std::ptrdiff_t> offsets;   // by slot: kUntested, kNoCast or the offset
}  // namespace component_cast_detail

// The component's slot; found on first use, once the object is fully constructed.
inline uint32_t Component::typeSlot() const {
    if (!typeSlot_) typeSlot_ = component_cast_detail::SlotOf(typeid(*this));
    return typeSlot_;
}

template <class T>
T* ComponentCast(Component* c) {
    using namespace component_cast_detail;
    if (!c) return nullptr;
    std::vector<std::ptrdiff_t>& table = offsets<T>;
    const uint32_t slot = c->typeSlot();
    if (slot >= table.size()) table.resize(slot + 1, kUntested);
    std::ptrdiff_t& offset = table[slot];
    if (offset == kUntested) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNoCast;
        return t;
    }
    return offset == kNoCast ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
