#pragma once

#include <filesystem>
#include <string>

namespace ferrolyt {

// The folders the program works with and the current project file name. Computed once at start;
// the data folder and the file name then follow every file read or written through a dialog. The
// program creates none of these folders: a dialog opened on a missing one falls back elsewhere.
struct WorkingFolders {
    std::filesystem::path working;          // the documents folder + "Ferrolytum"
    std::filesystem::path graphsAndPrints;  // initial folder of histogram files and reports
    std::filesystem::path rawData;          // initial folder of raw-data files
    std::filesystem::path results;          // initial folder of results files
    std::filesystem::path start;            // the current directory at start, fixed
    std::filesystem::path data;             // the folder of the last file used, at first `start`
    // The name without folder of the last file read or written through a dialog; the histogram
    // file names itself with it.
    std::string currentProjectFileName;

    static WorkingFolders AtStart(const std::filesystem::path& documents,
                                  const std::filesystem::path& currentDirectory) {
        WorkingFolders folders;
        folders.working = documents / "Ferrolytum";
        folders.graphsAndPrints = folders.working / "Graphs and Prints";
        folders.rawData = folders.working / "Raw data";
        folders.results = folders.working / "Results";
        folders.start = currentDirectory;
        folders.data = currentDirectory;
        return folders;
    }

    // A file was read or written through a dialog: its folder is the data folder now and its name
    // the current project file name.
    void FileUsed(const std::filesystem::path& file) {
        if (file.has_parent_path()) data = file.parent_path();
        currentProjectFileName = file.filename().string();
    }

    bool operator==(const WorkingFolders&) const = default;
};

}  // namespace ferrolyt
