#pragma once
// A float as its shortest text reads, so printed JSON shows 12.5 rather than 12.5000000001.
#include <string>

#include "platform/math/NumberFormat.h"

inline double JsonFloat(float v) { return std::stod(NumberFormat::Float(v)); }
