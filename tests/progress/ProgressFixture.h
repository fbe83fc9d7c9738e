#pragma once
// A fresh preference store per test and the game-data singletons created the way a launch
// creates them, so tests can "quit" and "launch" again over the same store.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "progress/CarManager.h"
#include "progress/CarTemplateDefaults.h"
#include "progress/GameDataGet.h"
#include "progress/MapManager.h"
#include "progress/PlayerManager.h"

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // GameDataGet, CarManager, PlayerManager, MapManager, in the launch order.
    void Launch(const std::string& sheetFolder = GameDataGet::kSheetFolder,
                int32_t carCount = CarTemplateDefaults::Count());
    // Drops the singletons and closes the store, as the end of the process does.
    void Quit();
    // Quit, reopen the same store, Launch with the same sheets.
    void Restart();

    // Writes the two sheet documents (nullopt: no file) into a new asset folder and returns
    // the folder's path for Launch.
    std::string WriteSheets(const std::optional<std::string>& carSheet, const std::optional<std::string>& mapSheet);

    std::filesystem::path dir;
    std::string prefsFile;
    std::string lastFolder = GameDataGet::kSheetFolder;
    int32_t lastCount = CarTemplateDefaults::Count();
    std::unique_ptr<GameDataGet> data;
    std::unique_ptr<CarManager> carManager;
    std::unique_ptr<PlayerManager> playerManager;
    std::unique_ptr<MapManager> mapManager;
};

// A small car sheet for rule tests: car 0 has five rows with easy numbers, car 1 is of
// kind 2, car 2 is an Ads car needing 3 advertisements, car 3 a 1500-coin car with six rows.
extern const char* const kRuleCarSheet;
// Maps: 0 open coin map, 1 for 1000 coins, 2 of kind 2, 3 an Ads map needing 2.
extern const char* const kRuleMapSheet;
