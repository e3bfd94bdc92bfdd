#pragma once
// Where the desktop program finds its data: the folder named on the command line, else the
// installed copy beside the program, else assets beside it, else the build tree's. A folder
// that lacks what the first screen needs is refused with the names of the missing files.
#include <string>
#include <vector>

struct DataFolderChoice {
    std::string path;   ///< the folder to use; empty when none will do
    std::string error;  ///< why none will do (names the folders and missing files)
};

class DataFolder {
public:
    /// Files without which no screen can be drawn: the sprite sheets, the Tangram register
    /// and the fallback language. Everything else degrades on its own when missing.
    static std::vector<std::string> requiredFiles();
    /// The required files `folder` lacks (all of them when it is no folder).
    static std::vector<std::string> missingFiles(const std::string& folder);
    /// Folders tried in order when none is named, for a program in `programFolder`.
    static std::vector<std::string> candidates(const std::string& programFolder);
    /// `named` when given (refused when incomplete), else the first complete candidate.
    static DataFolderChoice choose(const std::string& named, const std::string& programFolder);
    /// Folder of the running program.
    static std::string programFolder();
};
