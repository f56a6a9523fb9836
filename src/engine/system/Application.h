#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lirrow {

enum class Platform { Linux, Windows, MacOS, Phone };
enum class SystemLanguage { English, SimplifiedChinese, TraditionalChinese, Other };

/// What the machine does for the game. A backend overrides what it can do; the rest does nothing.
class Host {
public:
    virtual ~Host() = default;

    virtual void openUrl(const std::string& /*address*/) {}
    virtual void setClipboard(const std::string& /*text*/) {}
    virtual void keepScreenAwake(bool /*awake*/) {}
    virtual void showCursor(bool /*visible*/) {}
    virtual void lockCursor(bool /*locked*/) {}
};

/// The running program and the machine under it.
class Application {
public:
    /// Filled in once, before the first scene.
    struct Settings {
        Platform platform = Platform::Linux;
        SystemLanguage language = SystemLanguage::English;
        bool developer = false;  ///< the game behaves as it does in the editor
        bool outlines = false;   ///< components draw their outlines
        std::filesystem::path assetFolder;
        std::filesystem::path saveFolder;      ///< what must last between runs
        std::filesystem::path dataFolder;      ///< the application's own files, such as logs
        std::filesystem::path picturesFolder;  ///< the user's pictures
    };
    static Settings settings;

    static Platform platform() { return settings.platform; }
    static bool isDeveloper() { return settings.developer; }
    static bool isMacEditor() { return isDeveloper() && platform() == Platform::MacOS; }
    /// True until the engine has shown its first frame.
    static bool isStartingUp();

    static Host& host();
    static void setHost(Host* host);

    /// Ends the program after this frame.
    static void quit();
    static bool isQuitting();
};

}  // namespace lirrow
