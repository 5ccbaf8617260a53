#include "input/ControllerMappings.h"

#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <algorithm>
#include <array>

namespace chomper {

MappingFileOutcome AddMappingFile(const QString& path)
{
    MappingFileOutcome outcome;
    const QFileInfo info(path);
    if (!info.exists())
        return outcome;
    // Opening a pipe or a device would wait for a writer that may never come.
    if (!info.isFile()) {
        outcome.sProblem = QStringLiteral("it is not a regular file");
        return outcome;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.sProblem = file.errorString();
        return outcome;
    }
    QByteArray text = file.read(kMaxMappingFileBytes + 1);
    if (text.size() > kMaxMappingFileBytes) {
        text.truncate(static_cast<qsizetype>(text.lastIndexOf('\n', kMaxMappingFileBytes - 1) + 1));
        outcome.sProblem = QStringLiteral("only its first %1 bytes were read").arg(text.size());
    }
    qsizetype lineEnd = -1;
    for (int line = 0; line < kMaxMappingLines && lineEnd + 1 < text.size(); ++line) {
        lineEnd = text.indexOf('\n', lineEnd + 1);
        if (lineEnd < 0)
            break;
    }
    if (lineEnd >= 0 && lineEnd + 1 < text.size()) {
        text.truncate(lineEnd + 1);
        outcome.sProblem = QStringLiteral("only its first %1 lines were read").arg(kMaxMappingLines);
    }
    SDL_RWops* stream = SDL_RWFromConstMem(text.constData(), static_cast<int>(text.size()));
    if (stream != nullptr)
        outcome.iMappings = std::max(0, SDL_GameControllerAddMappingsFromRW(stream, 1));
    return outcome;
}

std::string MappingGuidOf(int deviceIndex)
{
    SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(deviceIndex);
    // Bytes 2 and 3 hold a checksum of the name; a mapping line's GUID leaves it out.
    guid.data[2] = guid.data[3] = 0;
    std::array<char, 33> text{};
    SDL_JoystickGetGUIDString(guid, text.data(), static_cast<int>(text.size()));
    return text.data();
}

std::string UnknownJoystickText(int deviceIndex, const QString& mappingFile)
{
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    const std::string where = mappingFile.isEmpty() ? std::string("SDL_GAMECONTROLLERCONFIG")
                                                    : QFile::encodeName(mappingFile).toStdString();
    return "the joystick \"" + std::string(name != nullptr ? name : "") + "\" is not a game pad SDL knows; "
           + "to play with it, add a mapping line for it (\"" + MappingGuidOf(deviceIndex)
           + ",NAME,a:b0,b:b1,...,platform:Linux,\") to " + where
           + " and start the program again (see GAME PADS in chomper-valdoro(6))";
}

}  // namespace chomper
