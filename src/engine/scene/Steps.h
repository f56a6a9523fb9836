#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Gives every running behaviour a step, in the order in which they started.
class Steps {
public:
    static void start();
    static void fixed();
    static void frame();
    static void afterFrame();
    static void afterRender();
    static void drawScreen();
    static void drawOutlines();
    static void applicationPause(bool paused);

    enum class Contact { Enter, Stay, Exit, Collision };
    /// Tells the behaviours of one object of its contact with another.
    static void contact(Contact contact, Object& object, Object& other);

private:
    friend class Behaviour;

    static void run(Behaviour::Step step, void (Behaviour::*call)());
    static bool isRunning(const Behaviour& behaviour) { return behaviour.started_ && behaviour.isLive(); }

    static inline std::vector<Ref<Behaviour>> waiting_;
    static inline std::array<Roster<Behaviour>, static_cast<int>(Behaviour::Step::Count)> takers_;
};

}  // namespace lirrow
