// rl_balance: gathers a balance sweep's runs into runs.csv, three charts and README.md
// in the output folder.
//   rl_balance <runs file> <out dir>
// The runs file holds one "car<TAB>map<TAB>mode<TAB>seed<TAB>seconds<TAB>{json}" line
// per headless run (scripts/balance.sh writes it).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/BoundedFile.h"
#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceRuns.h"

namespace {
// A failed open leaves the stream in a failed state too, so the one test at the end covers opening
// and writing. Binary mode keeps line ends and PNG bytes unchanged on Windows.
bool WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}
}  // namespace

// Returns 2 for wrong arguments or an unreadable file, 1 when there are no runs, a line was bad or
// a file could not be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rl_balance <runs file> <out dir>\n");
        return 2;
    }
    std::string why;
    const auto text = BoundedFile::Read(argv[1], size_t{1} << 30, &why);
    if (!text) {
        std::fprintf(stderr, "rl_balance: cannot read %s: %s\n", argv[1], why.c_str());
        return 2;
    }
    std::vector<std::string> errors;
    const std::vector<BalanceRun> runs = ParseBalanceRuns(*text, errors);
    // Bad lines do not stop the report: it is made from the runs that could be read, and the exit
    // code tells of the rest.
    for (const std::string& e : errors) std::fprintf(stderr, "rl_balance: %s: %s\n", argv[1], e.c_str());
    if (runs.empty()) {
        std::fprintf(stderr, "rl_balance: no runs in %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path out = argv[2];
    // Must come before the first WriteFile, as an ofstream does not create folders.
    std::filesystem::create_directories(out);
    bool ok = true;
    const std::string csv = RunsCsv(runs);
    // With &= the later files are still written after one fails, and the failure is remembered for
    // the message at the end.
    ok &= WriteFile(out / "runs.csv", csv.data(), csv.size());
    const std::vector<NamedChart> charts = BalanceCharts(runs);
    for (const NamedChart& c : charts) {
        const std::vector<uint8_t> png = c.chart.Png();
        ok &= WriteFile(out / c.file, png.data(), png.size());
    }
    const std::string md = BalanceMarkdown(runs, charts, PriceLines(runs));
    ok &= WriteFile(out / "README.md", md.data(), md.size());
    if (!ok) std::fprintf(stderr, "rl_balance: cannot write under %s\n", out.string().c_str());
    return ok && errors.empty() ? 0 : 1;
}
