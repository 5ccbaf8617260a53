// chomper-replay: one whole game of the rules, headless and deterministic, as a JSON Lines trace.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "record/Recording.h"
#include "tools/replay/RecordingReplay.h"
#include "tools/replay/Replay.h"

int main(int argc, char** argv)
{
    using namespace chomper::replay;
    const std::vector<std::string> args(argv + 1, argv + argc);
    chomper::cli::CommandLineError optionError;
    const auto options = ParseReplayOptions(args, optionError);
    if (!options) {
        std::cerr << chomper::cli::ErrorText("chomper-replay", optionError);
        return 2;
    }
    if (options->bShowHelp || options->bShowVersion) {
        std::cout << (options->bShowHelp ? ReplayHelpText() : ReplayVersionText());
        return 0;
    }

    std::ios::sync_with_stdio(false);
    // Only the sound files' own names reach the trace, so the folder never changes the output.
    std::error_code ignored;
    const std::string folder =
        argc > 0 ? std::filesystem::absolute(argv[0], ignored).parent_path().string() : std::string();

    if (options->sRecordingFile) {
        const std::string& path = *options->sRecordingFile;
        const chomper::record::PlaybackVerdict verdict =
            RunRecording(chomper::record::ReadRecordingFile(path), folder, std::cout);
        if (verdict.exitCode != 0) {
            std::cout.flush();
            std::cerr << "chomper-replay: " << path << ": " << verdict.message << '\n';
        }
        return verdict.exitCode;
    }

    std::vector<ScriptedKey> script;
    if (options->sKeysFile) {
        const std::string& path = *options->sKeysFile;
        std::ifstream file;
        if (!std::filesystem::is_directory(path, ignored)) {
            file.open(path, std::ios::binary);
        }
        if (!file.is_open()) {
            std::cerr << "chomper-replay: cannot read the key file " << path << '\n';
            return 2;
        }
        std::string error;
        const auto parsed = ParseKeyScript(file, error);
        if (!parsed) {
            std::cerr << "chomper-replay: " << path << ":" << error << '\n';
            return 2;
        }
        script = *parsed;
    }

    RunReplay(*options, script, folder, std::cout);
    return 0;
}
