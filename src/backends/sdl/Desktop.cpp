/*
 * Answers questions about the system from SDL, the environment and the desktop's folder list, and
 * passes the engine's requests on to SDL. The folders fall back on one another: pictures are
 * sought from the home folder, which gives way to the save folder, then to the program's folder,
 * then to the current directory.
 */
#include "backends/sdl/Desktop.h"

#include <fstream>

#include <SDL.h>

#include "engine/system/Log.h"

namespace lirrow {
namespace {

namespace fs = std::filesystem;

// For memory that SDL hands over to the caller, which must go back through SDL_free. A null
// pointer is held without being freed.
template <class T>
auto owned(T* memory) {
    return std::unique_ptr<T, decltype(&SDL_free)>(memory, SDL_free);
}

// A variable that is set but empty counts as missing.
fs::path fromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = SDL_getenv(variable);
    return value && *value ? value : fallback;
}

}  // namespace

Platform Desktop::platform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "iOS" || name == "Android") return Platform::Phone;
    return name == "Windows" ? Platform::Windows : name == "Mac OS X" ? Platform::MacOS : Platform::Linux;
}

SystemLanguage Desktop::language() {
    const auto locales = owned(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return SystemLanguage::Other;
    // Both views point into the memory that locales owns, so they must not outlive it. The first,
    // most preferred locale decides.
    const std::string_view language = locales->language, country = locales->country ? locales->country : "";
    if (language != "zh") return language == "en" ? SystemLanguage::English : SystemLanguage::Other;
    // "zh" with "TW" gives traditional characters; "zh" with "CN", or with no country, gives
    // simplified ones.
    const bool traditional = country == "TW" || country == "HK" || country == "MO" || country.starts_with("Hant");
    return traditional ? SystemLanguage::TraditionalChinese : SystemLanguage::SimplifiedChinese;
}

fs::path Desktop::programFolder() {
    const auto folder = owned(SDL_GetBasePath());
    return folder ? folder.get() : ".";
}

fs::path Desktop::saveFolder() {
    const auto folder = owned(SDL_GetPrefPath("", "Lirrow"));
    return folder ? folder.get() : programFolder();
}

/// The desktop names the folder, in the user's language, in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path Desktop::picturesFolder() {
    const fs::path home = fromEnvironment("HOME", saveFolder());
    std::ifstream folders(fromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"", inHome = "$HOME/";
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(key) || !line.ends_with('"')) continue;
        // Cuts off the 18 characters of the key and the closing quote: a line of 31 characters
        // that names $HOME/Bilder leaves the 12 between.
        const std::string folder = line.substr(key.size(), line.size() - key.size() - 1);
        // An absolute folder replaces home here, since joining a path with an absolute one yields
        // the latter.
        return home / (folder.starts_with(inHome) ? folder.substr(inHome.size()) : folder);
    }
    return home / "Pictures";
}

void Desktop::openUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::warning(format("cannot open {}: {}", address, SDL_GetError()));
}

void Desktop::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::warning(format("cannot use the clipboard: {}", SDL_GetError()));
}

void Desktop::keepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
void Desktop::showCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
void Desktop::lockCursor(bool locked) { SDL_SetWindowMouseGrab(window_.handle(), locked ? SDL_TRUE : SDL_FALSE); }

}  // namespace lirrow
