/*
 * Decodes an MP3 file a block at a time with mpg123 into signed 16-bit samples at the file's own
 * rate and channel count, and converts them through an SDL audio stream into the device's format.
 * open() builds the decoder (seeking first) and the converter; fill() pulls converted bytes and
 * calls decodeMore() whenever the converter runs dry. Once the decoder ends, the converter is
 * flushed, its last bytes are given out, and silence pads the rest. lengthOf() opens a decoder of
 * its own only to scan the file.
 */
#include "platform/host/sdl/SdlStream.h"

#include <mpg123.h>

#include <cstring>

namespace platform::sdl {

namespace {

constexpr int kDecodedBlock = 8192;  // bytes decoded at a time

// The library needs setting up once per program (a no-op in its recent versions).
bool decoderLibraryReady() {
  // A function-local static is set up once, even across threads; a failed set-up is kept and never
  // tried again.
  static const bool ready = mpg123_init() == MPG123_OK;
  return ready;
}

}  // namespace

void SdlStream::DecoderDeleter::operator()(mpg123_handle* decoder) const {
  mpg123_close(decoder);
  mpg123_delete(decoder);
}

void SdlStream::ConverterDeleter::operator()(SDL_AudioStream* converter) const {
  SDL_FreeAudioStream(converter);
}

// Opens the file and fixes its output to signed 16-bit samples at the file's own rate.
SdlStream::DecoderPtr SdlStream::openDecoder(const std::string& fileName, long& rate,
                                             int& channels) {
  if (!decoderLibraryReady()) return nullptr;
  DecoderPtr decoder(mpg123_new(nullptr, nullptr));
  if (!decoder) return nullptr;
  // Keeps the library from printing its own messages.
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  int encoding = 0;
  if (mpg123_open(decoder.get(), fileName.c_str()) != MPG123_OK ||
      mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
      channels <= 0) {
    return nullptr;
  }
  // Clearing every accepted output format and then allowing only 16-bit signed at the file's rate
  // and channels makes the decoder's output match the AUDIO_S16SYS source that open() gives the
  // converter.
  mpg123_format_none(decoder.get());
  if (mpg123_format(decoder.get(), rate, channels, MPG123_ENC_SIGNED_16) != MPG123_OK) {
    return nullptr;
  }
  return decoder;
}

double SdlStream::lengthOf(const std::string& fileName) {
  long rate = 0;
  int channels = 0;
  DecoderPtr decoder = openDecoder(fileName, rate, channels);
  // Scanning reads the whole file, so the length is counted rather than estimated.
  if (!decoder || mpg123_scan(decoder.get()) != MPG123_OK) return 0;
  const off_t samples = mpg123_length(decoder.get());
  // The length is in samples per channel, so 2,646,000 samples at 44100 Hz gives 60 seconds.
  return samples > 0 ? static_cast<double>(samples) / static_cast<double>(rate) : 0;
}

std::unique_ptr<SdlStream> SdlStream::open(const std::string& fileName, const DeviceFormat& device,
                                           double seconds) {
  long rate = 0;
  int channels = 0;
  DecoderPtr decoder = openDecoder(fileName, rate, channels);
  if (!decoder) return nullptr;
  // For example, 1.5 seconds at 44100 Hz seeks to sample 66150; zero or negative seconds skip the
  // seek.
  const auto sample = static_cast<off_t>(seconds * static_cast<double>(rate));
  if (sample > 0 && mpg123_seek(decoder.get(), sample, SEEK_SET) < 0) return nullptr;
  ConverterPtr converter(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels),
                                            static_cast<int>(rate), device.format,
                                            static_cast<Uint8>(device.channels), device.frequency));
  if (!converter) return nullptr;
  return std::unique_ptr<SdlStream>(new SdlStream(std::move(decoder), std::move(converter)));
}

SdlStream::SdlStream(DecoderPtr decoder, ConverterPtr converter)
    : decoder_(std::move(decoder)), converter_(std::move(converter)) {}

SdlStream::~SdlStream() = default;

void SdlStream::fill(Uint8* out, int bytes) {
  int given = 0;
  while (given < bytes) {
    // SDL gives the bytes converted, 0 when it holds too few for a whole sample, negative on
    // error.
    const int got = SDL_AudioStreamGet(converter_.get(), out + given, bytes - given);
    if (got > 0) {
      given += got;
    } else if (got < 0 || !decodeMore()) {
      break;
    }
  }
  if (given >= bytes) return;
  // The short remainder becomes silence. For example, 4096 bytes asked and 1000 given leaves 3096
  // zero bytes. Any short fill marks the stream finished.
  std::memset(out + given, 0, static_cast<std::size_t>(bytes - given));
  finished_.store(true, std::memory_order_release);
}

// Decodes one more block into the converter; at the file's end (or on a damaged frame), lets the
// converter give out what it still holds. False once there is nothing more to give.
bool SdlStream::decodeMore() {
  // Latched, so the decoder is never read again after its end.
  if (decoderDone_) return false;
  unsigned char block[kDecodedBlock];
  std::size_t done = 0;
  const int result = mpg123_read(decoder_.get(), block, sizeof block, &done);
  const bool put =
      done == 0 || SDL_AudioStreamPut(converter_.get(), block, static_cast<int>(done)) == 0;
  // A format change with no bytes keeps going. A read with data ends only when the put failed.
  // MPG123_DONE, errors, and empty reads end decoding.
  if (put && (result == MPG123_NEW_FORMAT || (result == MPG123_OK && done > 0))) return true;
  decoderDone_ = true;
  // Flushing makes the converter give out what it held back for resampling.
  SDL_AudioStreamFlush(converter_.get());
  return SDL_AudioStreamAvailable(converter_.get()) > 0;
}

}  // namespace platform::sdl
