#pragma once
// The daily sign-in panel's widget tree, for the 854 × 480 phone layout: a dimmed cover, a
// window with seven day tiles (each showing its day and the coins `rewards` gives it), the
// sign button and a close button. Init is the scene's, when its menu starts.
#include <array>
#include <cstdint>

class Sign;
class Transform;

Sign* BuildSign(Transform* canvas, const std::array<int32_t, 7>& rewards);
