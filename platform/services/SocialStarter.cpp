/*
 * Each waking ends in an activation report, made directly if the SDK is already initialised and
 * otherwise from the callback that Init runs.
 */
#include "platform/services/SocialStarter.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/services/SocialSdk.h"

void SocialStarter::Awake() {
    if (!SocialSdk::IsInitialized())
        SocialSdk::Init(InitCallback, OnHideUnity);
    else
        SocialSdk::ActivateApp();
}

void SocialStarter::InitCallback() {
    if (SocialSdk::IsInitialized())
        SocialSdk::ActivateApp();
    else
        Debug::Log("Social: Failed to Initialize the Social SDK");
}

// Uncovering sets the scale to 1, whatever it was before.
void SocialStarter::OnHideUnity(bool isGameShown) { Time::timeScale(isGameShown ? 1.0f : 0.0f); }
