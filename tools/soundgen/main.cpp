// soundgen: writes every sound effect and music track of the game as "<name>.mp3" into the
// folder given as its only argument. Same output on every run: every random choice is seeded.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "soundgen/Catalog.h"
#include "soundgen/Effects.h"
#include "soundgen/Mp3.h"
#include "soundgen/Music.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Renders every music track and effect into an in-memory audio buffer, encodes each as MP3 at its
// own bitrate, and writes it into the output folder. Worker threads each take the next unclaimed
// job index from a shared atomic counter. Failures go into a mutex-guarded list and are printed
// only after every thread has joined, so one failing job never stops the rest.
struct Job {
  std::string name;
  std::function<Audio()> render;
  int kbps;
};

std::vector<Job> allJobs() {
  std::vector<Job> jobs;
  // Longest first, so the worker threads finish together.
  for (const TrackTiming& timing : kMusic) {
    // The lambda holds a reference into kMusic, so kMusic must still exist when the job runs.
    jobs.push_back(
        {std::string(timing.name), [&timing] { return renderMusic(timing); }, kMusicKbps});
  }
  for (std::string_view name : kEffects) {
    jobs.push_back({std::string(name), [name] { return renderEffect(name); }, kEffectKbps});
  }
  return jobs;
}

// Writes beside the target then renames, so a reader never sees half a file.
bool writeFile(const fs::path& path, const std::vector<unsigned char>& bytes, std::string& error) {
  const fs::path partial = path.string() + ".part";
  {
    // An open failure also leaves the stream false, so the check below reports both open and write
    // errors.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
      error = "cannot write " + partial.string();
      return false;
    }
  }
  std::error_code code;
  // This replaces any existing target file in a single step.
  fs::rename(partial, path, code);
  if (code) {
    error = "cannot rename " + partial.string() + ": " + code.message();
    return false;
  }
  return true;
}

bool runJob(const Job& job, const fs::path& folder, std::string& error) {
  const Audio audio = job.render();
  // An empty left channel means no samples were produced, so the job counts as failed.
  if (audio.left.empty()) {
    error = "nothing rendered for " + job.name;
    return false;
  }
  std::vector<unsigned char> mp3;
  if (!encodeMp3(audio, job.kbps, mp3, error)) {
    // The encoder's message is prefixed with the job name so the printed error shows which file
    // failed.
    error = job.name + ": " + error;
    return false;
  }
  return writeFile(folder / (job.name + ".mp3"), mp3, error);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <output folder>\n");
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code code;
  fs::create_directories(folder, code);
  if (code) {
    std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(),
                 code.message().c_str());
    return 1;
  }
  const std::vector<Job> jobs = allJobs();
  std::atomic<std::size_t> nextJob{0};
  std::mutex errorsLock;
  std::vector<std::string> errors;
  auto worker = [&] {
    // Each fetch-and-increment claims a distinct index. With 10 jobs and 4 threads, every thread
    // makes one final fetch past the end, leaving the counter at 14.
    for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
      std::string error;
      if (!runJob(jobs[i], folder, error)) {
        const std::lock_guard lock(errorsLock);
        errors.push_back(error);
      }
    }
  };
  // hardware_concurrency may return 0. The clamp turns that into 1 and caps an 8-core machine at
  // 4.
  const unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < threadCount; ++i) threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();
  for (const std::string& error : errors) std::fprintf(stderr, "soundgen: %s\n", error.c_str());
  // Exit code 2 is reserved for wrong usage; 1 means at least one job or the folder creation
  // failed.
  return errors.empty() ? 0 : 1;
}
