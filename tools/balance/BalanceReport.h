#pragma once
// The balance report's page and charts from the gathered runs.
#include <string>
#include <vector>

#include "tools/balance/BalanceRuns.h"
#include "tools/balance/BarChart.h"

// The three charts by car and mode: coins per minute, time to crash, close passes per
// minute. File names are the keys of `charts` in the page.
struct NamedChart {
    std::string file;
    BarChart chart;
};
std::vector<NamedChart> BalanceCharts(const std::vector<BalanceRun>& runs);

// The Markdown page: what was run, the charts, the figures and the prices in runs.
std::string BalanceMarkdown(const std::vector<BalanceRun>& runs, const std::vector<NamedChart>& charts,
                            const std::vector<PriceLine>& prices);
