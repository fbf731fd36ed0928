/*
 * Decodes sounds on background threads and plays them once they are ready. A voice shares its
 * future with the cache of decoded sounds; update starts the voices whose future is ready and
 * drops finished ones, so it must be called again for a sound that was still decoding.
 */
#include "platform/sdl/mixer.h"

#include <SDL.h>

namespace mg::sdl {
namespace {

constexpr int sampleRate = 44100, bytesPerSample = 4;
constexpr int normalVolume = MIX_MAX_VOLUME / 2;  // leaves room for a sound at twice the normal volume

}  // namespace

Mixer::~Mixer() {
    // Voices go first, since their parts point into the decoded samples; both go before the device
    // closes.
    voices_.clear();
    decoded_.clear();
    if (open_.value_or(false)) Mix_CloseAudio();
}

// Opening the sound card is slow, so it waits for the first sound and not the first picture for it.
bool Mixer::open() {
    if (!open_) {
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_Init(MIX_INIT_OGG) != 0 &&
                Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
        if (*open_) Mix_AllocateChannels(24);
    }
    return *open_;
}

Channel Mixer::play(const Blob& sound, Playback playback) {
    if (!open()) return Channel::none;
    // A voice still playing holds its own share of the samples, so they outlast their entry here.
    std::erase_if(decoded_, [](const auto& entry) { return entry.second.file.expired(); });
    Decoded& decoded = decoded_[sound.id];
    if (!decoded.samples.valid()) {
        decoded = {sound.file, std::async(std::launch::async, [bytes = std::string(sound.bytes)] {
                       SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
                       return Chunk(Mix_LoadWAV_RW(source, 1), Mix_FreeChunk);
                   })};
    }
    const auto channel = static_cast<Channel>(++lastChannel_);
    voices_[channel] = {decoded.samples, playback};
    update();
    return channel;
}

void Mixer::start(Voice& voice) {
    const Chunk& samples = voice.samples.get();
    // Cast before the multiplication, the offset stays on a whole stereo sample: 500 ms give 22050
    // * 4 = 88200 bytes.
    const auto skipped =
        static_cast<Uint32>(voice.playback.offset.count() * sampleRate / 1000) * bytesPerSample;
    if (!samples || skipped >= samples->alen) return;
    voice.part.reset(Mix_QuickLoad_RAW(samples->abuf + skipped, samples->alen - skipped));
    Mix_VolumeChunk(voice.part.get(), static_cast<int>(voice.playback.volume * normalVolume));
    // SDL_mixer counts repeats, so loops 1 becomes 0 and plays once. With no free track it returns
    // -1, and update drops the voice.
    voice.track = Mix_PlayChannel(-1, voice.part.get(), voice.playback.loops - 1);
}

bool Mixer::update() {
    bool waiting = false;
    for (auto next = voices_.begin(); next != voices_.end();) {
        Voice& voice = next->second;
        const bool ready = voice.samples.wait_for(Millis{0}) == std::future_status::ready;
        if (ready && !voice.part) start(voice);
        // The track may have passed to another voice, so its chunk is compared too.
        const bool sounding =
            voice.track >= 0 && Mix_Playing(voice.track) && Mix_GetChunk(voice.track) == voice.part.get();
        waiting = waiting || !ready;
        next = ready && !sounding ? voices_.erase(next) : std::next(next);
    }
    return waiting;
}

// Freeing the voice's part halts it; one still decoding never starts.
void Mixer::stop(Channel channel) {
    voices_.erase(channel);
}

void Mixer::stopAll() {
    voices_.clear();
}

}  // namespace mg::sdl
