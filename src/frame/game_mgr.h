#pragma once

#include <map>

#include "frame/singleton.h"

namespace Vorn {

template <class T>
void Knock() {
    if (T* instance = T::Instance()) instance->Knock();
}

// What GameMgr starts of the folders above it. The application fills it in first: World::Get<StartUp>().
struct StartUp {
    std::vector<Action> managers;                           // In the order of their creation, such as Knock<DataMgr>.
    std::map<std::string, Action, std::less<>> sceneRoots;  // By the scene's name.
};

// The first object of the application. It creates the long-lived managers.
class GameMgr : public Singleton<GameMgr> {
public:
    static constexpr int DEFAULT_DRAG_THRESHOLD = 5;
    static constexpr float BASE_DPI = 120;

    static void SceneLoaded(const std::string& scene, LoadMode mode);
    // Makes the distance that a touch travels before it is a drag the same on every screen.
    static void Setup();

private:
    void OnCreated() override;
};

}  // namespace Vorn
