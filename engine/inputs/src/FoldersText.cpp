/*
 * Fills the places of one message from the project's working folders by position, so the order of
 * the paths in the list must match the message's places.
 */
#include "engine/inputs/FoldersText.h"

#include "model/Project.h"
#include "texts/MessageFormat.h"

namespace ferrolyt {
namespace {

constexpr int kFoldersBox = 5;

}  // namespace

std::string FoldersBoxText(const Project& project) {
    const WorkingFolders& folders = project.folders;
    return "\t" + FormatMessage(project.Text(kFoldersBox),
                                {folders.data.string(), folders.graphsAndPrints.string(),
                                 folders.rawData.string(), folders.results.string()});
}

}  // namespace ferrolyt
