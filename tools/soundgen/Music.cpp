#include "soundgen/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {
namespace {

using Scale = std::array<int, 7>;
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr Scale kMixolydian{0, 2, 4, 5, 7, 9, 10};
constexpr Scale kLydian{0, 2, 4, 6, 7, 9, 11};
constexpr Scale kPhrygian{0, 1, 3, 5, 7, 8, 10};

struct Instrument {
  Wave wave = Wave::Square;
  double duty = 0.5;
  Envelope envelope;
  double gain = 0.2;
  double vibratoDepth = 0.0;  // semitones
  double vibratoRate = 5.5;   // Hz
  double pitchDrop = 0.0;     // semitones fallen, mostly within dropTime
  double dropTime = 0.05;     // seconds
  double highPassHz = 0.0;    // 0: no filter
  double lowPassHz = 0.0;     // 0: no filter
};

struct Note {
  long start = 0;   // sample
  long length = 0;  // samples held before the release
  double midi = 60.0;
  const Instrument* instrument = nullptr;
  double velocity = 1.0;
};

// A melody note written by hand: a scale degree above the lead's tonic (or a rest) and a length.
constexpr int kRest = -100;
struct WrittenNote {
  int degree;
  int steps;
};

// Pattern strings have one character per step of a bar.
//   lead rhythms: 'x' starts a note, '-' holds it, '.' is silence;
//   bass and harmony lines: '1' '3' '5' '7' '8' chord tones (root, third, fifth, seventh, octave),
//     'c' the whole chord, '-' holds, '.' is silence;
//   drum lines: 'k' kick, 's' snare, 'h' closed hat, 'o' open hat, 't' high tom, 'm' low tom.
struct Style {
  std::string_view name;
  int tonic = 48;  // MIDI note of the key's tonic in the bass octave
  Scale scale = kMajor;
  std::vector<int> progression;  // chord root degree of each bar, repeated
  Instrument lead, bass, harmony;
  int leadOctave = 2;     // octaves of the lead above the tonic
  int harmonyOctave = 1;  // octaves of the harmony above the tonic
  std::vector<std::string> leadRhythms;
  double leadSteps = 0.7;  // chance that the next lead note moves by one scale step
  std::string bassLine;
  std::string harmonyLine;
  std::vector<std::string> drums;
  std::vector<std::string> drumFill;  // last bar of every four; empty: the usual drums
  std::vector<WrittenNote> melody;    // written lead; empty: composed from the rhythms
  double echoSeconds = 0.0;
  double echoFeedback = 0.0;
  double echoMix = 0.0;
  double masterLowPassHz = 9000.0;
  std::uint32_t seed = 1;
};

// Instruments ---------------------------------------------------------------------------------

Instrument squareLead(double duty, double gain = 0.2) {
  return {Wave::Square, duty, {0.004, 0.18, 0.6, 0.06}, gain, 0.15, 5.5};
}
Instrument pluck(Wave wave, double duty, double gain) {
  return {wave, duty, {0.002, 0.09, 0.2, 0.05}, gain};
}
Instrument softLead(double gain = 0.32) {
  return {Wave::Triangle, 0.5, {0.02, 0.3, 0.7, 0.15}, gain, 0.2, 5.0};
}
Instrument sawLead(double gain = 0.14) {
  Instrument lead{Wave::Saw, 0.5, {0.004, 0.2, 0.6, 0.06}, gain, 0.12, 6.0};
  lead.lowPassHz = 3500.0;
  return lead;
}
Instrument triangleBass(double gain = 0.5) {
  return {Wave::Triangle, 0.5, {0.003, 0.12, 0.8, 0.03}, gain};
}
Instrument squareBass(double gain = 0.14) {
  Instrument bass{Wave::Square, 0.5, {0.003, 0.1, 0.7, 0.03}, gain};
  bass.lowPassHz = 1200.0;
  return bass;
}
Instrument pad(Wave wave, double gain) {
  Instrument chord{wave, 0.5, {0.06, 0.6, 0.55, 0.25}, gain};
  chord.lowPassHz = 2500.0;
  return chord;
}
Instrument arpeggio(double gain = 0.1) {
  return {Wave::Square, 0.125, {0.002, 0.06, 0.3, 0.04}, gain};
}

struct DrumHit {
  Instrument instrument;
  double midi;
};

// Noise "pitches": the noise clock of a snare is near 8 kHz, of a hat near 12.5 kHz.
const std::vector<DrumHit>& drumHits(char drum) {
  static const std::vector<DrumHit> kick{
      {{Wave::Sine, 0.5, {0.001, 0.12, 0.0, 0.02}, 0.75, 0, 0, 22.0, 0.03}, 50.0}};
  static const std::vector<DrumHit> snare{
      {{Wave::Noise, 0.5, {0.001, 0.08, 0.0, 0.02}, 0.28, 0, 0, 0, 0, 500.0}, 119.0},
      {{Wave::Triangle, 0.5, {0.001, 0.05, 0.0, 0.01}, 0.3, 0, 0, 6.0, 0.03}, 55.0}};
  static const std::vector<DrumHit> closedHat{
      {{Wave::Noise, 0.5, {0.001, 0.022, 0.0, 0.01}, 0.11, 0, 0, 0, 0, 6500.0}, 127.0}};
  static const std::vector<DrumHit> openHat{
      {{Wave::Noise, 0.5, {0.001, 0.2, 0.0, 0.05}, 0.08, 0, 0, 0, 0, 6500.0}, 127.0}};
  static const std::vector<DrumHit> highTom{
      {{Wave::Sine, 0.5, {0.001, 0.14, 0.0, 0.03}, 0.5, 0, 0, 6.0, 0.06}, 57.0}};
  static const std::vector<DrumHit> lowTom{
      {{Wave::Sine, 0.5, {0.001, 0.18, 0.0, 0.03}, 0.55, 0, 0, 6.0, 0.06}, 48.0}};
  static const std::vector<DrumHit> none;
  switch (drum) {
    case 'k':
      return kick;
    case 's':
      return snare;
    case 'h':
      return closedHat;
    case 'o':
      return openHat;
    case 't':
      return highTom;
    case 'm':
      return lowTom;
    default:
      return none;
  }
}

// The styles ------------------------------------------------------------------------------------

std::vector<Style> makeStyles() {
  std::vector<Style> styles;

  // Intro: a bright fanfare in C major ending on a held chord.
  Style intro{.name = "Intro_Theme", .tonic = 48, .scale = kMajor};
  intro.progression = {0, 5, 3, 4, 0, 0};
  intro.lead = squareLead(0.5, 0.22);
  intro.bass = triangleBass();
  intro.harmony = pad(Wave::Square, 0.07);
  intro.melody = {{0, 2}, {0, 1}, {0, 1}, {4, 4}, {4, 2}, {2, 2}, {4, 4},  //
                  {5, 4}, {4, 2}, {2, 2}, {0, 8},                          //
                  {3, 2}, {3, 2}, {5, 2}, {7, 2}, {5, 4}, {3, 4},          //
                  {4, 2}, {6, 2}, {8, 4}, {6, 2}, {4, 2}, {1, 4},          //
                  {7, 6}, {4, 2}, {2, 2}, {4, 2}, {7, 4},                  //
                  {7, 16}};
  intro.bassLine = "1---5---1---5---";
  intro.harmonyLine = "c---c---c-c-c---";
  intro.drums = {"k.......k.......", "s.ss..s.s.ss..s.", "..h...h...h...h."};
  intro.seed = 11;
  styles.push_back(intro);

  // Menu: lively G major with the drums up front.
  Style menu{.name = "Drumming-Sticks", .tonic = 43, .scale = kMajor};
  menu.progression = {0, 4, 5, 3};
  menu.lead = squareLead(0.5);
  menu.bass = triangleBass();
  menu.harmony = arpeggio();
  menu.leadRhythms = {"x-x-x.x-x-x.x-x.", "x--x--x-x---x-x-", "x.x.x.x.x-x-x---",
                      "x---x-x-x--x-x--"};
  menu.bassLine = "1-1-5-1-1-1-5-8-";
  menu.harmonyLine = "1.3.5.8.1.3.5.8.";
  menu.drums = {"k..k..k.k..k..k.", "....s.......s...", "h.hhh.hhh.hhh.hh"};
  menu.drumFill = {"k..k..k.k.......", "....s...t.t.mmmm", "h.hhh.hhh......."};
  menu.seed = 23;
  styles.push_back(menu);

  // Story: quirky F major, plucked notes leaping about over an oom-pah bass.
  Style story{.name = "WackyWaiting", .tonic = 41, .scale = kMajor};
  story.progression = {0, 1, 4, 0, 3, 2, 1, 4};
  story.lead = pluck(Wave::Square, 0.25, 0.22);
  story.bass = triangleBass();
  story.harmony = pluck(Wave::Square, 0.5, 0.05);
  story.leadRhythms = {"x.x..x.xx...x.x.", "x..x..x.x-x-x...", "xx..xx..x.x.x---"};
  story.leadSteps = 0.4;
  story.bassLine = "1..5..1.8..5..3.";
  story.harmonyLine = "..c...c...c...c.";
  story.drums = {"k.......k.k.....", "....s.......s...", "..t...t...t...t."};
  story.seed = 37;
  styles.push_back(story);

  // World map: adventurous D mixolydian with a galloping bass.
  Style map{.name = "MusicMap", .tonic = 38, .scale = kMixolydian};
  map.progression = {0, 6, 3, 0, 0, 6, 4, 4};
  map.lead = squareLead(0.25);
  map.bass = triangleBass();
  map.harmony = pad(Wave::Square, 0.05);
  map.leadRhythms = {"x--x--x-x-------", "x-x-x-x-x--x--x-", "x---x---x-x-x---"};
  map.bassLine = "1.11.11.5.55.55.";
  map.harmonyLine = "c-------c-------";
  map.drums = {"k..k..k.k..k..k.", "....s.......s..s", "h.h.h.h.h.h.h.h."};
  map.seed = 41;
  styles.push_back(map);

  // Boss: tense, fast E harmonic minor with a driving bass.
  Style boss{.name = "BossTheme", .tonic = 40, .scale = kHarmonicMinor};
  boss.progression = {0, 0, 5, 4, 0, 0, 1, 4};
  boss.lead = sawLead();
  boss.bass = squareBass(0.16);
  boss.harmony = arpeggio(0.08);
  boss.leadRhythms = {"x-x-x-x-x-------", "x--x--x-x-x-x-x-", "xxxxx-x-x---x---"};
  boss.leadSteps = 0.8;
  boss.bassLine = "1-1-1-1-1-1-5-8-";
  boss.harmonyLine = "1.5.8.5.1.5.8.5.";
  boss.drums = {"k.k.k.k.k.k.k.k.", "....s.......s.s.", "hhhhhhhhhhhhhhhh"};
  boss.drumFill = {"k.k.k.k.k.k.k.k.", "....s...s.s.ssss", "hhhhhhhhhhhhhhhh"};
  boss.masterLowPassHz = 7000.0;
  boss.seed = 53;
  styles.push_back(boss);

  // Bonus stages: flowing A major arpeggios.
  Style flowing{.name = "Flowing-Rocks", .tonic = 45, .scale = kMajor};
  flowing.progression = {0, 5, 3, 4};
  flowing.lead = softLead();
  flowing.bass = triangleBass();
  flowing.harmony = arpeggio(0.09);
  flowing.leadRhythms = {"x---x---x-x-x---", "x-------x---x---", "x--x--x-x-------"};
  flowing.bassLine = "1---5---8---5---";
  flowing.harmonyLine = "1358583513585835";
  flowing.drums = {"k.....k...k.....", "....s.......s...", "..h...h...h...h."};
  flowing.echoSeconds = 3.0 * 60.0 / (124 * 4);
  flowing.echoFeedback = 0.3;
  flowing.echoMix = 0.3;
  flowing.seed = 61;
  styles.push_back(flowing);

  // Game over: a slow, falling A minor line that comes to rest.
  Style over{.name = "GameOver", .tonic = 45, .scale = kHarmonicMinor};
  over.progression = {0, 4, 0};
  over.lead = softLead(0.36);
  over.leadOctave = 2;
  over.bass = triangleBass(0.45);
  over.harmony = pad(Wave::Triangle, 0.1);
  over.melody = {{4, 4}, {3, 4}, {2, 4},  {1, 4},  //
                 {1, 6}, {0, 2}, {-1, 8},          //
                 {0, 16}};
  over.bassLine = "1---------------";
  over.harmonyLine = "c---------------";
  over.echoSeconds = 0.3;
  over.echoFeedback = 0.35;
  over.echoMix = 0.35;
  over.seed = 67;
  styles.push_back(over);

  // Forest: light and bouncy C major.
  Style forest{.name = "AAPMusic01_Looped", .tonic = 48, .scale = kMajor};
  forest.progression = {0, 3, 4, 0, 5, 3, 1, 4};
  forest.lead = pluck(Wave::Square, 0.25, 0.24);
  forest.bass = triangleBass();
  forest.harmony = pluck(Wave::Square, 0.5, 0.05);
  forest.leadRhythms = {"x.x.x.xxx.x.x...", "x-x.x-x.x.x.x-x.", "x.xxx.x.x-x-x---"};
  forest.bassLine = "1..85..81..85..8";
  forest.harmonyLine = "..c...c...c...c.";
  forest.drums = {"k.......k.......", "....s.......s...", "h.h.h.h.h.h.h.h."};
  forest.seed = 71;
  styles.push_back(forest);

  // Village: cheerful D major folk tune.
  Style village{.name = "AAPMusic02_Looped", .tonic = 38, .scale = kMajor};
  village.progression = {0, 3, 0, 4, 0, 3, 4, 0};
  village.lead = squareLead(0.5, 0.2);
  village.bass = triangleBass();
  village.harmony = pluck(Wave::Square, 0.25, 0.05);
  village.leadRhythms = {"x-x-x-x-x---x---", "x--xx-x-x-x-x---", "x-xxx-x-x-------"};
  village.bassLine = "1...5...1...5...";
  village.harmonyLine = "..c...c...c...c.";
  village.drums = {"k.......k.......", "....s.......s...", "..h...h...h...h."};
  village.seed = 79;
  styles.push_back(village);

  // Jungle: percussive A dorian, toms and a sparse marimba-like lead.
  Style jungle{.name = "AAPMusic03_Looped", .tonic = 45, .scale = kDorian};
  jungle.progression = {0, 0, 3, 3, 0, 0, 6, 4};
  jungle.lead = pluck(Wave::Triangle, 0.5, 0.4);
  jungle.bass = triangleBass();
  jungle.harmony = pad(Wave::Triangle, 0.06);
  jungle.leadRhythms = {"x..x..x...x.x...", "x.x...x..x..x...", "..x.x..x..x.x..."};
  jungle.bassLine = "1..1..1.5..5..5.";
  jungle.harmonyLine = "c-------........";
  jungle.drums = {"k..k..k...k..k..", "..t..m.t.t..m.mm", "h.hhh.hhh.hhh.hh"};
  jungle.drumFill = {"k..k..k...k..k..", "..t..m.tttmmmmmm", "h.hhh.hhh.hhh.hh"};
  jungle.seed = 83;
  styles.push_back(jungle);

  // Mountains: airy E lydian, long notes over slow arpeggios and a wide echo.
  Style mountains{.name = "AAPMusic04_Looped", .tonic = 40, .scale = kLydian};
  mountains.progression = {0, 1, 0, 1, 5, 1, 3, 4, 0, 1};
  mountains.lead = softLead();
  mountains.bass = triangleBass(0.4);
  mountains.harmony = arpeggio(0.07);
  mountains.leadRhythms = {"x-------x---x---", "x---x---x-------", "x-----x-x-------"};
  mountains.bassLine = "1-------5-------";
  mountains.harmonyLine = "1.5.8.5.3.5.8.5.";
  mountains.drums = {"k.......k.......", "....h.......h..."};
  mountains.echoSeconds = 3.0 * 60.0 / (92 * 4);
  mountains.echoFeedback = 0.45;
  mountains.echoMix = 0.5;
  mountains.seed = 89;
  styles.push_back(mountains);

  // Castle: dark C harmonic minor, an organ-like pad and a slow march.
  Style castle{.name = "AAPMusic05_Looped", .tonic = 36, .scale = kHarmonicMinor};
  castle.progression = {0, 5, 3, 4};
  castle.lead = sawLead(0.13);
  castle.bass = squareBass(0.16);
  castle.harmony = pad(Wave::Square, 0.06);
  castle.leadRhythms = {"x---x---x-x-x---", "x-------x---x-x-", "x--x--x-x-------"};
  castle.bassLine = "1---1---1---1-5-";
  castle.harmonyLine = "c-------c-------";
  castle.drums = {"k.......k.......", "m...............", "........s......."};
  castle.masterLowPassHz = 3500.0;
  castle.seed = 97;
  styles.push_back(castle);

  // Caves: sparse A phrygian drops in a long echo.
  Style caves{.name = "AAPMusic06_Looped", .tonic = 45, .scale = kPhrygian};
  caves.progression = {0, 1, 0, 6};
  caves.lead = pluck(Wave::Triangle, 0.5, 0.4);
  caves.bass = triangleBass(0.45);
  caves.harmony = pluck(Wave::Square, 0.125, 0.05);
  caves.leadRhythms = {"x.....x...x.....", "x...x.......x...", "x.......x.x....."};
  caves.bassLine = "1---------------";
  caves.harmonyLine = "1.......5.......";
  caves.drums = {"k...............", "......h.......h."};
  caves.echoSeconds = 6.0 * 60.0 / (84 * 4);
  caves.echoFeedback = 0.55;
  caves.echoMix = 0.6;
  caves.masterLowPassHz = 5000.0;
  caves.seed = 101;
  styles.push_back(caves);

  // Tavern: a quick A minor dance on a triplet grid.
  Style tavern{.name = "ItalianMom", .tonic = 45, .scale = kHarmonicMinor};
  tavern.progression = {0, 0, 4, 4, 0, 0, 4, 0, 3, 3, 0, 0, 4, 4, 0, 0};
  tavern.lead = squareLead(0.5, 0.19);
  tavern.lead.vibratoDepth = 0.25;
  tavern.bass = triangleBass();
  tavern.harmony = pluck(Wave::Square, 0.25, 0.05);
  tavern.leadRhythms = {"x-xx-xx-xx-x", "x-xx-xx-----", "xxxxxxx-x-x-"};
  tavern.bassLine = "1..5..1..5..";
  tavern.harmonyLine = "..c..c..c..c";
  tavern.drums = {"k.....k.....", "h.hh.hh.hh.h"};
  tavern.seed = 103;
  styles.push_back(tavern);

  // A sad town: slow D minor with a soft arpeggio.
  Style sad{.name = "Sad-Town", .tonic = 38, .scale = kMinor};
  sad.progression = {0, 5, 2, 6};
  sad.lead = softLead();
  sad.bass = triangleBass(0.4);
  sad.harmony = arpeggio(0.06);
  sad.leadRhythms = {"x---x---x---x---", "x-------x-x-x---", "x-----x-x-------"};
  sad.bassLine = "1-------5-------";
  sad.harmonyLine = "1.3.5.3.1.3.5.3.";
  sad.drums = {"........h......."};
  sad.echoSeconds = 0.35;
  sad.echoFeedback = 0.3;
  sad.echoMix = 0.3;
  sad.seed = 107;
  styles.push_back(sad);

  return styles;
}

const Style* findStyle(std::string_view name) {
  static const std::vector<Style> styles = makeStyles();
  for (const Style& style : styles) {
    if (style.name == name) return &style;
  }
  return nullptr;
}

// Composition -----------------------------------------------------------------------------------

struct Score {
  const TrackTiming& timing;
  const Style& style;
  std::vector<Note> notes;

