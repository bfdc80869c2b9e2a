#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace Vorn {

// What a program fixes when it is built, and its flags may override: World::Get<BuildSettings>().
struct BuildSettings {
    bool dev = false;
    bool test = false;
    bool demo = false;
    std::string version = "1.0.0";
    // The scheme, host and port in front of "/app/tesk/".
    std::string appUrl = "http://127.0.0.1:5000";
    // Where an outdated client is sent while it has no tables to say so.
    std::string homeUrl = "https://vorn.example";
    std::string androidStoreUrl = "https://vorn.example/android";
    std::string iosStoreUrl = "https://vorn.example/ios";
    std::string googleAppId = "vorn.client";
    std::string appleAppId;
};

namespace App {

const BuildSettings& Build();
inline bool Dev() {
    return Build().dev;
}
inline bool Test() {
    return Build().test;
}
inline bool Demo() {
    return Build().demo;
}
inline bool Prod() {
    return !Dev() && !Test() && !Demo();
}
inline const std::string& AppId() {
    return Build().googleAppId;
}

void OnBeforeSceneLoadRuntimeMethod();
void OnAfterSceneLoadRuntimeMethod();
void OnRuntimeMethodLoad();

}  // namespace App
}  // namespace Vorn
