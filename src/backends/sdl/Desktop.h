/*
 * Makes the SDL desktop the engine's host from construction to destruction, while its static
 * questions can be asked without an object.
 */
#pragma once

#include "backends/sdl/GlWindow.h"
#include "engine/system/Application.h"

namespace lirrow {

/// The player's machine: its services, and what it says of itself.
class Desktop : public Host {
public:
    explicit Desktop(GlWindow& window) : window_(window) { Application::setHost(this); }
    ~Desktop() override { Application::setHost(nullptr); }

    static Platform platform();
    static SystemLanguage language();
    static std::filesystem::path programFolder();
    static std::filesystem::path saveFolder();
    static std::filesystem::path picturesFolder();

    void openUrl(const std::string& address) override;
    void setClipboard(const std::string& text) override;
    void keepScreenAwake(bool awake) override;
    void showCursor(bool visible) override;
    void lockCursor(bool locked) override;

private:
    // Not owned: the window has to outlive this object, whose cursor lock reaches through it to
    // the SDL window.
    GlWindow& window_;
};

}  // namespace lirrow
