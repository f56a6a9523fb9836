#pragma once

#include <array>

#include "engine/canvas/Canvas.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

inline constexpr std::string_view webAddress = "https://example.org/lirrow";

class LocalizedText : public Behaviour {
public:
    static std::string shareScreenshotMessage();
};

/// Shows one of its object's three children, by the saved language.
class LanguageSelect : public Behaviour {
public:
    /// The children's names, in the order of `LANGUAGE`.
    static constexpr std::array versionNames{"CN", "EN", "CNT"};

protected:
    void onStart() override;

private:
    void onFrame() override;
    virtual void Show(Object& version, bool isSaved) = 0;

    std::array<Ref<Object>, versionNames.size()> versions;
};

class GOLanguageSelect : public LanguageSelect {
    void Show(Object& version, bool isSaved) override { version.setActive(isSaved); }
};

/// The shown version follows the switch and the colour of this object's own sprite.
class SpriteLanguageSelect : public LanguageSelect {
    void Show(Object& version, bool isSaved) override;
};

/// The shown version follows the switch of this object's own text.
class TextMeshLanguageSelect : public LanguageSelect {
    void Show(Object& version, bool isSaved) override;
};

/// Cross-fades canvas images in real time. None shows while this object's own image is off.
class UIImageLanguageSelect : public LanguageSelect {
    void onStart() override;
    void Show(Object& version, bool isSaved) override;

    static constexpr float fadeInSpeed = 1, fadeOutSpeed = 2;
};

}  // namespace lirrow
