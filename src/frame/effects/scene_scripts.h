#pragma once

#include "engine/scene/scenes.h"

// Components that tidy a scene as it starts.
namespace Vorn {

// Switches its object off unless its scene is the only one loaded.
class Disabler : public Component {
public:
    bool IsMutiScene = true;

private:
    void OnCreated() override {
        if (IsMutiScene && World::Get<Scenes>().LoadedCount() > 1) GetObject().SetActive(false);
    }
};

class DestroyOnAwake : public Component {
public:
    std::vector<Handle<Object>> destructionList;

private:
    void OnCreated() override {
        for (Object* doomed : destructionList) {
            if (doomed) doomed->Destroy();
        }
    }
};

class DestroyChildrenOnAwake : public Component {
    void OnCreated() override { GetObject().DestroyChildren(); }
};

// A placeholder that is there only while a scene is being laid out.
class Temp : public Component {
    void OnCreated() override { GetObject().Destroy(); }
};

struct ScaleFinder : Component {
    float scaleWidth = 0;
    float scaleHeight = 0;
};

}  // namespace Vorn
