#pragma once
// Game pads through SDL's game-controller layer, played as the keyboard: their buttons and
// directions become key presses and releases sent to the window that has the keyboard focus, so
// every window takes them exactly as it takes keys.

#include <QDeadlineTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace chomper {

// One at a time, for the whole program. Every pad SDL knows is used, plugged in before or after.
// Nothing polls: a plugged-in pad is noticed from the device folder changing, and a pad is read
// when its device node has something to tell. A pad without a node of its own (SDL's virtual
// ones) is read about sixty times a second.
class Gamepads : public QObject {
public:
    // Starts SDL's game-controller subsystem; without it there are simply no pads. A change in
    // folder (the system's input devices, where a pad plugged in gets its device node)
    // makes the pads be read for a few seconds, until the system has made the new one ready.
    // The mappings of mappingFile (see AddMappingFile) are added first; a joystick that is still
    // no game controller is named once on standard error, with where its mapping would go.
    explicit Gamepads(QString folder = QStringLiteral("/dev/input"), QString mappingFile = {});
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    bool IsOpen() const { return bOpen; }
    int PadCount() const { return static_cast<int>(pads.size()); }

    // Reads what the pads did since the last call and sends it on as keys, in order.
    void Poll();

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        uint8_t dpadArrows = 0;
        int16_t stickX = 0;
        int16_t stickY = 0;
        uint8_t heldArrows = 0;          // D-pad and stick together, as sent
        std::map<int, int> pressedKeys;  // button -> the key its press sent
        // The pad's device node, opened again for its readiness alone: every reader of an input
        // device gets each event, so SDL still reads its own.
        int nodeFd = -1;
        std::unique_ptr<QSocketNotifier> nodeWatch;
    };
    struct KeyToSend {
        bool bPress;
        int key;
    };

    void OpenPad(int deviceIndex);
    void NameUnknownJoystick(int deviceIndex);
    void ClosePad(SDL_JoystickID id);
    void Handle(const SDL_Event& event);
    Pad* FindPad(SDL_JoystickID id);
    void HoldArrows(Pad& pad, uint8_t arrows);
    void ReleaseEverything(Pad& pad);
    void WatchDeviceFolder();
    void DeviceFolderChanged();
    void KeepReading();
    void WatchNode(Pad& pad);
    void NodeReady(SDL_JoystickID id);

    const QString inputFolder;
    const QString mappings;
    std::set<std::string> namedJoysticks;  // GUID and name of each named as unknown
    bool bOpen = false;
    std::vector<Pad> pads;
    // How many pads hold each arrow: one key press for the first, one release after the last.
    std::array<int, 4> arrowHolders{};
    // Keys yet to be sent; a key sent may run a nested event loop that polls again.
    std::deque<KeyToSend> toSend;
    QTimer readTimer;
    QFileSystemWatcher deviceFolder;
    // A new device node comes before the system has made it readable: keep looking for a while.
    QDeadlineTimer settling;
};

}  // namespace chomper
