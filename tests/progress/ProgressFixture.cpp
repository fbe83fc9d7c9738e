/*
 * Gives each test its own preferences file and lets it write configuration sheets to disk.
 * WriteSheets returns a folder name to hand to Launch, which builds the game data and then the
 * managers; Quit drops them in reverse and closes the store. Restart repeats the last launch over
 * the same file, so a test can check what was really saved.
 */
#include "tests/progress/ProgressFixture.h"

#include <unistd.h>

#include <fstream>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
// Sheet folders live under one search root for the whole process; each WriteSheets call
// makes a new folder, since loaded assets are cached by path.
struct SheetRootDir {
    fs::path path = fs::temp_directory_path() / ("rl-progress-sheets-" + std::to_string(::getpid()));
    SheetRootDir() {
        fs::create_directories(path);
        Resources::AddSearchPath(path.string());
    }
    ~SheetRootDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters in a destructor.
        fs::remove_all(path, ec);
    }
};
// The first call creates the folder and registers the search path; later calls reuse it. The
// folder is removed when statics are destroyed at process exit.
const fs::path& SheetRoot() {
    static const SheetRootDir root;
    return root.path;
}
// Raised before each use, so the folders are sheets1, sheets2 and so on, with no name repeated
// within a process.
int folderCounter = 0;
}  // namespace

// Car 0 has five rows, cars 1 and 2 one each, and car 3 two. Row 7 carries fractions and a
// negative number (250.9, -3.7, 170.5), and row 2 is the only one whose carAcc starts with 1.
// Tests may depend on these exact numbers.
const char* const kRuleCarSheet = R"({"CarInfoConfigs": [
  {"objid": 0, "carid": 0, "carname": "CarOK0", "price": [0, 0], "carMaxSpeed": [0, 0, 100], "carAcc": [0, 0, 5], "carBrake": [0, 0, 8], "carNos": [0, 0, 3]},
  {"objid": 1, "carid": 0, "carname": "CarOK0", "price": [0, 0], "carMaxSpeed": [0, 100, 110], "carAcc": [0, 10, 6], "carBrake": [0, 20, 9], "carNos": [0, 30, 4]},
  {"objid": 2, "carid": 0, "carname": "CarOK0", "price": [0, 0], "carMaxSpeed": [0, 200, 120], "carAcc": [1, 20, 7], "carBrake": [0, 40, 10], "carNos": [0, 60, 5]},
  {"objid": 3, "carid": 0, "carname": "CarOK0", "price": [0, 0], "carMaxSpeed": [0, 300, 130], "carAcc": [0, 30, 8], "carBrake": [0, 60, 11], "carNos": [0, 90, 6]},
  {"objid": 4, "carid": 0, "carname": "CarOK0", "price": [0, 0], "carMaxSpeed": [0, 400, 140], "carAcc": [0, 40, 9], "carBrake": [0, 80, 12], "carNos": [0, 120, 7]},
  {"objid": 5, "carid": 1, "carname": "CarOK1", "price": [2, 500], "carMaxSpeed": [0, 0, 150], "carAcc": [0, 0, 6], "carBrake": [0, 0, 9], "carNos": [0, 0, 4]},
  {"objid": 6, "carid": 2, "carname": "CarOK2", "price": [1, 3], "carMaxSpeed": [0, 0, 160], "carAcc": [0, 0, 6], "carBrake": [0, 0, 9], "carNos": [0, 0, 4]},
  {"objid": 7, "carid": 3, "carname": "CarOK3", "price": [0, 1500], "carMaxSpeed": [0, 250.9, 170.5], "carAcc": [0, -3.7, 7], "carBrake": [0, 0, 10], "carNos": [0, 0, 5]},
  {"objid": 8, "carid": 3, "carname": "CarOK3", "price": [0, 1500], "carMaxSpeed": [0, 300, 180], "carAcc": [0, 50, 8], "carBrake": [0, 50, 11], "carNos": [0, 50, 6]}
]})";

const char* const kRuleMapSheet = R"({"MapInfoConfigs": [
  {"mapid": 0, "scene_name": "Harbour", "locktype": [0, 0]},
  {"mapid": 1, "scene_name": "Dunes", "locktype": [0, 1000]},
  {"mapid": 2, "scene_name": "Lights", "locktype": [2, 700]},
  {"mapid": 3, "scene_name": "Peaks", "locktype": [1, 2]}
]})";

void ProgressTest::SetUp() {
    Debug::console(false);
    Debug::logEnabled(true);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterized tests have a slash in their names, which would split the path into nested
    // folders: "Suite/0" becomes "Suite_0".
    for (char& c : name)
        if (c == '/') c = '_';
    dir = fs::temp_directory_path() / ("rl-progress-" + std::to_string(::getpid()) + "-" + name);
    // Process ids are reused, so a folder left by an earlier run is cleared to start with an empty
    // store.
    fs::remove_all(dir);
    fs::create_directories(dir);
    prefsFile = (dir / "prefs.sqlite").string();
    PlayerPrefs::Open(prefsFile);
}

void ProgressTest::TearDown() {
    // The store is closed before its file is deleted.
    Quit();
    fs::remove_all(dir);
}

void ProgressTest::Launch(const std::string& sheetFolder, int32_t carCount) {
    lastFolder = sheetFolder;
    lastCount = carCount;
    data = std::make_unique<GameDataGet>(sheetFolder);
    carManager = std::make_unique<CarManager>(carCount);
    playerManager = std::make_unique<PlayerManager>();
    mapManager = std::make_unique<MapManager>();
}

// Resetting an empty pointer does nothing, so the managers can be dropped even if the test never
// launched or has already quit.
void ProgressTest::Quit() {
    mapManager.reset();
    playerManager.reset();
    carManager.reset();
    data.reset();
    PlayerPrefs::Close();
}

void ProgressTest::Restart() {
    // Quitting first also ensures the old managers are gone before new ones are built; assigning
    // over them would construct the new one first.
    Quit();
    PlayerPrefs::Open(prefsFile);
    Launch(lastFolder, lastCount);
}

std::string ProgressTest::WriteSheets(const std::optional<std::string>& carSheet,
                                      const std::optional<std::string>& mapSheet) {
    std::string folder = "sheets" + std::to_string(++folderCounter);
    fs::path at = SheetRoot() / folder;
    fs::create_directories(at);
    // An absent optional writes no file at all, unlike an empty string, which writes an empty one.
    if (carSheet) std::ofstream(at / (std::string(GameDataGet::CarSheetName) + ".json")) << *carSheet;
    if (mapSheet) std::ofstream(at / (std::string(GameDataGet::MapSheetName) + ".json")) << *mapSheet;
    return folder;
}