  long stepStart(int bar, int step) const {
    return long(bar) * timing.barSamples() + long(step) * timing.stepSamples();
  }
  int chordOf(int bar) const {
    return style.progression[std::size_t(bar) % style.progression.size()];
  }
  bool isLastBar(int bar) const { return bar == timing.bars - 1; }
  // MIDI note of a scale degree (any integer) counted from the tonic raised by `octaves`.
  double midiOf(int degree, int octaves) const {
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int inScale = degree - octave * 7;
    return style.tonic + 12 * (octaves + octave) + style.scale[std::size_t(inScale)];
  }
};

// Length in steps of the note starting at `step`: itself plus the holds that follow it.
int heldSteps(const std::string& line, int step) {
  int steps = 1;
  while (step + steps < int(line.size()) && line[std::size_t(step + steps)] == '-') ++steps;
  return steps;
}

std::vector<int> chordDegrees(char symbol, int chordRoot) {
  switch (symbol) {
    case '1':
      return {chordRoot};
    case '3':
      return {chordRoot + 2};
    case '5':
      return {chordRoot + 4};
    case '7':
      return {chordRoot + 6};
    case '8':
      return {chordRoot + 7};
    case 'c':
      return {chordRoot, chordRoot + 2, chordRoot + 4};
    default:
      return {};
  }
}

// A line that is not looped ends on its chord held through the whole last bar.
std::string lineForBar(const Score& score, const std::string& line, int bar) {
  if (score.timing.looped || !score.isLastBar(bar) || line.empty()) return line;
  std::string held(line.size(), '-');
  held[0] = line.find('c') != std::string::npos ? 'c' : '1';
  return held;
}

void addChordLine(Score& score, const std::string& pattern, const Instrument& instrument,
                  int octaves) {
  for (int bar = 0; bar < score.timing.bars; ++bar) {
    const std::string line = lineForBar(score, pattern, bar);
    for (int step = 0; step < int(line.size()); ++step) {
      for (int degree : chordDegrees(line[std::size_t(step)], score.chordOf(bar))) {
        const long length = heldSteps(line, step) * long(score.timing.stepSamples());
        score.notes.push_back(
            {score.stepStart(bar, step), length, score.midiOf(degree, octaves), &instrument});
      }
    }
  }
}

void addDrums(Score& score) {
  const Style& style = score.style;
  for (int bar = 0; bar < score.timing.bars; ++bar) {
    const bool fillBar = bar % 4 == 3 && !style.drumFill.empty();
    const auto& lines = fillBar ? style.drumFill : style.drums;
    const int lastStep =
        !score.timing.looped && score.isLastBar(bar) ? 1 : score.timing.stepsPerBar();
    for (const std::string& line : lines) {
      for (int step = 0; step < std::min(lastStep, int(line.size())); ++step) {
        for (const DrumHit& hit : drumHits(line[std::size_t(step)])) {
          score.notes.push_back({score.stepStart(bar, step), long(score.timing.stepSamples()),
                                 hit.midi, &hit.instrument});
        }
      }
    }
  }
}

void addWrittenMelody(Score& score) {
  long start = 0;
  for (const WrittenNote& written : score.style.melody) {
    const long length = long(written.steps) * score.timing.stepSamples();
    if (written.degree != kRest) {
      score.notes.push_back(
          {start, length, score.midiOf(written.degree, score.style.leadOctave), &score.style.lead});
    }
    start += length;
  }
}

// Picks the lead's next scale degree: chord tones on the beats, mostly steps in between, kept
// within an octave and a half above the lead's tonic.
int nextLeadDegree(Rng& rng, const Score& score, int previous, int bar, bool onBeat) {
  constexpr int kLowest = 0;
  constexpr int kHighest = 11;
  int candidate = previous;
  if (onBeat) {
    const int chordRoot = score.chordOf(bar) % 7;
    int best = previous;
    int bestDistance = 100;
    for (int degree = kLowest; degree <= kHighest; ++degree) {
      const int offset = ((degree - chordRoot) % 7 + 7) % 7;
      if (offset != 0 && offset != 2 && offset != 4) continue;
      const int distance = std::abs(degree - previous) + rng.below(3);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = degree;
      }
    }
    candidate = best;
  } else {
    const int size = rng.chance(score.style.leadSteps) ? 1 : 2 + rng.below(2);
    candidate = previous + (rng.chance(0.5) ? size : -size);
  }
  if (candidate < kLowest) candidate = kLowest + (kLowest - candidate);
  if (candidate > kHighest) candidate = kHighest - (candidate - kHighest);
  return candidate;
}

