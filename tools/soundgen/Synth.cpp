/*
 * Makes sound as buffers of float samples at kRate and turns them into 16-bit mono clips. Tone,
 * Voice and Noise create a buffer, Shape, LowPass and Scale change one in place, Mix adds one into
 * another, and ToClip comes last. Levels may pass 1 on the way, since ToClip scales the loudest
 * sample to the wanted peak. Pitch comes in as a curve from seconds to Hz, read afresh for each
 * sample.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// PolyBLEP: smooths the jump of a square or saw wave over one sample so it does not alias into hiss.
double Blep(double phase, double step) {
  // Just after the jump the result runs from -1 up to 0. At phase 0 a saw gives -1 - (-1) = 0, the
  // middle of its jump.
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

double Oscillate(Wave wave, double phase, double step, double duty) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw:
      return 2 * phase - 1 - Blep(phase, step);
    case Wave::Square: {
      double value = phase < duty ? 1 : -1;
      // Moves the falling edge at duty to phase 0, where Blep expects a jump; the result is
      // subtracted because this edge goes down.
      double shifted = std::fmod(phase + 1 - duty, 1.0);
      return value + Blep(phase, step) - Blep(shifted, step);
    }
  }
  return 0;
}

// How strongly the vocal tract passes a harmonic at `hz`.
double VowelGain(const Vowel& from, const Vowel& to, double blend, double hz) {
  double gain = 0;
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
    double centre = from[i].hz + (to[i].hz - from[i].hz) * blend;
    double width = from[i].width + (to[i].width - from[i].width) * blend;
    double strength = from[i].gain + (to[i].gain - from[i].gain) * blend;
    // A resonance drops to half its strength at one width from its centre: with centre 800 and
    // width 90, 890 Hz gives d = 1.
    double d = (hz - centre) / width;
    gain += strength / (1 + d * d);
  }
  return gain;
}

}  // namespace

int Samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

double MidiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12);
}

Curve Glide(double from, double to, double seconds) {
  // Moves by equal ratios, which the ear hears as an even slide: halfway from 1900 to 1200 is
  // about 1510, not 1550. Both ends must be above zero.
  return [=](double t) { return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0)); };
}

Curve Constant(double value) {
  return [=](double) { return value; };
}

Buffer Tone(Wave wave, double seconds, const Curve& hz, double duty) {
  Buffer out(Samples(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // Capped at half a cycle per sample, the highest pitch the sample rate can hold. Adding up
    // steps keeps the wave unbroken while the pitch changes.
    double step = std::min(hz(static_cast<double>(i) / kRate) / kRate, 0.5);
    out[i] = static_cast<float>(Oscillate(wave, phase, step, duty));
    phase = std::fmod(phase + step, 1.0);
  }
  return out;
}

Buffer Voice(double seconds, const Curve& hz, const Vowel& from, const Vowel& to, double morphSeconds) {
  Buffer out(Samples(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double f0 = hz(t);
    double blend = morphSeconds > 0 ? std::clamp(t / morphSeconds, 0.0, 1.0) : 1.0;
    double sum = 0;
    // Harmonics fade out between 3.5 and 5 kHz: a voice has little above, and a harmonic that appeared or
    // vanished at full strength as the pitch glides would click.
    for (int k = 1; k * f0 < 5000; ++k) {
      // With f0 = 1000 the loop ends after k = 4, whose taper is 1000 / 1500, about 0.67. The
      // pitch must stay above zero for k * f0 to reach the limit.
      double taper = std::clamp((5000 - k * f0) / 1500, 0.0, 1.0);
      sum += taper * VowelGain(from, to, blend, k * f0) * std::sin(kTwoPi * k * phase);
    }
    out[i] = static_cast<float>(sum);
    phase = std::fmod(phase + f0 / kRate, 1.0);
  }
  return out;
}

Buffer Noise(double seconds, Rng& rng, double lowPassHz, int holdSamples) {
  Buffer out(Samples(seconds));
  float held = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // One draw serves holdSamples samples, so length and hold also decide how far the shared
    // generator advances.
    if (i % static_cast<size_t>(std::max(1, holdSamples)) == 0) held = static_cast<float>(rng.Range(-1, 1));
    out[i] = held;
  }
  LowPass(out, lowPassHz);
  return out;
}

void Shape(Buffer& buffer, double attack, double decay, double release) {
  const double length = static_cast<double>(buffer.size()) / kRate;
  for (size_t i = 0; i < buffer.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double gain = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The level falls to about 37% with each further decay seconds after the attack.
    if (decay > 0) gain *= std::exp(-std::max(0.0, t - attack) / decay);
    if (release > 0) gain *= std::clamp((length - t) / release, 0.0, 1.0);
    buffer[i] *= static_cast<float>(gain);
  }
}

void Scale(Buffer& buffer, float gain) {
  for (float& sample : buffer) sample *= gain;
}

void LowPass(Buffer& buffer, double hz) {
  const double a = 1 - std::exp(-kTwoPi * hz / kRate);
  double state = 0;
  for (float& sample : buffer) {
    state += a * (sample - state);
    sample = static_cast<float>(state);
  }
}

void Mix(Buffer& into, const Buffer& part, double atSeconds, float gain) {
  const size_t start = static_cast<size_t>(Samples(atSeconds));
  // Grows the target when the part runs past its end, so callers can start from an empty buffer.
  // atSeconds must not be negative, as start is unsigned.
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0);
  for (size_t i = 0; i < part.size(); ++i) into[start + i] += part[i] * gain;
}

std::unique_ptr<engine::AudioClip> ToClip(const std::string& name, Buffer buffer, float peak,
                                          bool fadeEdges) {
  float loudest = 0;
  for (float sample : buffer) loudest = std::max(loudest, std::abs(sample));
  // Silence is left as it is: dividing by a peak of 0 would turn its samples into NaN.
  if (loudest > 0) Scale(buffer, peak / loudest);
  if (fadeEdges) {
    const size_t fadeIn = std::min(buffer.size(), static_cast<size_t>(Samples(0.003)));
    const size_t fadeOut = std::min(buffer.size(), static_cast<size_t>(Samples(0.01)));
    for (size_t i = 0; i < fadeIn; ++i) buffer[i] *= static_cast<float>(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / fadeOut;
  }
  std::vector<int16_t> samples(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i)
    samples[i] = static_cast<int16_t>(std::lround(std::clamp(buffer[i], -1.0f, 1.0f) * 32767));
  return std::make_unique<engine::AudioClip>(name, std::move(samples), kRate, 1);
}

}  // namespace soundgen
