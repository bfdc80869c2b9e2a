#pragma once

#include <map>
#include <string>

#include "engine/scene/scenes.h"

namespace Vorn {

// A named recipe for a tree of objects.
struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return build != nullptr; }

    // Builds one under the parent, or at the top of the active scene. The object is named after the last part of
    // `name`.
    Object& Instantiate(Object* parent = nullptr) const;

    // The same, answering with the component that its root is known to carry.
    template <class T>
    T& Instantiate(Object* parent = nullptr) const {
        return *Handle<T>(Instantiate(parent).Get<T>());
    }
};

// The templates that are known by name, such as "UI/OkPopup": World::Get<Templates>().
class Templates {
public:
    void Register(const std::string& name, Builder build);
    // Answers for every name in a folder, such as "Unit/model/". It gets the whole name, and gives no builder for one
    // it lacks.
    void RegisterFolder(std::string folder, std::function<Builder(const std::string& name)> find);

    // Null for an unknown name. A template stays where it is for as long as the world.
    const Template* Find(std::string_view name);

private:
    std::map<std::string, Template, std::less<>> templates;
    std::map<std::string, std::function<Builder(const std::string&)>> folders;
};

// Builds the template of that name. An unknown name is logged and gives null.
Object* Instantiate(std::string_view name, Object* parent = nullptr);

}  // namespace Vorn