struct LeadBar {
  std::string rhythm;
  std::vector<int> degrees;  // one per note onset
};

// A bar of lead: the rhythm repeats within four-bar phrases (bars 1 and 3 share theirs), and the
// second half of a long track restates the first half's opening where the chords agree.
LeadBar composeLeadBar(Rng& rng, const Score& score, const std::vector<LeadBar>& previousBars,
                       int& lastDegree) {
  const int bar = int(previousBars.size());
  const Style& style = score.style;
  if (bar >= 8 && bar % 8 < 4 && score.chordOf(bar) == score.chordOf(bar - 8)) {
    const LeadBar& restated = previousBars[std::size_t(bar - 8)];
    if (!restated.degrees.empty()) lastDegree = restated.degrees.back();
    return restated;
  }
  LeadBar lead;
  lead.rhythm = bar % 4 == 2
                    ? previousBars[std::size_t(bar - 2)].rhythm
                    : style.leadRhythms[std::size_t(rng.below(int(style.leadRhythms.size())))];
  const int beatSteps = score.timing.stepsPerBeat;
  for (int step = 0; step < int(lead.rhythm.size()); ++step) {
    if (lead.rhythm[std::size_t(step)] != 'x') continue;
    lastDegree = nextLeadDegree(rng, score, lastDegree, bar, step % beatSteps == 0);
    lead.degrees.push_back(lastDegree);
  }
  return lead;
}

