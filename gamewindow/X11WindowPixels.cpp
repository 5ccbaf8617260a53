/*
 * Copies rectangles of a 32-bit image into an X window, choosing among three routes at each call.
 * For accepts just a window whose pixel layout matches the image's, so every route can move words
 * without converting them. Send clips the area, then tries the caller's own memory, then a mirror
 * segment kept at the image's size, and at last plain image requests. A failed attach or
 * allocation turns bShared off for the object's life, which leaves the plain route. Flush pushes
 * out what is still queued.
 */
#include "gamewindow/X11WindowPixels.h"

#include "graphics/SharedPixelMemory.h"

#include <QGuiApplication>
#include <QSysInfo>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace chomper {

namespace {

constexpr uint8_t kDepth = 24;
// A put-image request's fixed part, in bytes.
constexpr uint32_t kRequestHeader = 24;

// xcb hands over replies and errors as malloc'd blocks, hence free as the deleter.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Whether the server lays out pixels of the window's depth and visual as RGB32 words in this
// machine's byte order.
bool LaidOutAsRgb32(const xcb_setup_t* setup, uint8_t depth, xcb_visualid_t visual)
{
    const bool bLittle = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    // Words go over unconverted: a server of the other byte order would read 0x00112233 as
    // 0x33221100.
    if (depth != kDepth
        || setup->image_byte_order != (bLittle ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST))
        return false;
    // Depth counts colour bits, not storage: a server may keep 24-bit pixels in 3 bytes, which
    // would not match the image's 4.
    bool bFormat = false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        bFormat |= formats.data->depth == depth && formats.data->bits_per_pixel == 32;
    if (!bFormat)
        return false;
    // The window names its visual by id alone, so the colour masks are found by searching every
    // screen's depths for it. An id that is not listed gives false.
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths)) {
            if (depths.data->depth != depth)
                continue;
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t& v = *visuals.data;
                if (v.visual_id == visual)
                    return v._class == XCB_VISUAL_CLASS_TRUE_COLOR && v.red_mask == 0xFF0000u
                           && v.green_mask == 0x00FF00u && v.blue_mask == 0x0000FFu;
            }
        }
    }
    return false;
}

// Whether the server can attach memory handed to it as a descriptor (shared memory 1.2): only a
// server on this machine can.
bool SharesMemory(xcb_connection_t* connection)
{
    // Presence is tested first because xcb shuts the connection down when a request is made of an
    // extension the server lacks.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (extension == nullptr || !extension->present)
        return false;
    const ReplyPtr<xcb_shm_query_version_reply_t> version(
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr), &std::free);
    // The minor number matters only under major 1: 1.2 and 2.0 pass, 1.1 does not.
    return version
           && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
}

std::size_t Bytes(QSize size)
{
    // Widened before multiplying, so that a large size does not overflow int. 400 x 300 gives
    // 480000.
    return static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4;
}

}  // namespace

std::unique_ptr<X11WindowPixels> X11WindowPixels::For(const QWidget& nativeWidget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !nativeWidget.internalWinId())
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return nullptr;
    const auto window = static_cast<xcb_window_t>(nativeWidget.internalWinId());
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    if (!geometry || !attributes
        || !LaidOutAsRgb32(xcb_get_setup(connection), geometry->depth, attributes->visual))
        return nullptr;
    return std::unique_ptr<X11WindowPixels>(
        new X11WindowPixels(connection, window, geometry->depth, SharesMemory(connection)));
}

