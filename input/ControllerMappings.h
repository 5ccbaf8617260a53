#pragma once
// Mappings that make joysticks SDL does not know into game controllers: the user's own file of
// them, read at start, and the word for a joystick that still has none.

#include <QString>
#include <string>

namespace chomper {

// A mapping file larger than this is read only this far: a real one of every pad known, for all
// systems, is a few hundred kilobytes, and SDL takes in each line in a time that grows with the
// lines before it.
inline constexpr qint64 kMaxMappingFileBytes = 1 << 20;
inline constexpr int kMaxMappingLines = 5000;

struct MappingFileOutcome {
    int iMappings = 0;  // lines SDL took in as mappings for this system
    QString sProblem;   // why the file was not read, or not whole; empty when it was
};

// Gives SDL the mappings of the file, in SDL's own format (gamecontrollerdb.txt: a line a pad,
// "GUID,name,a:b0,...,platform:Linux,"). Those of the file win over the ones SDL read before, from
// SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE. A missing file has no mappings and no
// problem. Takes SDL's game-controller subsystem started.
MappingFileOutcome AddMappingFile(const QString& path);

// A mapping line's first field for the joystick: its GUID as SDL matches mappings against it.
std::string MappingGuidOf(int deviceIndex);

// What to tell the user of the joystick SDL has no mapping for: its name, and where a mapping
// for it goes (mappingFile, when not empty, or SDL's variables).
std::string UnknownJoystickText(int deviceIndex, const QString& mappingFile);

}  // namespace chomper
