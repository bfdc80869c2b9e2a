/*
 * Finds templates by name and builds objects from them. Find tries the registered templates first,
 * then asks the matching folders and keeps what they give, so later lookups return the same
 * address.
 */
#include "engine/scene/templates.h"

#include "engine/scene/lifecycle.h"

namespace Vorn {

Object& Template::Instantiate(Object* parent) const {
    // "UI/OkPopup" gives "OkPopup". Without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    std::string objectName = name.substr(name.rfind('/') + 1);
    Object& object = parent ? parent->AddChild(std::move(objectName)) : Object::Create(std::move(objectName));
    World::Get<Lifecycle>().Construct([&] { build(object); });
    return object;
}

void Templates::Register(const std::string& name, Builder build) {
    templates[name] = {name, std::move(build)};
}

void Templates::RegisterFolder(std::string folder, std::function<Builder(const std::string&)> find) {
    folders[std::move(folder)] = std::move(find);
}

const Template* Templates::Find(std::string_view name) {
    if (const auto known = templates.find(name); known != templates.end()) return &known->second;

    const std::string wanted{name};
    for (const auto& [folder, find] : folders) {
        if (!wanted.starts_with(folder)) continue;
        // A folder without a builder for the name passes it on to the next matching folder.
        if (Builder build = find(wanted)) return &(templates[wanted] = {wanted, std::move(build)});
    }
    return nullptr;
}

Object* Instantiate(std::string_view name, Object* parent) {
    if (const Template* found = World::Get<Templates>().Find(name)) return &found->Instantiate(parent);
    Log::Error("There is no template \"{}\"", name);
    return nullptr;
}

}  // namespace Vorn
