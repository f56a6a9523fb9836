/*
 * Makes text and pictures follow the language in the save record. The base class finds the three
 * version children at the start, then each frame tells every one of them whether it is the saved
 * language. The derived classes decide how a version is shown or hidden. Since the record is read
 * anew each frame, a change of language needs no notice.
 */
#include "core/save/Language.h"

#include "core/Utility.h"
#include "core/save/SaveAndLoad.h"
#include "engine/render/TextRenderer.h"

namespace lirrow {
namespace {

// The version is an index into versionNames, so 2 means CNT. Reordering either that array or the
// enumeration would show the wrong child.
bool isSavedLanguage(std::size_t version) { return static_cast<LANGUAGE>(version) == SaveAndLoad::record().language; }

}  // namespace

std::string LocalizedText::shareScreenshotMessage() {
    // Traditional Chinese gets the English message too.
    const bool simplified = SaveAndLoad::record().language == LANGUAGE::CN;
    const char* message = simplified ? "《琉洛》，两颗星星的诗意之旅" : "A poetic journey of two stars. #LirrowTheGame";
    return format("{} {}", message, webAddress);
}

void LanguageSelect::onStart() {
    for (std::size_t i = 0; i < versions.size(); ++i) versions[i] = object().child(versionNames[i]);
}

void LanguageSelect::onFrame() {
    for (std::size_t i = 0; i < versions.size(); ++i) Show(versions[i], isSavedLanguage(i));
}

void SpriteLanguageSelect::Show(Object& version, bool isSaved) {
    const auto& myImage = object().get<SpriteRenderer>();
    auto& sprite = version.get<SpriteRenderer>();
    sprite.setEnabled(isSaved && myImage.enabled());
    // Versions in the other languages take the colour as well, so a switch of language brings up
    // one that already matches.
    if (myImage.enabled()) sprite.color = myImage.color;
}

void TextMeshLanguageSelect::Show(Object& version, bool isSaved) {
    version.get<TextRenderer>().setEnabled(isSaved && object().get<TextRenderer>().enabled());
}

void UIImageLanguageSelect::onStart() {
    // The base step fills the versions that each later frame passes to Show, so it must not be
    // dropped.
    LanguageSelect::onStart();
    // Starting at the final alpha keeps the saved version from fading in when the scene opens.
    for (std::size_t i = 0; i < versionNames.size(); ++i)
        object().child(versionNames[i]).get<Image>().color.a = isSavedLanguage(i) ? 1 : 0;
}

void UIImageLanguageSelect::Show(Object& version, bool isSaved) {
    const bool activate = isSaved && object().get<Image>().enabled();
    float& alpha = version.get<Image>().color.a;
    // A full fade takes one second in and half a second out; the clamp holds it at either end.
    alpha = clamp01(alpha + (activate ? fadeInSpeed : -fadeOutSpeed) * Time::realDelta());
}

}  // namespace lirrow
