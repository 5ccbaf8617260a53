#pragma once
// chomper-replay --recording: a recorded game played again on the headless host, with the
// usual trace, and checked against the recording frame by frame and against its footer.

#include <ostream>
#include <string>

#include "record/Recording.h"

namespace chomper::replay {

struct RecordingVerdict {
    // 0 the game ended as the footer says; 2 the file cannot be played to its end; 3 the game
    // went another way than the recorded one.
    int exitCode = 0;
    std::string message;  // one line, empty with exit code 0
};

RecordingVerdict RunRecording(const record::Recording& recording, const std::string& sApplicationFolder,
                              std::ostream& out);

}  // namespace chomper::replay
