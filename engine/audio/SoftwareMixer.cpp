/*
 * Turns the latest voice list into interleaved stereo output. Sync rebuilds playing_ from the
 * list, carrying progress over for voices that go on, and Mix zeroes the buffer, lets MixOne add
 * each voice to it and clamps the sum last. MixOne also moves each voice's frame and finished flag
 * on, which the next Sync reads back.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoftwareMixer::SoftwareMixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 44100) {}

void SoftwareMixer::Sync(const std::vector<AudioVoice>& voices) {
  next_.clear();
  for (const AudioVoice& v : voices) {
    Playing p;
    p.voice = v;
    // A handful of voices: a linear search beats any map here.
    auto old = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& q) { return q.voice.id == v.id; });
    // A changed clip counts as a new start even under the same id, because a frame number means
    // nothing in another clip. Carrying finished over keeps an ended sound from restarting while
    // it is still listed.
    if (old != playing_.end() && old->voice.seek == v.seek && old->voice.clip == v.clip) {
      p.frame = old->frame;
      p.finished = old->finished;
    } else {
      const double rate = v.clip ? v.clip->Frequency() : 0;
      // Seconds become clip frames: 0.5 s of a 22050 Hz clip starts at frame 11025. Negative, NaN
      // and infinite positions start at 0.
      p.frame = std::isfinite(v.position) && v.position > 0 ? v.position * rate : 0;
    }
    next_.push_back(std::move(p));
  }
  playing_.swap(next_);
  // Release the clips of dropped voices now rather than at the next Sync.
  next_.clear();
}

void SoftwareMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
  for (Playing& p : playing_) MixOne(p, out, frames);
  for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SoftwareMixer::MixOne(Playing& p, float* out, int frames) const {
  const AudioVoice& v = p.voice;
  if (p.finished || v.paused || !v.clip || !v.clip->HasSamples()) return;
  const double pitch = std::isfinite(v.pitch) && v.pitch > 0 ? std::min(v.pitch, kMaxAudioPitch) : 0;
  // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 steps by 0.5.
  const double step = static_cast<double>(v.clip->Frequency()) / rate_ * pitch;
  if (step <= 0) return;
  const int64_t n = v.clip->SampleFrames();
  const double length = static_cast<double>(n);
  const float gain = std::isfinite(v.volume) && v.volume > 0 ? v.volume / 32768.0f : 0.0f;

  if (gain == 0) {
    // Inaudible, but it keeps its place so that raising the volume resumes in time.
    p.frame += step * frames;
    if (p.frame >= length) {
      if (v.loop) {
        p.frame = std::fmod(p.frame, length);
      } else {
        p.finished = true;
      }
    }
    return;
  }

  const int ch = v.clip->Channels();
  const int16_t* s = v.clip->Samples().data();
  for (int i = 0; i < frames; ++i) {
    if (p.frame >= length) {
      if (!v.loop) {
        p.finished = true;
        return;
      }
      // A remainder, not one subtraction, since a step can be longer than a very short clip.
      p.frame = std::fmod(p.frame, length);
    }
    const int64_t i0 = static_cast<int64_t>(p.frame);
    const float t = static_cast<float>(p.frame - static_cast<double>(i0));
    // The frame after the last is the first again for a loop, silence otherwise.
    const int64_t i1 = i0 + 1 < n ? i0 + 1 : (v.loop ? 0 : -1);
    const float l0 = s[i0 * ch];
    // For mono ch - 1 is 0, so both sides read the same sample.
    const float r0 = s[i0 * ch + (ch - 1)];
    const float l1 = i1 >= 0 ? s[i1 * ch] : 0.0f;
    const float r1 = i1 >= 0 ? s[i1 * ch + (ch - 1)] : 0.0f;
    out[2 * i] += (l0 + (l1 - l0) * t) * gain;
    out[2 * i + 1] += (r0 + (r1 - r0) * t) * gain;
    p.frame += step;
  }
}

double SoftwareMixer::FrameOf(uint64_t id) const {
  for (const Playing& p : playing_) {
    if (p.voice.id == id) return p.frame;
  }
  return -1;
}

}  // namespace engine
