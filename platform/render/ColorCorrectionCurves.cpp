/*
 * Keeps saturation within 0..1: a request for 1.7 stores 1.
 */
#include "platform/render/ColorCorrectionCurves.h"

#include "platform/math/Mathf.h"

void ColorCorrectionCurves::saturation(float s) { saturation_ = Mathf::Clamp01(s); }
