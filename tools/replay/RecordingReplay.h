#pragma once
// chomper-replay --recording: a recorded game played again on the headless host, with the
// usual trace, and checked against the recording frame by frame and against its footer.

#include <ostream>
#include <string>

#include "record/PlaybackHost.h"
#include "record/Recording.h"

namespace chomper::replay {

record::PlaybackVerdict RunRecording(const record::Recording& recording,
                                     const std::string& sApplicationFolder, std::ostream& out);

}  // namespace chomper::replay
