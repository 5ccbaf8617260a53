#include "services/CompositorDecorations.h"

#include <QGuiApplication>
#include <cstring>
#include <wayland-client.h>

namespace chomper {

namespace {

bool AskCompositor()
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

}  // namespace

bool CompositorOffersDecorations()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return false;
    static const bool bOffered = AskCompositor();
    return bOffered;
}

}  // namespace chomper
