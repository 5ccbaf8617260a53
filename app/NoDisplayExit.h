#pragma once
// While the toolkit connects to the window system: when no display can be opened, the program
// ends with one line naming DISPLAY and WAYLAND_DISPLAY and exit status 1, where the toolkit
// itself would abort with a core dump. The toolkit's messages of that moment are held back and
// passed on once a display is open.

namespace chomper {

class NoDisplayExit {
public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

}  // namespace chomper