void addComposedMelody(Score& score) {
  Rng rng(score.style.seed);
  std::vector<LeadBar> bars;
  int lastDegree = 4;
  for (int bar = 0; bar < score.timing.bars; ++bar) {
    bars.push_back(composeLeadBar(rng, score, bars, lastDegree));
    const LeadBar& lead = bars.back();
    std::size_t onset = 0;
    for (int step = 0; step < int(lead.rhythm.size()); ++step) {
      if (lead.rhythm[std::size_t(step)] != 'x') continue;
      const long length = heldSteps(lead.rhythm, step) * long(score.timing.stepSamples());
      score.notes.push_back({score.stepStart(bar, step), length,
                             score.midiOf(lead.degrees[onset++], score.style.leadOctave),
                             &score.style.lead});
    }
  }
}

bool patternsFitTheBar(const Style& style, const TrackTiming& timing) {
  auto fits = [&](const std::string& line) {
    return line.empty() || int(line.size()) == timing.stepsPerBar();
  };
  bool ok = fits(style.bassLine) && fits(style.harmonyLine) && !style.progression.empty();
  for (const auto& line : style.leadRhythms) ok = ok && fits(line);
  for (const auto& line : style.drums) ok = ok && fits(line);
  for (const auto& line : style.drumFill) ok = ok && fits(line);
  return ok && (!style.melody.empty() || !style.leadRhythms.empty());
}

