#pragma once

#include "engine/scene/templates.h"
#include "protocol/tables/units.h"

// For trying out models and formations in a scratch scene. No battle uses them.
namespace Vorn {

// Walks its object's body with the arrow keys, facing the ground below the pointer.
class UnitMovement : public Component {
public:
    float speed = 6;

private:
    void OnPhysicsStep(float dt) override;
    void Turn(Vec3 direction);
    void Animate(bool running);

    bool isRunning = false;
};

// Lays out a formation: the points "0", "1", ... below "Points", each with a preview below "Units" that follows it.
class UnitPoints : public Component {
public:
    const Template* unitObjectTemplate = nullptr;  // Carries a Unit. Without one there are no previews.
    Ref<UnitData> unitRefTemplate;                 // Whose model the previews show.

    int UnitCount() const { return static_cast<int>(places.size()); }
    // Adds or removes places at the end.
    void SetUnit(int count);
    void Clear();

private:
    struct Place {
        Handle<Object> point, preview;
    };

    void OnFrame(float) override;
    void AddPlace();
    void RemovePlace();
    Object& Group(const char* name);

    std::vector<Place> places;
};

}  // namespace Vorn
