#pragma once

// Running ferrolyt-batch as a process, the way a script does, and reading what it leaves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ferrolyt::batch_testing {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

// A number written by the tool: the whole field must be read.
inline double Number(const std::string& text) {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    EXPECT_EQ(used, text.size()) << text;
    return value;
}

// A file in a folder of the running test's own, emptied when the test first asks for it: ctest
// runs the tests side by side, and test programs of other build trees may run the same tests at
// the same time, so the folder also carries the process id.
inline std::filesystem::path Scratch(const std::string& name) {
    static std::string preparedFor;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string testName = std::string(test->test_suite_name()) + "." + test->name();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                         ("batch_tool-" + std::to_string(getpid())) / testName;
    if (preparedFor != testName) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        preparedFor = testName;
    }
    return folder / name;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

inline Outcome RunProcess(const std::string& program, const std::vector<std::string>& arguments) {
    const std::filesystem::path out = Scratch("stdout.txt");
    const std::filesystem::path err = Scratch("stderr.txt");
    std::string command = Quoted(program);
    for (const std::string& argument : arguments) command.append(" ").append(Quoted(argument));
    command.append(" </dev/null >").append(Quoted(out.string()));
    command.append(" 2>").append(Quoted(err.string()));
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadFile(out);
    outcome.err = ReadFile(err);
    return outcome;
}

inline Outcome RunBatch(const std::vector<std::string>& arguments) {
    return RunProcess(FERROLYT_BATCH_EXECUTABLE, arguments);
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

inline std::vector<std::string> Join(std::vector<std::string> first,
                                     const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

}  // namespace ferrolyt::batch_testing
