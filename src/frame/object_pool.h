#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace Vorn {
namespace Kelmo {

// Keeps components on a free stack, and makes `allocCount` more whenever that runs dry.
template <class T>
class ObjectPool : public Lifetime {
public:
    using Initializer = std::function<T&()>;

    ObjectPool() = default;
    ObjectPool(int count, Initializer initializer) : allocCount(count), initializer(std::move(initializer)) {}

    void Allocate() {
        for (int i = 0; i < std::max(allocCount, 1); ++i) objectStack.emplace_back(initializer());
    }

    T& PopObject() {
        std::erase(objectStack, nullptr);
        if (objectStack.empty()) Allocate();
        T& object = *activeObjectList.emplace_back(objectStack.back());
        objectStack.pop_back();
        object.GetObject().SetActive(true);
        return object;
    }

    // Its work ends. One that is not handed out stays where it is.
    void PushObject(T& object) {
        if (std::erase(activeObjectList, &object) == 0) return;
        object.GetObject().SetActive(false);
        object.GetObject().EndWork();
        object.EndWork();
        objectStack.emplace_back(object);
    }

    // Destroys every object, handed out or not.
    void Dispose() {
        for (auto* objects : {&activeObjectList, &objectStack}) {
            for (T* object : std::exchange(*objects, {})) {
                if (object) object->GetObject().Destroy();
            }
        }
    }

private:
    int allocCount = 0;
    Initializer initializer;
    std::vector<Handle<T>> objectStack;
    std::vector<Handle<T>> activeObjectList;
};

}  // namespace Kelmo

class PoolableObject : public Component {
public:
    virtual void Create(Kelmo::ObjectPool<PoolableObject>& pool) {
        objectPool = pool;
        GetObject().SetActive(false);
    }

    virtual void Dispose() {
        if (objectPool) objectPool->PushObject(*this);
    }

private:
    Handle<Kelmo::ObjectPool<PoolableObject>> objectPool;
};

}  // namespace Vorn
