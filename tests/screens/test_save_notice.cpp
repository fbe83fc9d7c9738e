// The notice that progress cannot be saved: raised once by the store, shown over every
// scene for a few real seconds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "screens/SaveNotice.h"
#include "tests/progress/ContextFixture.h"

namespace {
using SaveNoticeTest = ContextTest;

TEST_F(SaveNoticeTest, AProfileHeldElsewhereIsToldOnceForAFewSeconds) {
    PlayerPrefs::Close();
    // Another process's hold on the profile, as the store sees it.
    int held = ::open((prefsFile + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    PlayerPrefs::Open(prefsFile);
    SaveNotice* notice = SaveNotice::Ensure();
    EXPECT_EQ(SaveNotice::Ensure(), notice);
    EXPECT_FALSE(notice->Showing());
    driver.Step(1);
    EXPECT_TRUE(notice->Showing());
    EXPECT_NE(notice->text->text().find("already running"), std::string::npos);
    driver.RunFor(SaveNotice::kShowSeconds - 1.0);
    EXPECT_TRUE(notice->Showing());
    driver.RunFor(2.0);
    EXPECT_FALSE(notice->Showing());
    PlayerPrefs::SetInt("STR_COINS", 5);   // still not kept: told once, not again
    driver.RunFor(1.0);
    EXPECT_FALSE(notice->Showing());
    PlayerPrefs::Close();
    ::close(held);
}
TEST_F(SaveNoticeTest, WhatAPhonesSystemSheetWouldHaveShownIsShownTooEvenWhileFrozen) {
    SaveNotice* notice = SaveNotice::Ensure();
    Application::ShowNotice("Copied to the clipboard to share: Rushlane");
    Time::timeScale(0);   // a paused run
    driver.Step(1);
    ASSERT_TRUE(notice->Showing());
    EXPECT_EQ(notice->text->text(), "Copied to the clipboard to share: Rushlane");
    driver.RunFor(SaveNotice::kShowSeconds + 1.0);
    EXPECT_FALSE(notice->Showing());
    Time::timeScale(1);
}
}  // namespace
