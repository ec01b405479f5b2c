// A project driven by a scripted person, and a folder of its own for each test's files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Project.h"
#include "engine/testing/ScriptedUserPort.h"
#include "testing/TemporaryFolder.h"

namespace ferrolyt::testing {

inline const std::filesystem::path kFixtures = FERROLYT_RAWDATA_FIXTURES;

struct TestProject {
    explicit TestProject(bool czech = false) : project(port) { project.language.czech = czech; }

    const std::vector<DialogMessage>& Messages() const { return port.Messages(); }

    ScriptedUserPort port;
    Project project;
};

using ScratchFolder = TemporaryFolder;

}  // namespace ferrolyt::testing
