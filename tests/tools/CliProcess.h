#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace qb::testing {

// One run of quendrabask-cli as a separate process: its exit code and its standard output and error
// together. `input`, when given, is fed to its standard input (printf escapes apply).
struct CliRun {
    int exitCode;
    std::string output;
};

inline CliRun RunCli(const std::string& arguments, const std::string& input = "") {
    const std::string command = (input.empty() ? std::string() : "printf '" + input + "' | ") + "'" +
                                QB_CLI_PATH + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::string output;
    std::array<char, 4096> buffer{};
    while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace qb::testing
