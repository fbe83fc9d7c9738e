/*
 * Scans the scene's lights on each call; of equally bright ones, the first found wins.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"

Light* Light::mainDirectional() {
    Light* best = nullptr;
    for (Light* l : FindObjectsOfType<Light>())
        if (l->enabled() && l->type() == LightType::Directional && (!best || l->intensity() > best->intensity()))
            best = l;
    return best;
}
