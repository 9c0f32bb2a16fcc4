/*
 * Pulls packets from a container, decodes the video stream and converts chosen frames to RGBA. A
 * frame travels in two steps: peek() decodes it into ahead and works out its time, then take()
 * moves it to current, which convert() reads. Skipping convert() for a late frame saves the colour
 * conversion but not the decoding. rewind() clears the frame ahead and the end flags, so the same
 * cycle starts over.
 */
#include "media/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace hf {

void quietCodecLog() {
  av_log_set_level(AV_LOG_ERROR);
}

// Owns the library objects. The free functions accept null, so open() can return at any point and
// a half-built Impl still cleans up.
struct VideoDecoder::Impl {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* current = nullptr;
  AVFrame* ahead = nullptr;
  SwsContext* scaler = nullptr;
  std::uint8_t* scratch = nullptr;  // padded RGBA target of the scaler
  int scratchStride = 0;
  int stream = -1;
  // True from a successful peek() until take() or rewind().
  bool haveAhead = false;
  // Set once the codec has been told that no more packets come; it accepts none after that until
  // it is flushed.
  bool draining = false;
  bool ended = false;
  std::int64_t firstPts = AV_NOPTS_VALUE;
  long long counted = 0;  // frames decoded since the start, for streams without timestamps
  double aheadTime = 0;

  ~Impl() {
    av_free(scratch);
    sws_freeContext(scaler);
    av_frame_free(&ahead);
    av_frame_free(&current);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  AVStream* videoStream() const { return format->streams[stream]; }

  // Sends packets until the codec gives a frame; at the end of the file sends the drain request,
  // since the codec still holds the last frames then.
  bool decode(AVFrame* into) {
    for (;;) {
      int r = avcodec_receive_frame(codec, into);
      if (r == 0) return true;
      // Only a request for more input continues the loop. The end of the stream or a decoding
      // error stops it, and so does any such request after draining began, so the loop cannot
      // spin.
      if (r != AVERROR(EAGAIN) || draining) return false;
      if (av_read_frame(format, packet) < 0) {
        draining = true;
        avcodec_send_packet(codec, nullptr);
        continue;
      }
      if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
      // Packets of other streams, such as sound, are released too; each read hands over a new
      // reference.
      av_packet_unref(packet);
    }
  }

  double timeOf(const AVFrame* f, double rate) {
    std::int64_t pts = f->best_effort_timestamp;
    // Without a timestamp the frame's position gives its time: 45 earlier frames at 30 a second
    // make 1.5 s.
    if (pts == AV_NOPTS_VALUE) return double(counted) / rate;
    if (firstPts == AV_NOPTS_VALUE) firstPts = pts;
    // With a time base of 1/90000, a first stamp of 9000 and a stamp of 99000 give 1 s. firstPts
    // survives rewind(), so times start from 0 again.
    return double(pts - firstPts) * av_q2d(videoStream()->time_base);
  }
};

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path, std::string& why) {
  quietCodecLog();
  auto impl = std::make_unique<Impl>();
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  int r = avformat_open_input(&impl->format, path.c_str(), nullptr, nullptr);
  if (r < 0) {
    why = av_make_error_string(text, sizeof text, r);
    return nullptr;
  }
  if (avformat_find_stream_info(impl->format, nullptr) < 0) {
    why = "unreadable container";
    return nullptr;
  }
  const AVCodec* codec = nullptr;
  impl->stream = av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (impl->stream < 0 || !codec) {
    why = "no video stream that can be decoded";
    return nullptr;
  }
  impl->codec = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(impl->codec, impl->videoStream()->codecpar);
  // One thread: a frame is due as soon as it is decoded, and a small video decodes quickly.
  impl->codec->thread_count = 1;
  if (avcodec_open2(impl->codec, codec, nullptr) < 0 || impl->codec->width <= 0 ||
      impl->codec->height <= 0) {
    why = "the video codec did not open";
    return nullptr;
  }
  impl->packet = av_packet_alloc();
  impl->current = av_frame_alloc();
  impl->ahead = av_frame_alloc();
  const int w = impl->codec->width, h = impl->codec->height;
  // The scaler's vector code writes past the end of a row, so each row gets room to spare and
  // one row more stands below the last.
  impl->scratchStride = (w * 4 + 63) / 64 * 64 + 64;
  // A width of 100 needs 400 bytes a row; rounded up to 448 plus 64 spare, the stride is 512.
  impl->scratch = static_cast<std::uint8_t*>(av_malloc(std::size_t(impl->scratchStride) * (h + 1)));

  std::unique_ptr<VideoDecoder> d(new VideoDecoder(std::move(impl)));
  // Tries the average rate first, then the stream's base rate; if neither is set, frameRate_ keeps
  // its default of 30.
  AVRational rate = d->impl_->videoStream()->avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) rate = d->impl_->videoStream()->r_frame_rate;
  if (rate.num > 0 && rate.den > 0) d->frameRate_ = av_q2d(rate);
  return d;
}

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const {
  return impl_->codec->width;
}
int VideoDecoder::height() const {
  return impl_->codec->height;
}

