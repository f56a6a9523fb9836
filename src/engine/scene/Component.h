#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Roster.h"

namespace lirrow {

class Object;

/// One facet of an object. The game's own derive from `Behaviour`.
class Component : public Entity {
public:
    /// Not yet there in a constructor.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Created and enabled, on an object that is active in the scene.
    bool isLive() const { return live_; }

    /// Removes this component from its object at the end of the frame.
    void destroy();

protected:
    /// Once, when its object is first active, with all fields set; also when the component is disabled.
    virtual void onCreate() {}
    /// Whenever it becomes live.
    virtual void onEnable() {}
    /// Whenever it stops being live: disabled, deactivated, destroyed, or the program ends.
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Stage;

    /// Tells the engine's own lists that the component became live or stopped being so.
    virtual void announceLive(bool live) { live ? onEnable() : onDisable(); }
    virtual void announceInactive() {}
    virtual void announceDestroyed() { onDestroy(); }

    Object* object_ = nullptr;
    bool enabled_ = true, created_ = false, live_ = false;
    int classIndex_ = -1;
    Seat classSeat_;
};

}  // namespace lirrow
