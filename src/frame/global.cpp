/*
 * Looks up the cameras and the canvas by object name after a full scene load, and creates the
 * canvas when the scene has none.
 */
#include "frame/global.h"

namespace Vorn {
namespace {

template <class T>
T* FindOn(std::string_view objectName) {
    const Object* object = World::Get<Scenes>().Find(objectName);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

void Global::OnCreated() {
    World::Get<Scenes>().loaded.Add(this, [this](const std::string&, LoadMode mode) {
        // A load in another mode leaves the references as they are.
        if (mode == LoadMode::Single) FindSceneReferences();
    });
}

void Global::FindSceneReferences() {
    mainCamera = FindOn<Camera>("Main Camera");
    uiCamera = FindOn<Camera>("UI Camera");
    mainCanvas = FindOn<Canvas>(MASTER_CANVAS);
    if (!mainCanvas) mainCanvas = Object::Create(MASTER_CANVAS).Add<Canvas>();
}

}  // namespace Vorn
