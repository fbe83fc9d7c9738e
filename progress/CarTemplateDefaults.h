#pragma once
// What every car template starts with before the player repaints it: its body colour
// and whether it is a motorbike. The car models take their body material's colour from
// here, and the catalogue falls back to the same colour for a car never repainted, so
// the garage and the run always agree. Car ids index this table; its size is the
// number of car templates.
#include <cstdint>

#include "platform/math/Color.h"

struct CarTemplateDefault {
    Color bodyColor;
    bool isMoto = false;
};

class CarTemplateDefaults {
public:
    static int32_t Count();
    // An id outside the table logs an error and gives a white car.
    static CarTemplateDefault Get(int32_t carid);
    static Color BodyColor(int32_t carid) { return Get(carid).bodyColor; }
    static bool IsMoto(int32_t carid) { return Get(carid).isMoto; }
};
