// The Wayland module's side of services/CompositorDecorations.h: the only code linked with the
// Wayland client library, which the program then loads on Wayland alone.
#include <cstring>
#include <wayland-client.h>

#include "services/CompositorDecorations.h"

extern "C" __attribute__((visibility("default"))) bool chomper_compositor_offers_decorations()
{
    // The socket the toolkit reached, from the same WAYLAND_DISPLAY.
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return false;
    bool bOffered = false;
    wl_registry* registry = wl_display_get_registry(display);
    const auto global = [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
        if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
            *static_cast<bool*>(data) = true;
    };
    const wl_registry_listener listener{global, [](void*, wl_registry*, uint32_t) {}};
    wl_registry_add_listener(registry, &listener, &bOffered);
    // Every global is announced before the answer to this round trip.
    if (wl_display_roundtrip(display) < 0)
        bOffered = false;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return bOffered;
}