X11WindowPixels::X11WindowPixels(xcb_connection_t* xcb, uint32_t windowId, uint8_t windowDepth,
                                 bool bCanShare)
    : connection(xcb), window(windowId), gc(xcb_generate_id(xcb)), depth(windowDepth), bShared(bCanShare)
{
    // Black for Clear; no exposure events for what a request could not draw.
    const uint32_t values[] = {0, 0};
    // The values are read in the order of the mask's bits, not of their names here: foreground
    // first, then graphics exposures.
    xcb_create_gc(connection, gc, window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
}

X11WindowPixels::~X11WindowPixels()
{
    // The flush stays last: the requests before it are merely queued, and the connection is not
    // closed here.
    Unshare();
    if (inPlaceSerial != 0)
        xcb_shm_detach(connection, inPlaceSegment);
    xcb_free_gc(connection, gc);
    xcb_flush(connection);
}

void X11WindowPixels::Send(const QImage& image, const QRect& area, const SharedPixelMemory* memory)
{
    // Clipping keeps the row copies inside the image: columns 390 to 409 of an image 400 wide
    // become 390 to 399.
    const QRect inside = area & image.rect();
    if (inside.isEmpty())
        return;
    // ReadsInPlace may turn bShared off, so it runs before the mirror is considered. When
    // ShareSize fails, the same call goes on to the plain requests and the frame is still sent.
    if (ReadsInPlace(image, memory))
        PutFromSegment(inPlaceSegment, image.size(), inside);
    else if (bShared && (mirrorSize == image.size() || ShareSize(image.size())))
        SendShared(image, inside);
    else
        SendInRequests(image, inside);
}

bool X11WindowPixels::ReadsInPlace(const QImage& image, const SharedPixelMemory* memory)
{
    // The server is told only the image's size, so the pixels must start at the memory's first
    // word, without padding between rows. Count is held against pixels, not bytes: 400 x 300 needs
    // 120000.
    if (!bShared || memory == nullptr
        || memory->Pixels() != reinterpret_cast<const uint32_t*>(image.constBits())
        || image.bytesPerLine() != image.width() * 4 || memory->Count() < Bytes(image.size()) / 4)
        return false;
    if (memory->Serial() == inPlaceSerial)
        return true;
    if (inPlaceSerial != 0)
        xcb_shm_detach(connection, inPlaceSegment);
    // Zero means that nothing is attached. Set before the attempt, so that after a refusal the
    // destructor does not detach the old segment again.
    inPlaceSerial = 0;
    // The request takes its own copy of the descriptor over. Asked once a memory, so its answer
    // is waited for; refused, the pixels go in the image requests from then on, as they do where
    // a mirror is refused.
    const int descriptor = fcntl(memory->Descriptor(), F_DUPFD_CLOEXEC, 0);
    const xcb_shm_seg_t id = xcb_generate_id(connection);
    const ReplyPtr<xcb_generic_error_t> error(
        descriptor < 0
            ? nullptr
            : xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, id, descriptor, 1)),
        &std::free);
    // A failed duplicate leaves no error object, so the descriptor is tested as well.
    if (descriptor < 0 || error) {
        bShared = false;
        return false;
    }
    inPlaceSegment = id;
    inPlaceSerial = memory->Serial();
    return true;
}

void X11WindowPixels::SendShared(const QImage& image, const QRect& inside)
{
    const auto width = static_cast<std::size_t>(mirrorSize.width());
    // Each row goes to its own place in the mirror: at a width of 400, pixel (10, 3) is word 3 *
    // 400 + 10 = 1210. QRect's bottom is the last row inside, hence the <=.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(mirror + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(inside.left()),
                    reinterpret_cast<const uint32_t*>(image.constScanLine(y)) + inside.left(),
                    static_cast<std::size_t>(inside.width()) * 4);
    PutFromSegment(segment, mirrorSize, inside);
}

// The server derives the row length from the whole size, then takes inside out of it and draws it
// at the same coordinates. The last zeros ask for no completion event and start at the segment's
// first byte.
void X11WindowPixels::PutFromSegment(uint32_t from, QSize size, const QRect& inside)
{
    xcb_shm_put_image(connection,
                      window,
                      gc,
                      static_cast<uint16_t>(size.width()),
                      static_cast<uint16_t>(size.height()),
                      static_cast<uint16_t>(inside.left()),
                      static_cast<uint16_t>(inside.top()),
                      static_cast<uint16_t>(inside.width()),
                      static_cast<uint16_t>(inside.height()),
                      static_cast<int16_t>(inside.left()),
                      static_cast<int16_t>(inside.top()),
                      depth,
                      XCB_IMAGE_FORMAT_Z_PIXMAP,
                      0,
                      from,
                      0);
}

