// A long sound (a music) decoded from its MP3 file a little at a time while it plays, instead of
// decoded whole into memory: a minute of music decoded whole takes some 10 MB, its decoder a few
// tens of kB. The mixer's audio thread pulls the samples, already in the device's format, through
// fill(); everything else happens on the caller's thread while the audio thread does not use the
// stream (before its channel plays, after the channel was halted).
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

struct mpg123_handle_struct;

namespace platform::sdl {

// The format the mixer's device plays.
struct DeviceFormat {
  int frequency = 0;
  SDL_AudioFormat format = 0;
  int channels = 0;
};

class SdlStream {
 public:
  // The length in seconds of an MP3 file, 0 when the file cannot be read as one.
  static double lengthOf(const std::string& fileName);
  // Opens the file at `seconds` from its start; nullptr when it cannot be decoded.
  static std::unique_ptr<SdlStream> open(const std::string& fileName, const DeviceFormat& device,
                                         double seconds);
  ~SdlStream();
  SdlStream(const SdlStream&) = delete;
  SdlStream& operator=(const SdlStream&) = delete;

  // Writes the next `bytes` of samples into `out`, silence past the end (audio thread).
  void fill(Uint8* out, int bytes);
  // True once every sample has been given out.
  bool finished() const { return finished_.load(std::memory_order_acquire); }

 private:
  struct DecoderDeleter {
    void operator()(mpg123_handle_struct* decoder) const;
  };
  struct ConverterDeleter {
    void operator()(SDL_AudioStream* converter) const;
  };
  using DecoderPtr = std::unique_ptr<mpg123_handle_struct, DecoderDeleter>;
  using ConverterPtr = std::unique_ptr<SDL_AudioStream, ConverterDeleter>;

  SdlStream(DecoderPtr decoder, ConverterPtr converter);
  static DecoderPtr openDecoder(const std::string& fileName, long& rate, int& channels);
  bool decodeMore();

  DecoderPtr decoder_;
  ConverterPtr converter_;  // from the file's format to the device's
  bool decoderDone_ = false;
  std::atomic<bool> finished_ = false;
};

}  // namespace platform::sdl
