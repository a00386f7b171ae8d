/*
 * Each new tone is computed in full as samples and queued on the audio device, which plays it
 * without further calls. A changed serial number is what marks a tone as new.
 */
#include "game/platform/host/speaker.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace trumlix {
namespace {

constexpr int SAMPLE_RATE = 48'000;
constexpr double VOLUME = 0.06;

/// Summed from the harmonics that the sample rate can carry: hard edges would fold the higher
/// ones back into a whistle below the tone.
std::vector<float> SquareWave(Tone tone) {
    // Divisor 1193 gives about 1000 Hz, or 0.0208 cycles per sample. The loop below then adds the
    // odd harmonics 1 to 23, as the 25th would pass half a cycle per sample.
    const double cyclesPerSample = double{SPEAKER_CLOCK_HZ} / tone.divisor / SAMPLE_RATE;
    // Widening first keeps the product from overflowing 32 bits; 500,000 microseconds give 24,000
    // samples.
    std::vector<float> samples(std::size_t{tone.microseconds} * SAMPLE_RATE / 1'000'000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * cyclesPerSample * static_cast<double>(i);
        double level = 0;
        for (int harmonic = 1; harmonic * cyclesPerSample < 0.5; harmonic += 2) {
            level += std::sin(harmonic * phase) / harmonic;
        }
        samples[i] = static_cast<float>(VOLUME * level);
    }
    return samples;
}

}  // namespace

Speaker::Speaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    SDL_AudioSpec format{};
    format.freq = SAMPLE_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = 1024;
    // Without a callback the device plays what is queued. On failure the result is 0, which Follow
    // tests.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(device_);
}

void Speaker::Follow(Tone tone) {
    if (device_ == 0 || std::exchange(lastSerial_, tone.serial) == tone.serial) {
        return;
    }
    SDL_ClearQueuedAudio(device_);
    if (tone.divisor != 0) {
        const std::vector<float> samples = SquareWave(tone);
        SDL_QueueAudio(device_, samples.data(),
                       static_cast<Uint32>(samples.size() * sizeof(float)));
    }
}

}  // namespace trumlix
