#include "drive/pilot/Skills.h"
#include "menus/title/iOSMenuManager.h"

namespace lirrow {
namespace {

/// Taps its way from the cover into a new game, and sits through the opening.
class TitleSkill : public Skill {
public:
    bool play(Hands& hands) override {
        const Ref<iOSMenuManager> menu = iOSMenuManager::findInstance();
        if (!menu) return false;

        sinceTap += Time::realDelta();
        if (menu->gameStarted || sinceTap < secondsPerTap) return true;
        sinceTap = 0;
        hands.touch(menu->object().child(wayOn(menu->currentPage, hands.players)).get<Button>().screenPosition());
        return true;
    }

private:
    static const char* wayOn(iOSMenuManager::PAGE page, int players) {
        using enum iOSMenuManager::PAGE;
        switch (page) {
            case BACK: return "Back/ToCover";
            case COVER: return "Cover/Column/Begin";
            case PLAYERS: return players == 2 ? "Players/TwoPlayers" : "Players/OnePlayer";
            case START_OR_SELECT: return "StartOrSelect/NewGame";
            case LEVEL_SELECT_BEGINNING: return "LevelButtons/Beginning/Previous";
            case LEVEL_SELECT_END: return "LevelButtons/End/Previous";
            default: return "ControlMode/split";
        }
    }

    static constexpr float secondsPerTap = 1.2f;  ///< long enough for a page to come to rest
    float sinceTap = 0;
};

}  // namespace

std::unique_ptr<Skill> titleSkill() { return std::make_unique<TitleSkill>(); }

}  // namespace lirrow
