#pragma once

#include "engine/scene/scenes.h"
#include "frame/app.h"

namespace Vorn {

// Switches its object off outside developer builds.
class Dev : public Component {
public:
    bool ActiveOnTest = false;

private:
    void OnCreated() override {
        if (!App::Dev() && !(ActiveOnTest && App::Test())) GetObject().SetActive(false);
    }
};

// In a map's scene: hides what is there only for working on the map, once the map joins the arena.
class DevMap : public Component {
public:
    static constexpr const char* TAG = "DevOnly";

private:
    void OnCreated() override {
        const auto& scenes = World::Get<Scenes>();
        if (scenes.LoadedCount() <= 1) return;
        for (Object* object : scenes.FindTagged(TAG)) object->SetActive(false);
    }
};

}  // namespace Vorn
