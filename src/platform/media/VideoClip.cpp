/*
 * Turns an Ogg Theora film, held in memory as packets, into RGBA bitmaps. The constructor splits
 * the bytes, reads the headers and starts on frame 0; each Decode then takes the frame made on the
 * other thread, or makes it on the spot, and starts the next. Both threads use one decoder without
 * a lock, so a pending frame is always collected before Decode touches it. OpenAhead runs the
 * whole constructor on a thread and leaves the result for LoadResource.
 */
#include "platform/media/VideoClip.h"

#include <fmt/core.h>
#include <theora/theoradec.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/engine/PerRun.h"
#include "platform/engine/Resources.h"

namespace quillet {
namespace {

// A Theora stream opens with three header packets, so frame 0 is packet 3.
constexpr size_t kHeaderPackets = 3;
constexpr unsigned kLongestSide = 4096;

using Packet = std::vector<unsigned char>;

// Those of the file's first stream.
std::vector<Packet> ReadPackets(std::string_view bytes) {
  ogg_sync_state file;
  ogg_sync_init(&file);
  std::ranges::copy(bytes, ogg_sync_buffer(&file, std::ssize(bytes)));
  ogg_sync_wrote(&file, std::ssize(bytes));

  std::vector<Packet> packets;
  ogg_stream_state stream{};
  for (ogg_page page; ogg_sync_pageout(&file, &page) == 1;) {
    // The zeroed stream fails the check, so the first page sets its serial number. Pages with
    // another number are then refused by ogg_stream_pagein, which leaves out other streams.
    if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
    ogg_stream_pagein(&stream, &page);
    for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
      // Copied, because the packet points into the stream's own buffer, which later pages
      // overwrite.
      packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
  }
  ogg_stream_clear(&stream);
  ogg_sync_clear(&file);
  return packets;
}

struct OpenedAhead {
  std::string name;
  std::future<std::shared_ptr<VideoClip>> clip;
};
PerRun<OpenedAhead> openedAhead;

std::string PathOf(std::string_view name) { return fmt::format("video/{}.ogv", name); }

// ITU-R BT.601, in 256ths.
void ToRgba(int y, int cb, int cr, uint8_t* pixel) {
  // The 128 rounds to nearest before the shift by 8. With neutral chroma, y = 16 gives 128 >> 8 =
  // 0, and y = 235 gives 65390 >> 8 = 255.
  const auto channel = [light = 298 * (y - 16) + 128](int tint) {
    return static_cast<uint8_t>(std::clamp((light + tint) >> 8, 0, 255));
  };
  pixel[0] = channel(409 * (cr - 128));
  pixel[1] = channel(-100 * (cb - 128) - 208 * (cr - 128));
  pixel[2] = channel(516 * (cb - 128));
  pixel[3] = 255;
}

}  // namespace

struct VideoClip::Theora {
  Theora() { th_info_init(&info); }
  ~Theora() {
    th_decode_free(decoder);
    th_setup_free(setup);
  }

  ogg_packet PacketAt(size_t index) {
    // Only packet 0 is marked as the beginning of the stream, which the library requires of the
    // first header.
    return {.packet = packets[index].data(), .bytes = std::ssize(packets[index]), .b_o_s = !index};
  }

  bool ReadHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    // Asks for at least one packet beyond the headers, so Frames() is never below 1 in a film that
    // opens.
    bool good = packets.size() > kHeaderPackets;
    for (size_t i = 0; good && i < kHeaderPackets; ++i) {
      ogg_packet header = PacketAt(i);
      good = th_decode_headerin(&info, &comment, &setup, &header) > 0;
    }
    th_comment_clear(&comment);
    return good && std::max(info.frame_width, info.frame_height) <= kLongestSide;
  }

  void DecodeThrough(size_t last) {
    // Frames build on earlier ones, so going back means starting over from the first. `next` is
    // the first packet not yet decoded: when it is 10, asking for 12 decodes 10 to 12, asking for
    // 9 does nothing, and asking for 8 restarts.
    if (!decoder || last + 1 < next) {
      th_decode_free(std::exchange(decoder, th_decode_alloc(&info, setup)));
      next = kHeaderPackets;
    }
    for (; next <= last; ++next) {
      const ogg_packet packet = PacketAt(next);
      th_decode_packetin(decoder, &packet, nullptr);
    }
  }

  // Its frames take megabytes, and a finished film is seldom played again.
  void Rest() {
    th_decode_free(decoder);
    // The null makes the next DecodeThrough start over with a new decoder, whatever `next` says.
    decoder = nullptr;
  }

  double Frames() const { return static_cast<double>(packets.size() - kHeaderPackets); }
  double Rate() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