// Rendering -------------------------------------------------------------------------------------

// Where each part stands between the speakers: the lead a little left, the chords right, the
// bass and kick in the middle, the hats and toms spread to either side.
double panOf(const Note& note, const Style& style) {
  if (note.instrument == &style.lead) return -0.45;
  if (note.instrument == &style.harmony) return 0.55;
  if (note.instrument == &style.bass) return 0.0;
  if (note.midi >= 127.0) return 0.3;   // hats
  if (note.midi == 57.0) return -0.35;  // high tom
  if (note.midi == 48.0) return 0.35;   // low tom
  return 0.0;
}

void renderNote(Audio& out, const Note& note, std::uint32_t noiseSeed, PanGains pan) {
  const Instrument& instrument = *note.instrument;
  Oscillator oscillator(instrument.wave, instrument.duty, noiseSeed);
  LowPass lowPass;
  HighPass highPass;
  const double held = double(note.length) / kSampleRate;
  const long length = long(std::ceil(instrument.envelope.length(held) * kSampleRate));
  const double steadyHz = midiToHz(note.midi);  // while the pitch neither drops nor wavers
  for (long i = 0; i < length && note.start + i < long(out.left.size()); ++i) {
    const double t = double(i) / kSampleRate;
    const bool wavering = instrument.vibratoDepth > 0.0 && t > 0.15;
    double hz = steadyHz;
    if (instrument.pitchDrop != 0.0 || wavering) {
      double midi = note.midi - instrument.pitchDrop * (1.0 - std::exp(-t / instrument.dropTime));
      if (wavering) {
        midi += instrument.vibratoDepth *
                std::sin(2.0 * std::numbers::pi * instrument.vibratoRate * (t - 0.15));
      }
      hz = midiToHz(midi);
    }
    float sample = oscillator.next(hz);
    if (instrument.lowPassHz > 0.0) sample = lowPass.process(sample, instrument.lowPassHz);
    if (instrument.highPassHz > 0.0) sample = highPass.process(sample, instrument.highPassHz);
    const float value =
        float(sample * instrument.envelope.level(t, held) * instrument.gain * note.velocity);
    out.left[std::size_t(note.start + i)] += value * pan.left;
    out.right[std::size_t(note.start + i)] += value * pan.right;
  }
}

