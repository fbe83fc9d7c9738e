#pragma once
// A clean engine for every test: no objects, clock at zero, quiet console, and a
// headless driver at 60 frames per second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessDriver.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HeadlessDriver driver{60};
};

// A trace of lifecycle calls that tests compare against the expected order.
struct CallLog {
    std::vector<std::string> calls;
    void Add(const std::string& s) { calls.push_back(s); }
    int Count(const std::string& s) const;
    // Index of the first call equal to s, or -1.
    int IndexOf(const std::string& s) const;
};
