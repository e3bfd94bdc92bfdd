#pragma once
// Asset file access: names are resolved against an ordered list of search paths.
// Names that try to leave the asset folders ("..", absolute paths) are refused.
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    /// The process-wide instance.
    static FileUtils* getInstance();

    /// Appends a folder to the search paths (searched in the order added).
    void addSearchPath(const std::string& dir);
    /// Replaces all search paths.
    void setSearchPaths(const std::vector<std::string>& dirs);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    /// True when `name` is a relative name that stays inside the asset folders.
    static bool isSafeAssetName(const std::string& name);

    /// Full path of the first search path holding `name`; empty when not found or refused.
    std::string fullPathForFilename(const std::string& name) const;
    /// True when `name` resolves to an existing file.
    bool isFileExist(const std::string& name) const;
    /// Whole file as bytes; empty when not found, refused or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    /// Whole file as bytes; false when not found, refused or unreadable.
    bool getDataFromFile(const std::string& name, std::string& out) const;

    /// Reads a file by real filesystem path (not an asset name). False on failure.
    /// Safe on any thread.
    static bool readWholeFile(const std::string& path, std::string& out);
    /// Up to `maxBytes` from the start of a file by real path (a header); false when unreadable.
    static bool readFileHead(const std::string& path, std::size_t maxBytes, std::string& out);

private:
    std::vector<std::string> searchPaths_;
};

}  // namespace engine
