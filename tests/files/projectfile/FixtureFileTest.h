#pragma once

// Tests of what follows the last value of the results file: the fixture project, its file as the
// values 1..50 alone make it, and files written and read back whole in a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ResultsFileFixture.h"
#include "model/Project.h"
#include "testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt::testing {

class FixtureFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeFixtureProject(project, FixtureCase{});
        plain = ComposeFixtureFile(FixtureCase{});
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // `bytes` as the file `name` in the test's folder, replacing any before.
    std::filesystem::path Write(const std::string& bytes, const char* name) {
        const std::filesystem::path path = scratch.Path() / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    ScriptedUserPort port;
    Project project{port};
    TemporaryFolder scratch;
    std::string plain;  // the fixture's file, with no block after its last value
};

}  // namespace ferrolyt::testing