bool X11WindowPixels::ShareSize(QSize size)
{
    // Goes first, while segment and mirrorSize still describe the old mapping.
    Unshare();
    const int fd = memfd_create("chomper-view", MFD_CLOEXEC);
    void* memory = MAP_FAILED;
    // A new memfd has no length, and touching a mapping past its end raises SIGBUS, so it is sized
    // first. MAP_SHARED lets the server see what is written later.
    if (fd >= 0 && ftruncate(fd, static_cast<off_t>(Bytes(size))) == 0)
        memory = mmap(nullptr, Bytes(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // Also true when creating or sizing failed, as memory then still holds MAP_FAILED. No request
    // has taken the descriptor yet, so it is closed here.
    if (memory == MAP_FAILED) {
        if (fd >= 0)
            close(fd);
        bShared = false;
        return false;
    }
    // The request takes the descriptor over. Asked once a size, so its answer is waited for.
    const xcb_shm_seg_t id = xcb_generate_id(connection);
    const ReplyPtr<xcb_generic_error_t> error(
        xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, id, fd, 1)), &std::free);
    if (error) {
        // mirror is still null, so Unshare would not release this mapping.
        munmap(memory, Bytes(size));
        bShared = false;
        return false;
    }
    segment = id;
    mirror = static_cast<uint32_t*>(memory);
    mirrorSize = size;
    return true;
}

void X11WindowPixels::Unshare()
{
    if (mirror == nullptr)
        return;
    // The detach is queued while munmap acts at once. Puts queued earlier still find their pixels,
    // because the server has a mapping of its own.
    xcb_shm_detach(connection, segment);
    munmap(mirror, Bytes(mirrorSize));
    mirror = nullptr;
    // The default size is invalid and equals no image's, so the next shared send makes a new
    // segment.
    mirrorSize = QSize();
}

void X11WindowPixels::SendInRequests(const QImage& image, const QRect& inside)
{
    const auto width = static_cast<uint32_t>(inside.width());
    // As many whole rows a request as the server takes (its limit counts 4-byte units).
    const uint64_t limit = static_cast<uint64_t>(xcb_get_maximum_request_length(connection)) * 4;
    // With a limit of 262140 bytes and a width of 400, (262140 - 24) / 1600 gives 163 rows, so 400
    // rows go as 163, 163 and 74. At least 1, or the loop would not advance.
    const auto perRequest = static_cast<int>(std::max<uint64_t>(1, (limit - kRequestHeader) / (width * 4)));
    for (int top = inside.top(); top <= inside.bottom(); top += perRequest) {
        const int count = std::min(perRequest, inside.bottom() + 1 - top);
        // Fitted to this batch, since the request's data length is taken from it.
        rows.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(count));
        for (int y = 0; y < count; ++y)
            std::memcpy(rows.data() + static_cast<std::size_t>(y) * width,
                        reinterpret_cast<const uint32_t*>(image.constScanLine(top + y)) + inside.left(),
                        width * 4);
        xcb_put_image(connection,
                      XCB_IMAGE_FORMAT_Z_PIXMAP,
                      window,
                      gc,
                      static_cast<uint16_t>(width),
                      static_cast<uint16_t>(count),
                      static_cast<int16_t>(inside.left()),
                      static_cast<int16_t>(top),
                      0,
                      depth,
                      static_cast<uint32_t>(rows.size() * 4),
                      reinterpret_cast<const uint8_t*>(rows.data()));
    }
}

void X11WindowPixels::Clear(const QRect& area)
{
    // An empty rectangle can have a negative width, and -1 would become 65535 in the request.
    if (area.isEmpty())
        return;
    const xcb_rectangle_t rectangle{static_cast<int16_t>(area.x()),
                                    static_cast<int16_t>(area.y()),
                                    static_cast<uint16_t>(area.width()),
                                    static_cast<uint16_t>(area.height())};
    xcb_poly_fill_rectangle(connection, window, gc, 1, &rectangle);
}

void X11WindowPixels::Flush() { xcb_flush(connection); }

}  // namespace chomper
