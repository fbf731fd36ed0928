// Sound through SDL_mixer. Without a sound card everything is accepted and nothing is heard.
#pragma once

#include <SDL_mixer.h>

#include <future>

#include "platform/audio.h"

namespace mg::sdl {

class Mixer : public Audio {
public:
    ~Mixer() override;
    Channel play(const Blob& sound, Playback playback) override;
    void stop(Channel channel) override;
    void stopAll() override;

    /// Starts the sounds whose decoding has finished, and says whether any still wait.
    bool update();

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
    struct Decoded {
        std::weak_ptr<const void> file;
        std::shared_future<Chunk> samples;
    };
    struct Voice {
        std::shared_future<Chunk> samples;
        Playback playback;
        Chunk part{nullptr, Mix_FreeChunk};  ///< the samples from the offset on; freeing it ends the playing
        int track = -1;
    };

    bool open();
    static void start(Voice& voice);

    std::optional<bool> open_;
    std::map<std::uint64_t, Decoded> decoded_;
    std::map<Channel, Voice> voices_;
    int lastChannel_ = 0;
};

}  // namespace mg::sdl
