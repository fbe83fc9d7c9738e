#pragma once
// The screen orientation an app-open advertisement is requested for (the engine's numbers).

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

const char* Name(ScreenOrientation orientation);
