/* The floor the playing benchmark holds the game to: a bare Xlib program that redraws two 32 x 32
 * cells of a 768 x 576 window 16 times a second, as a sprite crossing from one cell to the next
 * would, and sends just them with XPutImage. No toolkit, no round trip, no thread of its own. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdint.h>
#include <stdlib.h>
#include <time.h>

enum { kWidth = 768, kHeight = 576, kCell = 32, kFramesPerSecond = 16 };

static void DrawCell(uint32_t* pixels, int col, int row, uint32_t colour)
{
    for (int y = row * kCell; y < (row + 1) * kCell; ++y)
        for (int x = col * kCell; x < (col + 1) * kCell; ++x)
            pixels[y * kWidth + x] = colour;
}

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (display == NULL)
        return 1;
    const int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidth, kHeight, 0, 0, 0);
    XStoreName(display, window, "BarePresenter");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    uint32_t* pixels = calloc((size_t)kWidth * kHeight, sizeof *pixels);
    XImage* image = XCreateImage(
        display, DefaultVisual(display, screen), 24, ZPixmap, 0, (char*)pixels, kWidth, kHeight, 32, 0);
    const GC gc = DefaultGC(display, screen);
    struct timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    const int cols = kWidth / kCell - 1;
    for (unsigned frame = 0;; ++frame) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == Expose && event.xexpose.count == 0)
                XPutImage(display, window, gc, image, 0, 0, 0, 0, kWidth, kHeight);
        }
        const int col = (int)(frame % cols);
        const int row = (int)(frame / cols % (kHeight / kCell));
        DrawCell(pixels, col, row, 0x000000u);
        DrawCell(pixels, col + 1, row, 0xFFFF00u);
        XPutImage(
            display, window, gc, image, col * kCell, row * kCell, col * kCell, row * kCell, 2 * kCell, kCell);
        XFlush(display);
        next.tv_nsec += 1000000000L / kFramesPerSecond;
        if (next.tv_nsec >= 1000000000L) {
            next.tv_nsec -= 1000000000L;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, NULL);
    }
}
