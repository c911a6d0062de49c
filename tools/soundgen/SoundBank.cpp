/*
 * Builds the game's sound effects from tones, noise and formant voices, and then the music loop.
 * MakeSounds keeps calling SoundMaker::Step until Done(), and a step yields one finished clip or
 * advances the music by one part. The effect functions shape and layer buffers, then finish in
 * ToClip, which sets the peak level. They all draw from the maker's single generator, so adding,
 * removing or reordering a draw changes the sounds made after it, even for the same seed.
 */
#include "tools/soundgen/SoundBank.h"

#include <cmath>
#include <string>

#include "tools/soundgen/Music.h"
#include "tools/soundgen/Synth.h"

namespace soundgen {

namespace {

// Each entry is a formant's frequency in Hz, its width and its gain.
const Vowel kAh = {{800, 90, 1.0}, {1150, 110, 0.5}, {2900, 180, 0.2}};
const Vowel kOo = {{320, 60, 1.0}, {800, 90, 0.35}, {2500, 180, 0.1}};
const Vowel kEe = {{280, 60, 0.9}, {2300, 150, 0.6}, {3000, 200, 0.3}};

std::unique_ptr<engine::AudioClip> Click(Rng& rng) {
  Buffer tick = Tone(Wave::Sine, 0.05, Glide(1900 * rng.Range(0.95, 1.05), 1200, 0.05));
  Shape(tick, 0.001, 0.012, 0.01);
  Buffer body = Tone(Wave::Triangle, 0.05, Glide(800, 600, 0.05));
  Shape(body, 0.002, 0.015, 0.01);
  Mix(tick, body, 0, 0.5f);
  return ToClip("click", tick, 0.5f);
}

std::unique_ptr<engine::AudioClip> Collect(Rng& rng) {
  const double base = MidiHz(81 + rng.Index(3));  // A5 to B5
  Buffer out;
  const double steps[] = {1.0, 1.5, 2.0};  // root, fifth, octave
  for (int i = 0; i < 3; ++i) {
    const double hz = base * steps[i];
    Buffer note = Tone(Wave::Square, 0.12, Glide(hz * 0.97, hz, 0.02), 0.25);
    Buffer shine = Tone(Wave::Sine, 0.12, Constant(hz * 2));
    Mix(note, shine, 0, 0.4f);
    Shape(note, 0.003, 0.045, 0.03);
    // Notes last 0.12 s but start 0.055 s apart, so neighbours overlap; Mix lengthens the buffer
    // as they are added.
    Mix(out, note, 0.055 * i, i == 2 ? 1.0f : 0.8f);
  }
  LowPass(out, 7000);
  return ToClip("collect", out, 0.6f);
}

// A body hit: a falling low thump under a burst of noise; each variant leans on a different part.
std::unique_ptr<engine::AudioClip> Damage(Rng& rng, int variant) {
  // Variants run from 0 to 2, and each raises the thump by 25 Hz. Variant 2 also holds noise
  // samples for 5, cuts the noise off at 1500 Hz instead of 2500, and lets it decay over 0.065 s
  // instead of 0.035.
  const double thumpHz = 150 * rng.Range(0.9, 1.1) + 25 * variant;
  Buffer out = Tone(Wave::Sine, 0.28, Glide(thumpHz, 45, 0.2));
  Shape(out, 0.002, 0.07, 0.05);
  const int hold = 1 + 2 * variant;  // coarser noise crunches more
  Buffer crunch = Noise(0.2, rng, 2500 - 500 * variant, hold);
  Shape(crunch, 0.001, 0.035 + 0.015 * variant, 0.05);
  Mix(out, crunch, 0, 0.9f);
  // Only the last variant gets a second, quieter knock, 45 ms after the first.
  if (variant == 2) {
    Buffer second = Tone(Wave::Triangle, 0.15, Glide(thumpHz * 0.8, 50, 0.12));
    Shape(second, 0.002, 0.04, 0.04);
    Mix(out, second, 0.045, 0.6f);
  }
  LowPass(out, 5000);
  return ToClip("damage" + std::to_string(variant + 1), out, 0.75f);
}

std::unique_ptr<engine::AudioClip> Fall(Rng& rng) {
  Buffer out = Tone(Wave::Sine, 0.5, Glide(110 * rng.Range(0.95, 1.05), 36, 0.3));
  Shape(out, 0.003, 0.13, 0.1);
  Buffer dust = Noise(0.3, rng, 450);
  Shape(dust, 0.002, 0.06, 0.08);
  Mix(out, dust, 0, 1.2f);
  return ToClip("fall", out, 0.8f);
}

// A cartoon "aaaah" that falls two octaves and closes to "ooh" as the character drops away.
std::unique_ptr<engine::AudioClip> Scream(Rng& rng) {
  const double start = 760 * rng.Range(0.95, 1.05);
  const double length = 1.1;
  Curve pitch = [=](double t) {
    // The exponent reaches -2 at the full length, so 760 Hz ends near 190 Hz, with a 6.5 Hz
    // vibrato on top.
    return start * std::pow(2.0, -2.0 * t / length) * (1 + 0.035 * std::sin(kTwoPi * 6.5 * t));
  };
  Buffer out = Voice(length, pitch, kAh, kOo, length);
  // A decay of 0 keeps the voice level until the 0.3 s release.
  Shape(out, 0.03, 0, 0.3);
  return ToClip("scream", out, 0.6f);
}

// A spring: the pitch climbs while a wobble dies away.
std::unique_ptr<engine::AudioClip> Jump(Rng& rng) {
  const double length = 0.4;
  const double wobble = 13 * rng.Range(0.9, 1.1);
  Curve pitch = [=](double t) {
    // The base climbs from 200 to 500 Hz. The wobble starts 28% deep and has shrunk to about 4% by
    // 0.4 s.
    return (200 + 300 * t / length) * (1 + 0.28 * std::sin(kTwoPi * wobble * t) * std::exp(-5 * t));
  };
  Buffer out = Tone(Wave::Triangle, length, pitch);
  Buffer round = Tone(Wave::Sine, length, pitch);
  Mix(out, round, 0, 0.7f);
  Shape(out, 0.004, 0.2, 0.12);
  return ToClip("jump", out, 0.7f);
}

// "Whee": opens from "oo" to "ee" while the pitch swings up, then sags a little.
std::unique_ptr<engine::AudioClip> JumpScream(Rng& rng) {
  const double low = 430 * rng.Range(0.95, 1.05);
  Curve pitch = [=](double t) {
    // The cap at 1 stops the rise after one octave at 0.3 s: 430 Hz becomes 860, then sags a
    // quarter octave to about 723 by 0.6 s.
    double rise = low * std::pow(2.0, std::min(t / 0.3, 1.0));
    return rise * (t > 0.3 ? std::pow(2.0, -0.25 * (t - 0.3) / 0.3) : 1.0) *
           (1 + 0.02 * std::sin(kTwoPi * 7 * t));
  };
  Buffer out = Voice(0.6, pitch, kOo, kEe, 0.12);
  Shape(out, 0.02, 0, 0.2);
  return ToClip("jump_scream", out, 0.55f);
}

std::unique_ptr<engine::AudioClip> Win(Rng& rng) {
  const int notes[] = {72, 76, 79, 84};  // C major, up to the octave
  const double duty = rng.Range(0.2, 0.3);
  Buffer out;
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    const double length = last ? 0.7 : 0.16;
    const double hz = MidiHz(notes[i]);
    Curve pitch = [=](double t) { return hz * (1 + (last ? 0.006 * std::sin(kTwoPi * 6 * t) : 0)); };
    Buffer note = Tone(Wave::Square, length, pitch, duty);
    Buffer shine = Tone(Wave::Sine, length, Constant(hz * 2));
    Mix(note, shine, 0, 0.35f);
    Shape(note, 0.004, last ? 0.35 : 0.08, last ? 0.25 : 0.04);
    Mix(out, note, 0.11 * i, 1);
  }
  for (int tone : {60, 64, 67}) {
    Buffer pad = Tone(Wave::Triangle, 0.75, Constant(MidiHz(tone)));
    Shape(pad, 0.02, 0.4, 0.3);
    // The chord enters at 0.33 s, together with the last melody note (0.11 * 3).
    Mix(out, pad, 0.33, 0.35f);
  }
  LowPass(out, 6000);
  return ToClip("win", out, 0.65f);
}

// "Wah, wah, waaah": three falling notes, each opening like a muted horn, the last one drooping.
std::unique_ptr<engine::AudioClip> Lose(Rng& rng) {
  const double root = 63 + rng.Index(3);  // E flat to F
  Buffer out;
  for (int i = 0; i < 3; ++i) {
    const bool last = i == 2;
    // Each note is a semitone below the one before.
    const double hz = MidiHz(root - i);
    const double length = last ? 0.75 : 0.32;
    Curve pitch = [=](double t) {
      // Over its length the last note sinks a further one and a half semitones.
      double droop = last ? std::pow(2.0, -1.5 / 12 * std::min(t / length, 1.0)) : 1.0;
      return hz * droop * (1 + (last ? 0.02 * std::sin(kTwoPi * 5 * t) : 0));
    };
    Buffer note = Voice(length, pitch, kOo, kAh, 0.15);
    Shape(note, 0.03, 0, last ? 0.35 : 0.08);
    Mix(out, note, 0.34 * i, 1);
  }
  return ToClip("lose", out, 0.6f);
}

}  // namespace

std::vector<std::unique_ptr<engine::AudioClip>> MakeSounds(uint64_t seed) {
  SoundMaker maker(seed);
  std::vector<std::unique_ptr<engine::AudioClip>> sounds;
  // Step returns null while the music is still being built, so only real clips are kept.
  while (!maker.Done())
    if (auto clip = maker.Step()) sounds.push_back(std::move(clip));
  return sounds;
}

std::unique_ptr<engine::AudioClip> SoundMaker::Step() {
  switch (next_++) {
    case 0:
      return Click(rng_);
    case 1:
      return Collect(rng_);
    case 2:
    case 3:
    case 4:
      // next_ has already been incremented, so cases 2, 3 and 4 give variants 0, 1 and 2.
      return Damage(rng_, next_ - 3);
    case 5:
      return Fall(rng_);
    case 6:
      return Scream(rng_);
    case 7:
      return Jump(rng_);
    case 8:
      return JumpScream(rng_);
    case 9:
      return Win(rng_);
    case 10:
      return Lose(rng_);
    case kMusic:
      if (auto music = music_.Step(rng_)) return music;
      // Stepping back keeps the next call on the music until its clip is ready; only then does
      // next_ pass kMusic and Done() turn true.
      --next_;
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace soundgen
