// "Play3": a mountain pass on a snowy morning, pines and snow banks, pale mist.
#include "scenes/run/MapLooks.h"

MapLook Play3Look() {
    MapLook l;
    l.scene = "Play3";
    l.sky = Color(0.82f, 0.86f, 0.92f);
    l.fogStart = 30.0f;
    l.fogEnd = 150.0f;
    l.ambient = Color(0.52f, 0.55f, 0.62f);
    l.sunEuler = Vector3(25, -70, 0);
    l.sunColor = Color(0.95f, 0.95f, 1.0f);
    l.sunIntensity = 0.75f;
    l.asphalt = Color(0.28f, 0.30f, 0.33f);
    l.lines = Color(0.98f, 0.98f, 1.0f);
    l.verge = Color(0.93f, 0.95f, 0.98f);
    l.barrier = Color(0.80f, 0.30f, 0.25f);
    l.roadside = Roadside::Snow;
    l.propA = Color(0.14f, 0.32f, 0.22f);
    l.propB = Color(0.45f, 0.33f, 0.25f);
    l.trafficLights = true;   // poor visibility: lamps on
    // Traffic, snowy morning: strong colours that stand out from the snow.
    l.trafficPaint = {Color(0.10f, 0.30f, 0.60f), Color(0.60f, 0.08f, 0.10f), Color(0.05f, 0.55f, 0.45f),
                      Color(0.95f, 0.45f, 0.05f), Color(0.20f, 0.22f, 0.26f), Color(0.90f, 0.90f, 0.95f)};
    return l;
}
