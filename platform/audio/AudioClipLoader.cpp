/*
 * Registers a loader that turns mapped .wav and .ogg files into AudioClip objects through
 * ClipDecoder.
 */
#include "platform/audio/AudioClipLoader.h"

#include "platform/audio/ClipDecoder.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

void RegisterAudioClipLoader() {
    Resources::RegisterMappedLoader<AudioClip>(
        {".wav", ".ogg"}, [](const Resources::MappedFile& file, const std::string& name) -> std::shared_ptr<AudioClip> {
            ClipDecodeResult decoded = ClipDecoder::DecodeDeferred(file.owner, file.bytes, name);
            if (!decoded) {
                // A failed decode is logged with the clip's name and gives a null clip instead of
                // an exception.
                Debug::LogError("AudioClip '" + name + "' could not be decoded: " + decoded.error);
                return nullptr;
            }
            return std::make_shared<AudioClip>(std::move(*decoded.clip));
        });
}