// Echo: each repeat `delay` later and `feedback` softer. A loop is echoed around its circle:
// two passes, the first only to fill the echo with the loop's own end.
void addEcho(Samples& samples, const Style& style, bool looped) {
  if (style.echoMix <= 0.0) return;
  const long size = long(samples.size());
  const long delay = long(style.echoSeconds * kSampleRate);
  if (delay <= 0 || delay >= size) return;
  Samples echo(samples.size(), 0.0f);
  const int passes = looped ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (long i = 0; i < size; ++i) {
      long from = i - delay;
      if (from < 0 && !looped) continue;
      if (from < 0) from += size;
      echo[std::size_t(i)] =
          samples[std::size_t(from)] + float(style.echoFeedback) * echo[std::size_t(from)];
    }
  }
  for (long i = 0; i < size; ++i)
    samples[std::size_t(i)] += float(style.echoMix) * echo[std::size_t(i)];
}

// Softens the top of the mix; a loop runs it twice around so its state wraps too.
void applyMasterLowPass(Samples& samples, const Style& style, bool looped) {
  LowPass lowPass;
  if (looped) {
    for (float s : samples) lowPass.process(s, style.masterLowPassHz);
  }
  for (float& s : samples) s = lowPass.process(s, style.masterLowPassHz);
}

