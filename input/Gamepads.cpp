#include "input/Gamepads.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWindow>
#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "input/ControllerMappings.h"
#include "input/GamepadMapping.h"

namespace chomper {

namespace {

Gamepads* theGamepads = nullptr;

constexpr int kReadIntervalMs = 16;
constexpr int kSettlingMs = 3000;

bool InBox() { return qobject_cast<QDialog*>(QApplication::activeWindow()) != nullptr; }

// The text a keyboard gives with the key; P comes without its letter, so that Start types
// nothing into the name box.
QString TextOfKey(int key)
{
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return {};
    }
}

int ArrowIndex(uint8_t arrow)
{
    switch (arrow) {
    case kArrowLeft: return 0;
    case kArrowUp: return 1;
    case kArrowRight: return 2;
    default: return 3;
    }
}

}  // namespace

Gamepads::Gamepads(QString folder, QString mappingFile)
    : inputFolder(std::move(folder)), mappings(std::move(mappingFile))
{
    Q_ASSERT(theGamepads == nullptr);
    theGamepads = this;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // South is Enter and East Escape by where the buttons sit, whatever the pad prints on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    bOpen = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!bOpen)
        return;
    if (!mappings.isEmpty()) {
        const MappingFileOutcome added = AddMappingFile(mappings);
        if (!added.sProblem.isEmpty())
            std::fprintf(
                stderr, "chomper-valdoro: %s: %s\n", qPrintable(mappings), qPrintable(added.sProblem));
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        OpenPad(index);
    readTimer.setInterval(kReadIntervalMs);
    connect(&readTimer, &QTimer::timeout, this, [this] { Poll(); });
    connect(&deviceFolder, &QFileSystemWatcher::directoryChanged, this, [this] { DeviceFolderChanged(); });
    WatchDeviceFolder();
    KeepReading();
}

Gamepads::~Gamepads()
{
    theGamepads = nullptr;
    if (!bOpen)
        return;
    for (Pad& pad : pads) {
        pad.nodeWatch.reset();
        if (pad.nodeFd >= 0)
            close(pad.nodeFd);
        SDL_GameControllerClose(pad.controller);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

void Gamepads::WatchDeviceFolder()
{
    // Qt's inotify watch runs in this thread and wakes it only when the folder changes. Without
    // the input folder yet, its parent shows when it comes.
    const QFileInfo input(inputFolder);
    const QString folder = input.isDir() ? input.absoluteFilePath() : input.absolutePath();
    if (deviceFolder.directories() == QStringList{folder})
        return;
    if (!deviceFolder.directories().isEmpty())
        deviceFolder.removePaths(deviceFolder.directories());
    deviceFolder.addPath(folder);
}

void Gamepads::DeviceFolderChanged()
{
    WatchDeviceFolder();
    settling = QDeadlineTimer(kSettlingMs);
    Poll();
}

void Gamepads::KeepReading()
{
    const bool bUnwatched =
        std::any_of(pads.begin(), pads.end(), [](const Pad& pad) { return !pad.nodeWatch; });
    const bool bWanted = bUnwatched || !settling.hasExpired();
    if (bWanted && !readTimer.isActive())
        readTimer.start();
    else if (!bWanted && readTimer.isActive())
        readTimer.stop();
}

void Gamepads::WatchNode(Pad& pad)
{
    const char* path = SDL_JoystickPath(SDL_GameControllerGetJoystick(pad.controller));
    if (path == nullptr || (pad.nodeFd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) < 0)
        return;  // read by the timer
    pad.nodeWatch = std::make_unique<QSocketNotifier>(pad.nodeFd, QSocketNotifier::Read);
    connect(pad.nodeWatch.get(), &QSocketNotifier::activated, this, [this, id = pad.id] { NodeReady(id); });
}

void Gamepads::NodeReady(SDL_JoystickID id)
{
    Pad* pad = FindPad(id);
    if (pad == nullptr)
        return;
    char drained[1024];
    ssize_t got;
    while ((got = read(pad->nodeFd, drained, sizeof drained)) > 0) {}
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        // Gone or broken: the timer reads the pad until SDL closes it.
        pad->nodeWatch.reset();
        close(pad->nodeFd);
        pad->nodeFd = -1;
    }
    Poll();
}

void Gamepads::Poll()
{
    if (!bOpen)
        return;
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_JOYDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED) > 0)
        Handle(event);
    // Nothing else in the program reads SDL's queue; the joystick layer's own events and the
    // audio device's would only pile up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    KeepReading();
    while (!toSend.empty()) {
        const KeyToSend key = toSend.front();
        toSend.pop_front();
        QWindow* target = QGuiApplication::focusWindow();
        if (target == nullptr)
            continue;  // as the keyboard: a program in the background gets no keys
        QKeyEvent keyEvent(
            key.bPress ? QEvent::KeyPress : QEvent::KeyRelease, key.key, Qt::NoModifier, TextOfKey(key.key));
        QCoreApplication::sendEvent(target, &keyEvent);
    }
}

