#pragma once
// Lets Resources::Load<AudioClip>("Sounds/gear") find .wav and .ogg files. Needs no
// device, so headless runs and tests can load clips too. Calling it again is harmless.
void RegisterAudioClipLoader();

// By default a loaded WAV clip keeps its file's bytes until its first play converts them,
// so a file cut short meanwhile still plays. A run that only times its clips (the headless
// one, on the silent backend) turns this off before loading any: a clip then keeps only
// its file's name and reads it again on a first play, which plays silent if the file has
// gone or changed by then. Ogg clips decode at load either way.
void KeepClipFiles(bool keep);
