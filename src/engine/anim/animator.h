#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace Vorn {

// The local transform of one animated part.
struct Pose {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};

    Mat4 Matrix() const;
};

// A timeline of keys and events. Values between keys are blended linearly.
struct Clip {
    enum class Channel { Position, Rotation, Scale };

    struct Key {
        float time;
        Vec4 value;  // A rotation is (x, y, z, w).

        static Key Position(float time, Vec2 position) { return {time, {position, 0, 0}}; }
        static Key Angle(float time, float degrees);
        static Key Scale(float time, Vec2 scale) { return {time, {scale, 1, 0}}; }
    };
    struct Track {
        int part;
        Channel channel;
        std::vector<Key> keys;
    };
    struct Cue {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;

    // Overwrites the channels that the clip animates.
    void Sample(float time, std::span<Pose> poses) const;
};

using Clips = std::shared_ptr<const std::vector<Clip>>;

// Plays one clip at a time. Time and events advance whether or not anything is drawn, since rules hang on them.
class Animator : public Component {
public:
    Clips clips;
    float speed = 1;

    const Clip* FindClip(std::string_view name) const;
    // From its start, blending out of the present pose for that long. False, and no change, for an unknown clip.
    bool Play(std::string_view name, float blendSeconds = 0);
    void Stop();
    // Runs the rest of the clip at once, with its events.
    void JumpToEnd();

    std::string_view CurrentName() const { return current ? std::string_view{current->name} : ""; }
    float Time() const { return time; }
    bool IsFinished() const { return finished; }

    // `poses` holds the parts at rest and gets them as they stand now.
    void Sample(std::span<Pose> poses) const;

    Event<const std::string&> onEvent;
    // At the end of a clip, and of each round of a looping one.
    Event<const std::string&> onFinished;

protected:
    void Advance(float seconds);
    // So that the first blend of a steady fight finds its room ready.
    void KeepRoomToBlend(size_t parts) { previousPoses.reserve(parts); }

private:
    void OnFrame(float dt) override { Advance(dt * speed); }
    // False when a listener has changed what is playing.
    bool FireEventsUpTo(float until);

    const Clip* current = nullptr;
    const Clip* previous = nullptr;
    float time = 0;
    float previousTime = 0;
    float blendLength = 0;
    float blendLeft = 0;
    size_t nextEvent = 0;
    int playCount = 0;
    bool finished = false;
    mutable std::vector<Pose> previousPoses;
};

// An animator whose parts are objects, such as the pictures of a 2D figure.
class PartAnimator : public Animator {
public:
    // Answers the index by which tracks name the part. Its present transform is its rest.
    int AddPart(Object& part);

private:
    void OnLateFrame(float) override;

    std::vector<Handle<Object>> parts;
    std::vector<Pose> rest;
    std::vector<Pose> poses;
};

}  // namespace Vorn
