#include "tools/soundgen/Music.h"

#include <array>
#include <cmath>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// Eight bars of 4/4 at 150 beats a minute (12.8 s) over I-V-vi-IV-I-V-IV-V in C; the last bar's G leads back
// to the first bar's C. Bass, a quiet chord arpeggio, a lead melody and drums. The melody is drawn from the
// seed: each of bars 1-4 takes a rhythm from a small set and walks the pentatonic scale landing on chord
// tones; bars 5-8 answer bars 1-4 with a new ending. Notes that ring past the end of the loop are folded onto
// its start, so the loop joins without a seam.

namespace {

constexpr double kBeat = 0.4;
constexpr int kBars = 8;
constexpr double kLoop = kBars * 4 * kBeat;

struct Chord {
  int root;  // MIDI note of the bass root
  bool minor;
};

constexpr std::array<Chord, kBars> kChords = {
    {{36, false}, {43, false}, {45, true}, {41, false}, {36, false}, {43, false}, {41, false}, {43, false}}};

// Rhythms of one bar in eighth notes: 1 starts a note, 0 holds or rests.
constexpr std::array<std::array<int, 8>, 4> kRhythms = {
    {{1, 0, 1, 1, 1, 0, 1, 0}, {1, 1, 1, 0, 1, 0, 0, 0}, {1, 0, 0, 1, 1, 0, 1, 1}, {1, 0, 1, 0, 1, 1, 1, 0}}};

constexpr std::array<int, 8> kPentatonic = {67, 69, 72, 74, 76, 79, 81, 84};

struct Note {
  double at;
  double length;
  int pitch;
};

bool InChord(int pitch, const Chord& chord) {
  int step = ((pitch - chord.root) % 12 + 12) % 12;
  return step == 0 || step == (chord.minor ? 3 : 4) || step == 7;
}

// The nearest pentatonic step to `from` that is a chord tone, or a neighbour step when off the beat.
int NextStep(int from, bool strong, const Chord& chord, Rng& rng) {
  if (!strong) {
    int step = from + (rng.Index(2) ? 1 : -1);
    return step < 0 || step >= static_cast<int>(kPentatonic.size()) ? from : step;
  }
  for (int distance = 0; distance < static_cast<int>(kPentatonic.size()); ++distance) {
    int up = from + distance, down = from - distance;
    bool upFits = up < static_cast<int>(kPentatonic.size()) && InChord(kPentatonic[up], chord);
    bool downFits = down >= 0 && InChord(kPentatonic[down], chord);
    if (upFits && downFits) return rng.Index(2) ? up : down;
    if (upFits) return up;
    if (downFits) return down;
  }
  return from;
}

std::vector<Note> BarMelody(int bar, const std::array<int, 8>& rhythm, int& step, Rng& rng) {
  std::vector<Note> notes;
  const double barStart = bar * 4 * kBeat;
  for (int eighth = 0; eighth < 8; ++eighth) {
    if (!rhythm[eighth]) continue;
    int length = 1;
    while (eighth + length < 8 && !rhythm[eighth + length]) ++length;
    step = NextStep(step, eighth % 2 == 0, kChords[bar], rng);
    notes.push_back({barStart + eighth * kBeat / 2, length * kBeat / 2, kPentatonic[step]});
  }
  return notes;
}

std::vector<Note> Melody(Rng& rng) {
  std::vector<Note> notes;
  int step = 2;
  std::array<int, 4> rhythms{};
  for (int bar = 0; bar < 4; ++bar) {
    rhythms[bar] = rng.Index(static_cast<int>(kRhythms.size()));
    for (const Note& note : BarMelody(bar, kRhythms[rhythms[bar]], step, rng)) notes.push_back(note);
  }
  // The answer repeats the first two bars and finds a new ending.
  const size_t firstHalf = notes.size();
  for (size_t i = 0; i < firstHalf && notes[i].at < 2 * 4 * kBeat; ++i)
    notes.push_back({notes[i].at + 4 * 4 * kBeat, notes[i].length, notes[i].pitch});
  step = 3;
  for (int bar = 6; bar < 8; ++bar)
    for (const Note& note : BarMelody(bar, kRhythms[rhythms[bar - 4]], step, rng)) notes.push_back(note);
  return notes;
}

void AddLead(Buffer& out, const std::vector<Note>& notes, double duty) {
  for (const Note& note : notes) {
    const double hz = MidiHz(note.pitch);
    Curve pitch = [=](double t) { return hz * (1 + 0.004 * std::sin(kTwoPi * 5.5 * t)); };
    Buffer tone = Tone(Wave::Square, note.length + 0.05, pitch, duty);
    Shape(tone, 0.006, 0.35, 0.06);
    Mix(out, tone, note.at, 0.22f);
  }
}

void AddBass(Buffer& out) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    const int pattern[8] = {0, 12, 7, 12, 0, 12, 7, 12};
    for (int eighth = 0; eighth < 8; ++eighth) {
      Buffer tone = Tone(Wave::Triangle, kBeat / 2, Constant(MidiHz(chord.root + pattern[eighth])));
      Shape(tone, 0.004, 0.12, 0.03);
      Mix(out, tone, bar * 4 * kBeat + eighth * kBeat / 2, 0.45f);
    }
  }
}

