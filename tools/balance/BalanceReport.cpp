/*
 * Turns the gathered runs into three bar charts and a Markdown page. Both group the runs through
 * Aggregate, so a bar and its table row show the same figure. The page links each chart by its
 * file name and does not write the pictures, so they must be saved under those names beside it.
 * Prices arrive already worked out and are only laid out here.
 */
#include "tools/balance/BalanceReport.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace {
// Sets the order of the series, and each mode takes the colour at its own position below, so the
// two lists must grow together. The names have to match the mode text of the runs, or the lookup
// finds no cell.
const std::vector<std::string> kModes = {"One", "Two", "Timer", "No"};
const Color kModeColors[] = {Color(0.20f, 0.45f, 0.80f), Color(0.90f, 0.45f, 0.15f), Color(0.25f, 0.65f, 0.35f),
                             Color(0.55f, 0.40f, 0.70f)};

std::string Fixed(double v, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, v);
    return text;
}

// The distinct cars in rising order. Categories and values are both filled by walking this set,
// which keeps each bar over its own car.
std::set<int> Cars(const std::vector<BalanceRun>& runs) {
    std::set<int> cars;
    for (const BalanceRun& r : runs) cars.insert(r.car);
    return cars;
}

// The figure to plot is passed as a pointer to a member of BalanceCell, so one function builds all
// three charts.
BarChart ByCarAndMode(const std::vector<BalanceRun>& runs, std::string title, std::string unit,
                      double BalanceCell::*figure, bool crashingModesOnly) {
    const auto cells = Aggregate(runs);
    BarChart chart;
    chart.title = std::move(title);
    chart.unit = std::move(unit);
    for (int car : Cars(runs)) chart.categories.push_back("car " + std::to_string(car));
    for (size_t m = 0; m < kModes.size(); ++m) {
        // Mode No has no crash and no coins to show, so charts about those leave it out.
        if (crashingModesOnly && kModes[m] == "No") continue;
        BarSeries s{kModes[m], kModeColors[m], {}};
        for (int car : Cars(runs)) {
            auto it = cells.find({car, kModes[m]});
            // A car without runs in this mode still adds a value, 0. Skipping it would shift the
            // later bars under the wrong car.
            s.values.push_back(it == cells.end() ? 0 : it->second.*figure);
        }
        chart.series.push_back(std::move(s));
    }
    return chart;
}
}  // namespace

std::vector<NamedChart> BalanceCharts(const std::vector<BalanceRun>& runs) {
    return {
        {"coins_per_minute.png", ByCarAndMode(runs, "Coins per minute by car and mode", "coins a minute, as the game-over screen credits them (mode No pays none)",
                                              &BalanceCell::coinsPerMinute, true)},
        {"time_to_crash.png", ByCarAndMode(runs, "Time to crash by car and mode", "seconds, mean (a run still going at its limit counts the limit)",
                                           &BalanceCell::meanCrashS, true)},
        {"close_passes_per_minute.png", ByCarAndMode(runs, "Close passes per minute by car and mode",
                                                     "close passes a minute of driving", &BalanceCell::passesPerMinute, false)},
    };
}

// The runs, charts and prices should come from the same gathering; nothing here checks that they
// agree.
std::string BalanceMarkdown(const std::vector<BalanceRun>& runs, const std::vector<NamedChart>& charts,
                            const std::vector<PriceLine>& prices) {
    std::set<int> maps;
    std::set<uint64_t> seeds;
    // Distinct limits, printed one after another: runs of 60 and 120 seconds give "60 s 120 s".
    std::set<double> limits;
    for (const BalanceRun& r : runs) {
        maps.insert(r.map);
        seeds.insert(r.seed);
        limits.insert(r.limitS);
    }
    std::ostringstream md;
    md << "# Balance report\n\n";
    // The first number counts the runs that were read, while the others count distinct values.
    // With failed runs left out, it can be less than their product.
    md << runs.size() << " headless runs driven by the autopilot: " << Cars(runs).size() << " cars × " << maps.size()
       << " maps × the modes × " << seeds.size() << " seeds, each for at most ";
    for (double l : limits) md << Fixed(l, 0) << " s ";
    md << "of game time. Coins are those of each run's game-over record: credited at a crash, and for a run still "
          "going at its limit what the game-over screen would credit had it ended there. A run of mode No never "
          "ends in a game over and earns none. Figures per run are in `runs.csv`.\n\n";
    for (const NamedChart& c : charts) md << "![" << c.chart.title << "](" << c.file << ")\n\n";

    md << "## By car and mode\n\n| car | mode | runs | crashed | coins / min | coins / run | time to crash (s) | "
          "close passes / min |\n|---|---|---|---|---|---|---|---|\n";
    // Only pairs of car and mode that were run get a row, whereas the charts draw a missing pair
    // as 0.
    for (const auto& [key, c] : Aggregate(runs))
        md << "| " << key.first << " | " << key.second << " | " << c.runs << " | " << c.crashes << " | "
           << Fixed(c.coinsPerMinute, 1) << " | " << Fixed(c.coinsPerRun, 0) << " | " << Fixed(c.meanCrashS, 1) << " | "
           << Fixed(c.passesPerMinute, 2) << " |\n";

    md << "\n## What the shipped prices cost\n\nRuns of the paying car at its coins per run (modes One, Two and "
          "Timer, maps together): car 0, the starter, pays for cars and maps; each car pays for its own upgrades "
          "to the top.\n\n| item | price | runs | paid by |\n|---|---|---|---|\n";
    // The runs column has three cases: a number when one is known, including 0 for an open item;
    // "no paying run" when there is a coin price but no income; and a dash for ads, which have no
    // coin price.
    for (const PriceLine& p : prices)
        md << "| " << p.what << " | " << p.price << " | "
           << (p.runs ? std::to_string(*p.runs) : (p.coins ? "no paying run" : "–")) << " | car " << p.earner
           << " |\n";
    return md.str();
}
