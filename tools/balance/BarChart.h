#pragma once
// A grouped bar chart as a PNG picture: one group of bars per category (a car), one
// bar per series (a mode) in the series' colour, a title, labels under the groups, a
// value scale and a legend. Painted with the generators' painter, lettered with the UI
// font: the same figures give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

struct BarSeries {
    std::string name;
    Color color;
    std::vector<double> values;   // one per category
};

struct BarChart {
    std::string title;
    std::string unit;                      // said beside the scale
    std::vector<std::string> categories;
    std::vector<BarSeries> series;
    int width = 960, height = 420;

    // The picture as PNG bytes.
    std::vector<uint8_t> Png() const;
};
