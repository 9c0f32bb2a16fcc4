/*
 * Encodes RGBA frames into an MP4 file through the FFmpeg libraries. open() sets up encoder,
 * container and colour conversion and writes the header; write() converts one frame to YUV 4:2:0,
 * and send() passes it to the encoder and the resulting packets to the file; finish() flushes the
 * encoder, then writes the trailer. A failed encode or write sets failed_ for good, after which
 * write() refuses frames but finish() still closes the file.
 */
#include "media/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "core/log.h"
#include "media/video_decoder.h"

namespace hf {

struct VideoWriter::Impl {
  VideoWriterSettings settings;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  std::uint8_t* source = nullptr;  // padded copy of the caller's rows, for the scaler to read
  int sourceStride = 0;
  bool fileOpen = false;

  // Also cleans up a half-built Impl when open() fails, as the free calls accept null. fileOpen
  // guards the one step that reads through format, and the file is closed before format is freed
  // because its handle lives there.
  ~Impl() {
    av_free(source);
    sws_freeContext(scaler);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (fileOpen) avio_closep(&format->pb);
    avformat_free_context(format);
  }
};

namespace {

const AVCodec* pickEncoder() {
  if (const AVCodec* c = avcodec_find_encoder(AV_CODEC_ID_H264)) return c;
  return avcodec_find_encoder(AV_CODEC_ID_MPEG4);
}

std::string errorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  return av_make_error_string(text, sizeof text, code);
}

}  // namespace

std::unique_ptr<VideoWriter> VideoWriter::open(const std::string& path, VideoWriterSettings s) {
  auto fail = [&](const std::string& why) {
    log::warn("video: cannot write {}: {}", path, why);
    return nullptr;
  };
  // Even sizes are needed because YUV 4:2:0 stores colour at half the width and half the height.
  if (s.width <= 0 || s.height <= 0 || s.width % 2 || s.height % 2 || s.framesPerSecond <= 0) {
    return fail("the size must be even and the rate positive");
  }
  quietCodecLog();
  auto m = std::make_unique<Impl>();
  m->settings = s;
  if (avformat_alloc_output_context2(&m->format, nullptr, "mp4", path.c_str()) < 0) {
    return fail("no MP4 writer");
  }
  const AVCodec* encoder = pickEncoder();
  if (!encoder) return fail("no H.264 or MPEG-4 encoder");
  m->stream = avformat_new_stream(m->format, nullptr);
  m->codec = avcodec_alloc_context3(encoder);
  AVCodecContext* c = m->codec;
  c->width = s.width;
  c->height = s.height;
  c->time_base = AVRational{1, s.framesPerSecond};
  c->framerate = AVRational{s.framesPerSecond, 1};
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->gop_size = s.framesPerSecond * 2;
  // Must be set before the encoder is opened: it puts the codec headers in extradata, from where
  // they go into the container's own header.
  if (m->format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (encoder->id == AV_CODEC_ID_H264) {
    av_opt_set_int(c->priv_data, "crf", s.quality, 0);
    av_opt_set(c->priv_data, "preset", "medium", 0);
  } else {
    c->flags |= AV_CODEC_FLAG_QSCALE;
    // This encoder gets a fixed quantiser of 4, so the quality setting has no effect on it.
    c->global_quality = FF_QP2LAMBDA * 4;
  }
  if (int r = avcodec_open2(c, encoder, nullptr); r < 0) return fail(errorText(r));
  avcodec_parameters_from_context(m->stream->codecpar, c);
  m->stream->time_base = c->time_base;
  if (int r = avio_open(&m->format->pb, path.c_str(), AVIO_FLAG_WRITE); r < 0) {
    return fail(errorText(r));
  }
  m->fileOpen = true;
  if (int r = avformat_write_header(m->format, nullptr); r < 0) return fail(errorText(r));

  m->frame = av_frame_alloc();
  m->frame->format = c->pix_fmt;
  m->frame->width = s.width;
  m->frame->height = s.height;
  if (av_frame_get_buffer(m->frame, 0) < 0) return fail("out of memory");
  m->packet = av_packet_alloc();
  m->scaler = sws_getContext(s.width, s.height, AV_PIX_FMT_RGBA, s.width, s.height, c->pix_fmt,
                             SWS_BILINEAR, nullptr, nullptr, nullptr);
  // Rounds the row up to 64 bytes and adds 64 spare, since the scaler may read past the last
  // pixel: a width of 100 gives 400 bytes, rounded to 448, plus 64 is 512.
  m->sourceStride = (s.width * 4 + 63) / 64 * 64 + 64;
  m->source = static_cast<std::uint8_t*>(av_mallocz(std::size_t(m->sourceStride) * (s.height + 1)));
  if (!m->scaler || !m->source) return fail("no colour converter");
  std::unique_ptr<VideoWriter> w(new VideoWriter(std::move(m)));
  w->codec_ = encoder->name;
  return w;
}

VideoWriter::VideoWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

VideoWriter::~VideoWriter() {
  if (!finished_) finish();
}

bool VideoWriter::write(const std::uint8_t* rgba) {
  if (finished_ || failed_) return false;
  Impl& m = *impl_;
  const int w = m.settings.width, h = m.settings.height;
  for (int y = 0; y < h; ++y) {
    std::memcpy(m.source + std::size_t(y) * m.sourceStride, rgba + std::size_t(y) * w * 4,
                std::size_t(w) * 4);
  }
  // The encoder may still hold the previous frame's buffer; in that case this gives the frame a
  // new one instead of letting the scaler overwrite it.
  if (av_frame_make_writable(m.frame) < 0) return broken();
  const std::uint8_t* planes[4] = {m.source, nullptr, nullptr, nullptr};
  const int strides[4] = {m.sourceStride, 0, 0, 0};
  sws_scale(m.scaler, planes, strides, 0, h, m.frame->data, m.frame->linesize);
  m.frame->pts = frames_++;
  return send(false);
}

// Hands a frame (or, last, the end) to the encoder and writes every packet it gives back.
bool VideoWriter::send(bool last) {
  Impl& m = *impl_;
  if (avcodec_send_frame(m.codec, last ? nullptr : m.frame) < 0) return broken();
  for (;;) {
    int r = avcodec_receive_packet(m.codec, m.packet);
    // EAGAIN means the encoder wants more frames before it gives a packet, EOF that the flush is
    // done; both are a normal end.
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
    if (r < 0) return broken();
    // Without a duration the container ends the video at the last frame's start.
    if (m.packet->duration == 0) m.packet->duration = 1;
    // Writing the header may have changed the stream's time base. At 30 frames a second and a
    // stream base of 1/15360, timestamp 1 becomes 512.
    av_packet_rescale_ts(m.packet, m.codec->time_base, m.stream->time_base);
    m.packet->stream_index = m.stream->index;
    if (av_interleaved_write_frame(m.format, m.packet) < 0) return broken();
  }
}

bool VideoWriter::finish() {
  if (finished_) return !failed_;
  // Set first, so that the destructor or a second call does not write the trailer again.
  finished_ = true;
  if (!failed_) send(true);
  if (av_write_trailer(impl_->format) < 0) failed_ = true;
  if (avio_closep(&impl_->format->pb) < 0) failed_ = true;
  impl_->fileOpen = false;
  if (failed_) log::warn("video: writing a video failed");
  return !failed_;
}

}  // namespace hf
