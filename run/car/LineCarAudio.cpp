#include "run/car/LineCarAudio.h"

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "progress/Set.h"
#include "progress/SetManager.h"
#include "run/car/LineCarControl.h"
#include "common/ResManager.h"
#include "common/SoundManager.h"

namespace {
// Sets the engine loop's start-offset stream apart from the run's own seed.
constexpr uint64_t kLoopOffsetSalt = 0x656e67696e65ull;

bool StoredMute() { return SetManager::Instance ? SetManager::Instance->SoundMute() : Set::Read().mute; }
}  // namespace

// The source exists from creation on, so the run scene can register it for the mute
// setting before the engine first sounds.
void LineCarAudio::Awake() {
    if (source) return;
    source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake(false);
}

// The loop starts when the car first drives, not at creation: the car switches the engine
// and its source on only outside the garage, and a switched-off source cannot start.
void LineCarAudio::Start() {
    car_ = GetComponentInParent<LineCarControl>();
    if (!m_AudioClip && ResManager::Instance && SoundManager::Instance)
        m_AudioClip = ResManager::Instance->Load<AudioClip>(SoundManager::Instance->ResDir + kEngineLoop);
    if (!source) return;
    source->playOnAwake(false);
    source->clip(m_AudioClip);
    source->loop(true);
    // The loop starts at a point of its own seed, not at the clip's start. The draw comes from a
    // stream of its own: the game's stream decides the traffic, which must not move with
    // whether the clip's file exists (a headless run or a bare install has none).
    if (m_AudioClip && m_AudioClip->length() > 0.0f) {
        Random::Stream offset(Random::seed() ^ kLoopOffsetSalt);
        float at = offset.Range(0.0f, m_AudioClip->length());
        source->time(at < m_AudioClip->length() ? at : 0.0f);
    }
    // A run that opens frozen (behind the first-run reminder) has switched every source
    // off; its unfreeze starts the looping ones, this one with them.
    if (source->isActiveAndEnabled()) source->Play();
    if (StoredMute()) source->mute(true);
}

void LineCarAudio::Update() {
    const float revs = car_ ? car_->Revs : 0.0f;
    pitch = Mathf::Min(pitchMax, Mathf::LerpUnclamped(pitchMin, pitchMax, revs));
    if (source) source->pitch(p + pitch * pitchMultiplier);
}

void LineCarAudio::OnGearChange(int32_t gear, bool up) {
    if (up && gear != 1) StartCoroutine(ShiftDip());
    if (gear >= 1 && gear <= 5) pitchMultiplier = kGearPitch[gear - 1];
}

Routine LineCarAudio::ShiftDip() {
    if (source) source->volume(source->volume() - kShiftDip);
    auto pause = WaitForSeconds(wait);
    co_await pause;
    if (source) source->volume(source->volume() + kShiftDip);
}
