#pragma once
// Lets Resources::Load<AudioClip>("Sounds/gear") find .wav and .ogg files. Needs no
// device, so headless runs and tests can load clips too. Calling it again is harmless.
void RegisterAudioClipLoader();
