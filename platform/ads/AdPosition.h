#pragma once
// Where the advertising SDK places a banner view; the numbers are that SDK's.

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

const char* Name(AdPosition position);
