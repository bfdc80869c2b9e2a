#include "engine/anim/animator.h"

namespace Vorn {
namespace {

Quat AsRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

void SampleTrack(const Clip::Track& track, float time, Pose& pose) {
    const auto after = std::ranges::upper_bound(track.keys, time, {}, &Clip::Key::time);
    const Clip::Key& from = after == track.keys.begin() ? *after : *(after - 1);
    const Clip::Key& to = after == track.keys.end() ? from : *after;
    const float t = to.time > from.time ? (time - from.time) / (to.time - from.time) : 0;
    switch (track.channel) {
        case Clip::Channel::Position: pose.position = glm::mix(from.value, to.value, t); break;
        case Clip::Channel::Rotation:
            pose.rotation = glm::slerp(AsRotation(from.value), AsRotation(to.value), t);
            break;
        case Clip::Channel::Scale: pose.scale = glm::mix(from.value, to.value, t); break;
    }
}

}  // namespace

Mat4 Pose::Matrix() const {
    return Compose(position, rotation, scale);
}

Clip::Key Clip::Key::Angle(float time, float degrees) {
    const Quat rotation = EulerRotation({0, 0, degrees});
    return {time, {rotation.x, rotation.y, rotation.z, rotation.w}};
}

void Clip::Sample(float time, std::span<Pose> poses) const {
    for (const Track& track : tracks) {
        if (!track.keys.empty() && static_cast<size_t>(track.part) < poses.size())
            SampleTrack(track, time, poses[track.part]);
    }
}

const Clip* Animator::FindClip(std::string_view name) const {
    if (!clips) return nullptr;
    const auto found = std::ranges::find(*clips, name, &Clip::name);
    return found == clips->end() ? nullptr : &*found;
}

bool Animator::Play(std::string_view name, float blendSeconds) {
    const Clip* clip = FindClip(name);
    if (!clip) return false;
    const Clip* left = current;
    previousTime = time;
    Stop();
    previous = left;
    blendLength = blendLeft = left ? blendSeconds : 0;
    current = clip;
    return true;
}

void Animator::Stop() {
    current = previous = nullptr;
    time = blendLeft = 0;
    nextEvent = 0;
    finished = false;
    ++playCount;
}

void Animator::JumpToEnd() {
    blendLeft = 0;
    if (current) Advance(current->length - time + 1e-4f);
}

bool Animator::FireEventsUpTo(float until) {
    const int playing = playCount;
    while (nextEvent < current->events.size() && current->events[nextEvent].time <= until) {
        onEvent.Fire(current->events[nextEvent++].name);
        if (playCount != playing || !IsRunning()) return false;
    }
    return true;
}

void Animator::Advance(float seconds) {
    if (!(seconds > 0)) return;
    blendLeft = std::max(0.0f, blendLeft - seconds);
    if (!current || finished) return;

    const int playing = playCount;
    time += seconds;
    while (FireEventsUpTo(time) && time >= current->length) {
        finished = !current->loops || current->length <= 0;
        time = finished ? current->length : std::min(time - current->length, current->length);
        if (!finished) nextEvent = 0;
        onFinished.Fire(current->name);
        if (finished || playCount != playing) return;
    }
}

void Animator::Sample(std::span<Pose> poses) const {
    const bool blending = previous && blendLeft > 0;
    if (blending) previousPoses.assign(poses.begin(), poses.end());
    if (current) current->Sample(time, poses);
    if (!blending) return;

    previous->Sample(previousTime, previousPoses);
    const float weight = blendLeft / blendLength;
    for (size_t i = 0; i < poses.size(); ++i) {
        const Pose& old = previousPoses[i];
        poses[i] = {glm::mix(poses[i].position, old.position, weight),
                    glm::slerp(poses[i].rotation, old.rotation, weight), glm::mix(poses[i].scale, old.scale, weight)};
    }
}

int PartAnimator::AddPart(Object& part) {
    parts.emplace_back(part);
    rest.push_back({part.LocalPosition(), part.LocalRotation(), part.LocalScale()});
    KeepRoomToBlend(parts.size());
    return static_cast<int>(parts.size()) - 1;
}

void PartAnimator::OnLateFrame(float) {
    poses = rest;
    Sample(poses);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        parts[i]->SetLocalPosition(poses[i].position);
        parts[i]->SetLocalRotation(poses[i].rotation);
        parts[i]->SetLocalScale(poses[i].scale);
    }
}

}  // namespace Vorn
