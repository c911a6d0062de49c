#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/soundgen/Rng.h"

// Building blocks of the generated sounds: oscillators, a formant voice, noise, envelopes and mixing, on
// float buffers at one sample rate.
namespace soundgen {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

using Buffer = std::vector<float>;
// Pitch (Hz) or any other control as a function of the time since the sound began.
using Curve = std::function<double(double)>;

enum class Wave { Sine, Triangle, Square, Saw };

// A formant: a resonance of the vocal tract at a frequency, with a width and a strength.
struct Formant {
  double hz;
  double width;
  double gain;
};
using Vowel = std::vector<Formant>;

int Samples(double seconds);
double MidiHz(double note);
// Moves exponentially from `from` to `to` over `seconds`, then holds.
Curve Glide(double from, double to, double seconds);
Curve Constant(double value);

// A band-limited oscillator; `duty` shapes the square wave.
Buffer Tone(Wave wave, double seconds, const Curve& hz, double duty = 0.5);
// A buzzing voice whose harmonics are shaped by formants that morph from one vowel to another.
Buffer Voice(double seconds, const Curve& hz, const Vowel& from, const Vowel& to, double morphSeconds);
// White noise through a one-pole low-pass filter; `holdSamples` > 1 makes it coarse and crunchy.
Buffer Noise(double seconds, Rng& rng, double lowPassHz, int holdSamples = 1);

// Linear attack, exponential decay with time constant `decay` (0: none), linear release to silence at the
// end.
void Shape(Buffer& buffer, double attack, double decay, double release);
void Scale(Buffer& buffer, float gain);
void LowPass(Buffer& buffer, double hz);
// Adds `part` into `into` from `atSeconds` on, growing `into` as needed.
void Mix(Buffer& into, const Buffer& part, double atSeconds, float gain = 1);
// Scales to the peak, fades the first and last milliseconds so no file starts or ends with a click, and
// converts to 16-bit samples.
std::unique_ptr<engine::AudioClip> ToClip(const std::string& name, Buffer buffer, float peak,
                                          bool fadeEdges = true);

}  // namespace soundgen