void fadeOutLastBar(Samples& samples, const TrackTiming& timing) {
  const long fade = timing.barSamples();
  const long size = long(samples.size());
  for (long i = 0; i < fade && i < size; ++i) {
    const double remaining = double(fade - i) / fade;  // 1 .. 0 over the last bar
    samples[std::size_t(size - fade + i)] *= float(remaining * remaining);
  }
}

}  // namespace

Audio renderMusic(const TrackTiming& timing) {
  const Style* style = findStyle(timing.name);
  if (style == nullptr || !patternsFitTheBar(*style, timing)) {
    std::fprintf(stderr, "soundgen: no usable style for music \"%.*s\"\n", int(timing.name.size()),
                 timing.name.data());
    return {};
  }
  Score score{timing, *style, {}};
  if (style->melody.empty()) {
    addComposedMelody(score);
  } else {
    addWrittenMelody(score);
  }
  addChordLine(score, style->bassLine, style->bass, 0);
  addChordLine(score, style->harmonyLine, style->harmony, style->harmonyOctave);
  addDrums(score);

  const long length = timing.lengthSamples();
  const long ringing = 2L * kSampleRate;
  Audio mix{Samples(std::size_t(length + ringing), 0.0f),
            Samples(std::size_t(length + ringing), 0.0f)};
  std::uint32_t noiseSeed = style->seed * 7919u;
  for (const Note& note : score.notes)
    renderNote(mix, note, ++noiseSeed, panGains(panOf(note, *style)));

  for (Samples* channel : {&mix.left, &mix.right}) {
    // What rings past the end of a loop is heard again at its start.
    if (timing.looped) {
      for (long i = 0; i < ringing; ++i)
        (*channel)[std::size_t(i % length)] += (*channel)[std::size_t(length + i)];
    }
    channel->resize(std::size_t(length));
    addEcho(*channel, *style, timing.looped);
    applyMasterLowPass(*channel, *style, timing.looped);
    if (!timing.looped) fadeOutLastBar(*channel, timing);
  }
  // A few loud peaks must not hold the whole track under the music's level: they are rounded
  // off instead.
  normalise(mix, kMusicRmsDb, 2.0f * kMusicPeak);
  softLimit(mix, kMusicLimiterKnee, kMusicPeak);
  return mix;
}

}  // namespace soundgen
