/*
 * Opens SDL's audio device and passes each buffer it asks for to the fill function, on SDL's audio
 * thread.
 */
#include "engine/platform/Speakers.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace vx {
namespace {

// In stereo pairs: at 48000 a second, a call covers about 21 ms.
constexpr int SAMPLES_PER_CALL = 1024;

} // namespace

std::unique_ptr<Speakers> Speakers::Open(int sampleRate, Fill fill) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogInfo("There is no sound card ({}).", SDL_GetError());
        return nullptr;
    }
    // Made before the device is opened, as the callback needs its address.
    std::unique_ptr<Speakers> speakers(new Speakers(std::move(fill)));
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = SAMPLES_PER_CALL;
    wanted.callback = &Speakers::Callback;
    wanted.userdata = speakers.get();
    // With no place given for the obtained format, SDL converts to the wanted one itself, so the
    // callback can count on stereo floats.
    speakers->m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (speakers->m_device == 0) {
        LogInfo("The sound card cannot be opened ({}).", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callbacks start here.
    SDL_PauseAudioDevice(speakers->m_device, 0);
    return speakers;
}

Speakers::~Speakers() {
    // Closing the device ends the callbacks, so none can reach m_fill after it is destroyed.
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Callback(void* self, unsigned char* stream, int bytes) {
    const std::span samples(reinterpret_cast<Vec2*>(stream), static_cast<std::size_t>(bytes) / sizeof(Vec2));
    static_cast<Speakers*>(self)->m_fill(samples);
}

} // namespace vx
