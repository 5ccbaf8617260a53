#pragma once
// The one reading of a command line that chomper-valdoro, chomper-replay and chomper-render share,
// in standard C++ so that it runs before any toolkit starts:
// - "--name VALUE" and "--name=VALUE" for an option that takes a value; an empty value is none;
// - "-h" and "--help", "--version": once met, the rest of the line is not looked at;
// - an unknown option, a missing value, a value given to a flag or a stray argument is a
//   misspelt line: the program names the problem, says "Try 'PROGRAM --help'." and exits 2.

#include <optional>
#include <string>
#include <vector>

namespace chomper::cli {

struct KnownOption {
    std::string name;  // "--seed"
    bool bTakesValue = false;
};

struct GivenOption {
    std::string name;
    std::string value;  // empty for a flag
};

struct CommandLine {
    std::vector<GivenOption> options;  // as given, in order
    bool bShowHelp = false;
    bool bShowVersion = false;
};

struct CommandLineError {
    std::string problem;
    // The line is misspelt (rather than asking for what cannot be done): the help is offered.
    bool bMisspelt = false;
};

// args without the program's name. Nothing, and error set, when the line is misspelt.
std::optional<CommandLine> ReadCommandLine(const std::vector<std::string>& args,
                                           const std::vector<KnownOption>& known, CommandLineError& error);

// What the program prints on standard error before it exits 2: "PROGRAM: PROBLEM", and for a
// misspelt line "Try 'PROGRAM --help'." on a line of its own.
std::string ErrorText(const std::string& program, const CommandLineError& error);

// The first line of every program's help.
std::string UsageLine(const std::string& program);

}  // namespace chomper::cli
