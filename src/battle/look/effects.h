#pragma once

#include <vector>

#include "engine/render/particle_system.h"

// The particle effects of the battlefield. Each is added as children of the object.
namespace Vorn::Effects {

// An effect that plays once, under the name that skills and projectiles know it by.
struct Burst {
    const char* name;
    const char* sound;  // Or null.
    float height;
    std::vector<ParticleSettings> layers;
};

std::vector<Burst> Bursts();

void Add(Object& object, float height, const std::vector<ParticleSettings>& layers);
void AddSummoning(Object& object);
// These two wait to be played.
void AddMuzzleFlash(Object& object);
void AddDashDust(Object& object);

// What rises from a tower that has lost one, two and all of its crowns.
void AddTowerGas(Object& object);
void AddTowerSmoke(Object& object);
void AddTowerExplosion(Object& object);

}  // namespace Vorn::Effects