void AddArpeggio(Buffer& out) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    const int tones[4] = {0, chord.minor ? 3 : 4, 7, 12};
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      const int pitch = chord.root + 24 + tones[sixteenth % 4];
      Buffer tone = Tone(Wave::Square, kBeat / 4, Constant(MidiHz(pitch)), 0.125);
      Shape(tone, 0.003, 0.04, 0.02);
      Mix(out, tone, bar * 4 * kBeat + sixteenth * kBeat / 4, 0.07f);
    }
  }
}

void AddDrums(Buffer& out, Rng& rng) {
  for (int beat = 0; beat < kBars * 4; ++beat) {
    const double at = beat * kBeat;
    if (beat % 2 == 0) {
      Buffer kick = Tone(Wave::Sine, 0.16, Glide(140, 45, 0.1));
      Shape(kick, 0.002, 0.05, 0.04);
      Mix(out, kick, at, 0.6f);
    } else {
      Buffer snare = Noise(0.14, rng, 4000);
      Shape(snare, 0.001, 0.04, 0.04);
      Mix(out, snare, at, 0.35f);
    }
    for (double half : {0.0, 0.5}) {
      Buffer hat = Noise(0.04, rng, 9000);
      Buffer low = hat;
      LowPass(low, 3000);
      for (size_t i = 0; i < hat.size(); ++i) hat[i] -= low[i];  // keep only the hiss
      Shape(hat, 0.001, 0.01, 0.01);
      Mix(out, hat, at + half * kBeat, 0.25f);
    }
  }
}

}  // namespace

std::unique_ptr<engine::AudioClip> MusicLoop(Rng& rng) {
  MusicMaker maker;
  for (;;)
    if (auto clip = maker.Step(rng)) return clip;
}

std::unique_ptr<engine::AudioClip> MusicMaker::Step(Rng& rng) {
  switch (part_++) {
    case 0:
      out_.assign(Samples(kLoop), 0);
      AddBass(out_);
      return nullptr;
    case 1:
      AddArpeggio(out_);
      return nullptr;
    case 2: {
      // The duty first, then the melody: the order the shipped files were made in, whatever order a
      // compiler gives a call's arguments.
      const double duty = rng.Range(0.25, 0.5);
      AddLead(out_, Melody(rng), duty);
      return nullptr;
    }
    case 3:
      AddDrums(out_, rng);
      return nullptr;
    default:
      break;
  }
  const size_t loop = static_cast<size_t>(Samples(kLoop));
  for (size_t i = loop; i < out_.size(); ++i) out_[i - loop] += out_[i];
  out_.resize(loop);
  part_ = 0;
  return ToClip("music", std::move(out_), 0.7f, false);
}

}  // namespace soundgen
