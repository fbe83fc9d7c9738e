/*
 * Gives each class the next number when it is first seen, and the same number ever after.
 */
#include "platform/core/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

uint32_t component_cast_detail::SlotOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> slots;
    auto [at, added] = slots.try_emplace(std::type_index(type), static_cast<uint32_t>(slots.size() + 1));
    return at->second;
}
