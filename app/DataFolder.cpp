/*
 * Picks the folder the program reads its assets from and explains a refusal. choose judges a
 * folder named by the user on its own, without falling back to another; otherwise it walks
 * candidates in order. A folder is complete when missingFiles finds each name from requiredFiles
 * in it. These checks look only at the disk and keep no state, so they run afresh on each call.
 */
#include "app/DataFolder.h"

#include <filesystem>

#include "game/i18n/LanguageManager.h"
#include "game/shell/AppShell.h"
#include "game/tangram/TangramDB.h"

// The build puts the installed data's path, relative to the installed program, and the build
// tree's asset folder here; a program built otherwise knows neither.
#ifndef TC_INSTALLED_DATA_FROM_PROGRAM
#define TC_INSTALLED_DATA_FROM_PROGRAM "../share/tangram-collection"
#endif
#ifndef TC_DEFAULT_ASSET_DIR
#define TC_DEFAULT_ASSET_DIR ""
#endif

namespace {

constexpr const char* FALLBACK_LANGUAGE = "en";
constexpr const char* ASSETS_BESIDE_PROGRAM = "assets";
constexpr const char* USE_DATA_OPTION = "use --data DIR";

// The error_code overload reports an unreadable path as "no file" instead of throwing.
bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

std::string incompleteMessage(const std::string& folder, const std::vector<std::string>& missing) {
    return "the data folder " + folder + " is incomplete: it has no " + joined(missing) + " (" +
           USE_DATA_OPTION + " with a built asset folder)";
}

}  // namespace

// The order here is also the order in which missing names appear in the error message.
std::vector<std::string> DataFolder::requiredFiles() {
    std::vector<std::string> files = AppShell::spriteSheetFiles();
    for (const std::string& name : TangramDB::registerFileNames()) files.push_back(name);
    files.push_back(LanguageManager::fileNameForLanguage(FALLBACK_LANGUAGE));
    return files;
}

// Tests presence only: an empty or damaged file still counts as there.
std::vector<std::string> DataFolder::missingFiles(const std::string& folder) {
    std::vector<std::string> missing;
    for (const std::string& name : requiredFiles()) {
        if (!isFile(std::filesystem::path(folder) / name)) missing.push_back(name);
    }
    return missing;
}

// For a program in /usr/bin the fallback path gives /usr/share/tangram-collection, then
// /usr/bin/assets. Normalizing works on the text alone, so the folders need not exist.
std::vector<std::string> DataFolder::candidates(const std::string& programFolder) {
    const std::filesystem::path program(programFolder);
    std::vector<std::string> folders = {
        (program / TC_INSTALLED_DATA_FROM_PROGRAM).lexically_normal().string(),
        (program / ASSETS_BESIDE_PROGRAM).lexically_normal().string(),
    };
    // Tests the first character of the literal, so an empty path is not listed as a candidate.
    if (*TC_DEFAULT_ASSET_DIR) folders.emplace_back(TC_DEFAULT_ASSET_DIR);
    return folders;
}

// Fills exactly one of the two fields, and DesktopApp::setUp takes an empty path as failure.
DataFolderChoice DataFolder::choose(const std::string& named, const std::string& programFolder) {
    if (!named.empty()) {
        if (!isFolder(named)) return {{}, "no data folder " + named + " (" + USE_DATA_OPTION + ")"};
        const std::vector<std::string> missing = missingFiles(named);
        if (!missing.empty()) return {{}, incompleteMessage(named, missing)};
        return {named, {}};
    }
    // The first complete folder wins; when none is, the first that exists says what it lacks.
    const std::vector<std::string> folders = candidates(programFolder);
    std::string firstIncomplete;
    for (const std::string& folder : folders) {
        // Absent candidates are skipped silently; they are named only when no candidate exists at
        // all.
        if (!isFolder(folder)) continue;
        if (missingFiles(folder).empty()) return {folder, {}};
        if (firstIncomplete.empty()) firstIncomplete = folder;
    }
    if (!firstIncomplete.empty())
        return {{}, incompleteMessage(firstIncomplete, missingFiles(firstIncomplete))};
    return {{}, "no data folder (looked in " + joined(folders) + "; " + USE_DATA_OPTION + ")"};
}

// On Linux this link leads to the real binary, even when it was started through a symlink. If it
// cannot be read, "." makes the candidates relative to the working directory.
std::string DataFolder::programFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}