double VideoDecoder::length() const {
  const AVStream* s = impl_->videoStream();
  // The stream counts in its own time base, the container in AV_TIME_BASE units.
  if (s->duration > 0) return double(s->duration) * av_q2d(s->time_base);
  if (impl_->format->duration > 0) return double(impl_->format->duration) / AV_TIME_BASE;
  return 0;
}

long long VideoDecoder::frameCount() const {
  if (impl_->videoStream()->nb_frames > 0) return impl_->videoStream()->nb_frames;
  // Rounds to the nearest frame: 2.02 s at 30 a second is 60.6, so 61. An unknown length gives 0.
  return static_cast<long long>(length() * frameRate_ + 0.5);
}

// Repeated calls without take() give the same time and decode nothing more. Once the end is
// reached, ended keeps the answer false until rewind().
bool VideoDecoder::peek(double& time) {
  Impl& m = *impl_;
  if (!m.haveAhead) {
    if (m.ended || !m.decode(m.ahead)) {
      m.ended = true;
      return false;
    }
    m.haveAhead = true;
    m.aheadTime = m.timeOf(m.ahead, frameRate_);
    // Counted after timeOf(), so the first frame without a timestamp gets time 0.
    ++m.counted;
  }
  time = m.aheadTime;
  return true;
}

void VideoDecoder::take() {
  Impl& m = *impl_;
  // The move overwrites its target without releasing it, so the old picture is let go first.
  // Afterwards ahead is empty and ready for the next decode.
  av_frame_unref(m.current);
  av_frame_move_ref(m.current, m.ahead);
  m.haveAhead = false;
}

void VideoDecoder::convert(std::uint8_t* rgba) {
  Impl& m = *impl_;
  const AVFrame* f = m.current;
  const int w = width(), h = height();
  // Before the first take() there is no picture, and rgba is left untouched.
  if (!f->data[0] || f->width != w || f->height != h) return;
  // Hands back the same scaler while size and format stay the same, and replaces it when they
  // change.
  m.scaler = sws_getCachedContext(m.scaler, w, h, AVPixelFormat(f->format), w, h, AV_PIX_FMT_RGBA,
                                  SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!m.scaler) return;
  std::uint8_t* planes[4] = {m.scratch, nullptr, nullptr, nullptr};
  int strides[4] = {m.scratchStride, 0, 0, 0};
  sws_scale(m.scaler, f->data, f->linesize, 0, h, planes, strides);
  // Copies row by row to drop the padding, as the caller's rows are packed.
  for (int y = 0; y < h; ++y) {
    std::memcpy(rgba + std::size_t(y) * w * 4, m.scratch + std::size_t(y) * m.scratchStride,
                std::size_t(w) * 4);
  }
}

bool VideoDecoder::rewind() {
  Impl& m = *impl_;
  if (av_seek_frame(m.format, m.stream,
                    m.videoStream()->start_time == AV_NOPTS_VALUE ? 0 : m.videoStream()->start_time,
                    AVSEEK_FLAG_BACKWARD) < 0) {
    return false;
  }
  // Must follow the seek: the codec may still hold frames from the old position, and after a drain
  // it takes no packets until flushed. The current picture is kept, so it can still be converted.
  avcodec_flush_buffers(m.codec);
  av_frame_unref(m.ahead);
  m.haveAhead = false;
  m.draining = false;
  m.ended = false;
  m.counted = 0;
  return true;
}

}  // namespace hf
