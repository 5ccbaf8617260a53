#pragma once
// Whether the Wayland compositor offers to draw its clients' title bars (the xdg-decoration
// protocol). The toolkit creates that protocol's object for every framed window where the
// compositor offers it and leaves the choice of mode to the compositor, and those compositors
// draw them; where it is not offered, the toolkit draws its own bar, with minimise, maximise and
// close on every window whatever the window's flags.

namespace chomper {

// Asked once, of the compositor the program runs on, on a connection of its own (the toolkit
// tells nothing of its registry). False off Wayland, and where no connection can be made.
bool CompositorOffersDecorations();

// The question is asked in a module of its own (services/CompositorDecorationsModule.cpp), the
// only code linked with the Wayland client library, so that a start on X11 does not load it. Its
// file, from the program's folder, and its one exported function:
// extern "C" bool chomper_compositor_offers_decorations().
inline constexpr char kCompositorDecorationsModulePath[] = "modules/chomper-valdoro-wayland.so";
inline constexpr char kCompositorDecorationsFunction[] = "chomper_compositor_offers_decorations";

}  // namespace chomper