void Gamepads::OpenPad(int deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex)) {
        NameUnknownJoystick(deviceIndex);
        return;
    }
    if (FindPad(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr)
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    Pad pad;
    pad.controller = controller;
    pad.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // A direction held as the pad comes sends no event of its own: it is held from now on.
    for (const auto button : {SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                              SDL_CONTROLLER_BUTTON_DPAD_UP,
                              SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                              SDL_CONTROLLER_BUTTON_DPAD_DOWN})
        if (SDL_GameControllerGetButton(controller, button))
            pad.dpadArrows |= ArrowOfButton(button);
    pad.stickX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    pad.stickY = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    const uint8_t arrows = pad.dpadArrows | ArrowOfStick(pad.stickX, pad.stickY);
    pads.push_back(std::move(pad));
    WatchNode(pads.back());
    HoldArrows(pads.back(), arrows);
}

void Gamepads::NameUnknownJoystick(int deviceIndex)
{
    if (deviceIndex < 0 || deviceIndex >= SDL_NumJoysticks())
        return;  // gone again before its event was read
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    const std::string joystick = MappingGuidOf(deviceIndex) + (name != nullptr ? name : "");
    if (!namedJoysticks.insert(joystick).second)
        return;
    std::fprintf(stderr, "chomper-valdoro: %s\n", UnknownJoystickText(deviceIndex, mappings).c_str());
}

void Gamepads::ClosePad(SDL_JoystickID id)
{
    for (auto it = pads.begin(); it != pads.end(); ++it) {
        if (it->id != id)
            continue;
        ReleaseEverything(*it);
        it->nodeWatch.reset();
        if (it->nodeFd >= 0)
            close(it->nodeFd);
        SDL_GameControllerClose(it->controller);
        pads.erase(it);
        return;
    }
}

Gamepads::Pad* Gamepads::FindPad(SDL_JoystickID id)
{
    for (Pad& pad : pads)
        if (pad.id == id)
            return &pad;
    return nullptr;
}

void Gamepads::Handle(const SDL_Event& event)
{
    switch (event.type) {
    // Every pad comes as a joystick first: one that SDL maps opens there, one it cannot is named.
    case SDL_JOYDEVICEADDED: OpenPad(event.jdevice.which); return;
    case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); return;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: break;
    default: return;
    }
    Pad* pad = FindPad(event.type == SDL_CONTROLLERAXISMOTION ? event.caxis.which : event.cbutton.which);
    if (pad == nullptr)
        return;
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            pad->stickX = event.caxis.value;
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            pad->stickY = event.caxis.value;
        else
            return;
        HoldArrows(*pad, pad->dpadArrows | ArrowOfStick(pad->stickX, pad->stickY));
        return;
    }
    const bool bDown = event.type == SDL_CONTROLLERBUTTONDOWN;
    const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
    if (const uint8_t arrow = ArrowOfButton(button)) {
        pad->dpadArrows = bDown ? (pad->dpadArrows | arrow) : (pad->dpadArrows & ~arrow);
        HoldArrows(*pad, pad->dpadArrows | ArrowOfStick(pad->stickX, pad->stickY));
        return;
    }
    if (bDown) {
        const int key = KeyOfButton(button, InBox());
        if (key == 0 || pad->pressedKeys.count(button) != 0)
            return;
        pad->pressedKeys[button] = key;
        toSend.push_back({true, key});
    } else if (const auto pressed = pad->pressedKeys.find(button); pressed != pad->pressedKeys.end()) {
        toSend.push_back({false, pressed->second});
        pad->pressedKeys.erase(pressed);
    }
}

void Gamepads::HoldArrows(Pad& pad, uint8_t arrows)
{
    for (const uint8_t arrow : {kArrowLeft, kArrowUp, kArrowRight, kArrowDown}) {
        const bool bWas = (pad.heldArrows & arrow) != 0;
        const bool bIs = (arrows & arrow) != 0;
        int& holders = arrowHolders[static_cast<size_t>(ArrowIndex(arrow))];
        if (bIs && !bWas && holders++ == 0)
            toSend.push_back({true, KeyOfArrow(arrow)});
        else if (!bIs && bWas && --holders == 0)
            toSend.push_back({false, KeyOfArrow(arrow)});
    }
    pad.heldArrows = arrows;
}

void Gamepads::ReleaseEverything(Pad& pad)
{
    HoldArrows(pad, 0);
    for (const auto& [button, key] : pad.pressedKeys)
        toSend.push_back({false, key});
    pad.pressedKeys.clear();
}

}  // namespace chomper
