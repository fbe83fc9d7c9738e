#include "progress/CarTemplateDefaults.h"

#include <array>
#include <string>

#include "platform/core/Debug.h"

namespace {
// One entry per car id, in the order of the car sheet: entry level cars first, the two
// motorbikes at 5 and 9, the fastest car last.
constexpr std::array<CarTemplateDefault, 12> kTemplates = {{
    {Color::FromBytes(214, 40, 40), false},     // 0  starter hatchback, red
    {Color::FromBytes(240, 240, 236), false},   // 1  compact, white
    {Color::FromBytes(38, 92, 178), false},     // 2  saloon, blue
    {Color::FromBytes(247, 184, 1), false},     // 3  pickup, taxi yellow
    {Color::FromBytes(52, 56, 64), false},      // 4  coupe, graphite
    {Color::FromBytes(20, 20, 22), true},       // 5  street bike, black
    {Color::FromBytes(0, 150, 136), false},     // 6  hot hatch, teal
    {Color::FromBytes(255, 111, 0), false},     // 7  muscle car, orange
    {Color::FromBytes(170, 174, 180), false},   // 8  grand tourer, silver
    {Color::FromBytes(120, 200, 30), true},     // 9  superbike, lime
    {Color::FromBytes(110, 24, 150), false},    // 10 sports car, purple
    {Color::FromBytes(192, 0, 24), false},      // 11 hypercar, racing red
}};
}  // namespace

int32_t CarTemplateDefaults::Count() { return static_cast<int32_t>(kTemplates.size()); }

CarTemplateDefault CarTemplateDefaults::Get(int32_t carid) {
    if (carid < 0 || carid >= Count()) {
        Debug::LogError("CarTemplateDefaults: no car template " + std::to_string(carid) + " (there are " +
                        std::to_string(Count()) + "); it reads as a white car");
        return {Color::white(), false};
    }
    return kTemplates[static_cast<size_t>(carid)];
}