  std::vector<Packet> packets;
  size_t next = 0;
  th_info info;
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

VideoClip::VideoClip(std::string_view bytes) : theora_(std::make_unique<Theora>()) {
  theora_->packets = ReadPackets(bytes);
  if (!theora_->ReadHeaders()) throw std::runtime_error("it is not Ogg Theora");
  DecodeAfter(-1);
}

VideoClip::~VideoClip() = default;

std::shared_ptr<VideoClip> VideoClip::LoadResource(std::string_view name) {
  if (openedAhead->clip.valid() && openedAhead->name == name) {
    // Moves the film out, so it is handed over once. get() waits if the thread is still at work,
    // and rethrows what the constructor threw there.
    return std::exchange(*openedAhead, {}).clip.get();
  }
  const auto bytes = Resources::ReadFile(PathOf(name));
  return bytes ? std::make_shared<VideoClip>(*bytes) : nullptr;
}

// The file is found and opened here, so that the other thread touches no asset folder, and reads
// what was there now.
void VideoClip::OpenAhead(std::string_view name) {
  const auto path = Resources::Locate(PathOf(name));
  if (!path) return;
  std::ifstream file(*path, std::ios::binary);
  *openedAhead = {
      std::string(name), std::async(std::launch::async, [file = std::move(file)]() mutable {
        return std::make_shared<VideoClip>(
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
      })};
}

// Dropping a future from std::async waits for its thread, so this can block until a load under way
// has ended.
void VideoClip::ForgetOpenedAhead() { *openedAhead = {}; }

int VideoClip::Width() const { return static_cast<int>(theora_->info.pic_width); }
int VideoClip::Height() const { return static_cast<int>(theora_->info.pic_height); }
double VideoClip::Length() const { return theora_->Frames() / theora_->Rate(); }

int VideoClip::FrameAt(double seconds) const {
  // The clamp makes FrameAt(Length()) the last frame, which the code below relies on: 60 frames at
  // 30 a second last 2 s, and 2 s gives 59, not 60.
  return static_cast<int>(std::clamp(seconds * theora_->Rate(), 0.0, theora_->Frames() - 1));
}

Bitmap VideoClip::Decode(int frame) {
  // Collected even when another frame is wanted, since the thread must be done with the decoder
  // first. If 5 was pending and 7 is asked for, 5 is thrown away, 6 and 7 are decoded here, and 8
  // is started.
  if (ahead_.valid()) {
    Bitmap decoded = ahead_.get();
    if (std::exchange(aheadFrame_, -1) == frame) {
      DecodeAfter(frame);
      return decoded;
    }
  }
  Bitmap decoded = DecodeHere(frame);
  DecodeAfter(frame);
  return decoded;
}

// A film is shown from its start, frame after frame, and drops one only when drawing falls behind.
void VideoClip::DecodeAfter(int frame) {
  if (frame >= FrameAt(Length())) return;
  aheadFrame_ = frame + 1;
  ahead_ = std::async(std::launch::async, &VideoClip::DecodeHere, this, aheadFrame_);
}

Bitmap VideoClip::DecodeHere(int frame) {
  theora_->DecodeThrough(std::min(kHeaderPackets + frame, theora_->packets.size() - 1));
  Bitmap bitmap(Width(), Height());
  th_ycbcr_buffer planes;
  if (th_decode_ycbcr_out(theora_->decoder, planes) != 0) return bitmap;

  const auto& [luma, blue, red] = planes;
  // 1 where the chroma plane is narrower or lower than the luma, so that two pixels share a
  // sample: columns 4 and 5 both read chroma column 2.
  const int xShift = blue.width < luma.width;
  const int yShift = blue.height < luma.height;
  // The picture is a window inside the coded frame, whose sides are multiples of 16.
  const int left = static_cast<int>(theora_->info.pic_x);
  const int top = static_cast<int>(theora_->info.pic_y);
  uint8_t* pixel = bitmap.pixels.data();
  for (ptrdiff_t y = top; y < top + bitmap.height; ++y) {
    const unsigned char* lumaRow = luma.data + y * luma.stride;
    const unsigned char* blueRow = blue.data + (y >> yShift) * blue.stride;
    const unsigned char* redRow = red.data + (y >> yShift) * red.stride;
    for (int x = left; x < left + bitmap.width; ++x, pixel += Bitmap::kChannels) {
      ToRgba(lumaRow[x], blueRow[x >> xShift], redRow[x >> xShift], pixel);
    }
  }
  // Comes after the copying, because the planes point into the decoder's memory.
  if (frame >= FrameAt(Length())) theora_->Rest();
  return bitmap;
}

}  // namespace quillet
