#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace dravon::test
{
// This test program started again to run one of its cases (in a child process that the case
// recognises by a variable of its environment): the path, arguments and environment for execve
// or posix_spawn, all made before any fork. The environment is this process's, without the
// variables whose names begin with one of `dropped`, plus `added` (each "NAME=value").
class RestartedProgram
{
public:
    RestartedProgram (const std::string& testCase, const std::vector<std::string>& dropped,
                      const std::vector<std::string>& added)
        : filter ("--gtest_filter=" + testCase)
    {
        for (char** e = environ; *e != nullptr; ++e)
            if (std::none_of (dropped.begin(), dropped.end(),
                              [e] (const std::string& d) { return std::strncmp (*e, d.c_str(), d.size()) == 0; }))
                variables.emplace_back (*e);
        variables.insert (variables.end(), added.begin(), added.end());

        for (auto& v : variables)
            environment.push_back (v.data());
        environment.push_back (nullptr);
        arguments = { program.data(), filter.data(), nullptr };
    }

    RestartedProgram (const RestartedProgram&) = delete;
    RestartedProgram& operator= (const RestartedProgram&) = delete;

    const char* path() const { return program.c_str(); }
    char* const* argv() { return arguments.data(); }
    char* const* envp() { return environment.data(); }

private:
    std::string program = "/proc/self/exe", filter;
    std::vector<std::string> variables;
    std::vector<char*> environment, arguments;
};
} // namespace dravon::test
