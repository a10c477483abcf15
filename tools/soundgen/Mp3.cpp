/*
 * Turns an Audio buffer into a constant-bit-rate MP3 in memory with libmp3lame. openEncoder sets
 * up an encoder owned by a unique_ptr whose deleter closes it on every return path. encodeMp3
 * feeds the samples in chunks, flushes the encoder, then writes the encoder's tag frame over the
 * start of the output.
 */
#include "soundgen/Mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

#include "soundgen/Catalog.h"

namespace soundgen {
namespace {

struct LameCloser {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

Lame openEncoder(int kbps, bool stereo) {
  Lame lame(lame_init());
  if (!lame) return lame;
  lame_set_num_channels(lame.get(), stereo ? 2 : 1);
  lame_set_mode(lame.get(), stereo ? JOINT_STEREO : MONO);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_brate(lame.get(), kbps);
  lame_set_VBR(lame.get(), vbr_off);
  lame_set_quality(lame.get(), 7);  // fast; plenty for chiptune
  lame_set_bWriteVbrTag(lame.get(), 1);
  lame_set_write_id3tag_automatic(lame.get(), 0);
  // A failed parameter check leaves a null handle, which encodeMp3 reports as a setup failure.
  if (lame_init_params(lame.get()) < 0) lame.reset();
  return lame;
}

}  // namespace

bool encodeMp3(const Audio& audio, int kbps, std::vector<unsigned char>& mp3, std::string& error) {
  // The encoder reads the same count from both channel buffers, so a shorter right channel would
  // be read past its end.
  if (audio.stereo() && audio.right.size() != audio.left.size()) {
    error = "the two channels differ in length";
    return false;
  }
  Lame lame = openEncoder(kbps, audio.stereo());
  if (!lame) {
    error = "the MP3 encoder could not be set up";
    return false;
  }
  // Sixteen MP3 frames of 1152 samples per call, 18432 samples per channel.
  constexpr int kChunk = 1152 * 16;
  // Worst case given by lame.h: 1.25 * samples + 7200 bytes.
  std::vector<unsigned char> buffer(std::size_t(kChunk * 5 / 4 + 7200));
  mp3.clear();
  // A mono sound passes its one channel for both pointers.
  const Samples& right = audio.stereo() ? audio.right : audio.left;
  for (std::size_t done = 0; done < audio.left.size(); done += kChunk) {
    const int count = int(std::min<std::size_t>(kChunk, audio.left.size() - done));
    const int written =
        lame_encode_buffer_ieee_float(lame.get(), audio.left.data() + done, right.data() + done,
                                      count, buffer.data(), int(buffer.size()));
    if (written < 0) {
      error = "the MP3 encoder failed (code " + std::to_string(written) + ")";
      return false;
    }
    mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + written);
  }
  const int flushed = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
  if (flushed < 0) {
    error = "the MP3 encoder failed to finish";
    return false;
  }
  mp3.insert(mp3.end(), buffer.begin(), buffer.begin() + flushed);
  // The encoder left room for the tag in the first frame; fill it in now that it knows the end.
  const std::size_t tagSize = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
  // The tag goes over the first bytes of the output only when it is not longer than that output.
  if (tagSize > 0 && tagSize <= mp3.size()) std::copy_n(buffer.begin(), tagSize, mp3.begin());
  return true;
}

}  // namespace soundgen
