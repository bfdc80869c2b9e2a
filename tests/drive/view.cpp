/*
 * Tells what can be seen and touched at this moment, and turns the name of a target into a point
 * to press. Apart from the list of screens, it builds on ShownObjects: Matches narrows these down
 * by path or text, and FindPoint keeps those that a hit test reaches. For a target that is not
 * there FindPoint returns nothing, while PointOn and MiddleOf throw; all three refuse an ambiguous
 * one. Points and object pointers are good only until the next frame runs.
 */
#include "tests/drive/view.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/popup.h"
#include "tests/drive/driver.h"

namespace Vorn::Drive {
namespace {

struct Shown {
    Object* object;
    Rect area;  // What no mask cuts off.
};

std::vector<Shown> ShownObjects() {
    std::vector<Shown> shown;
    for (const Canvases::Item& item : World::Get<Canvases>().Uncovered()) {
        const Rect area = item.object->WorldRect().Intersection(item.clip);
        // Something scrolled out of its mask has an empty intersection, so it does not count as
        // shown although it is still in the scene.
        if (item.alpha > 0 && !area.IsEmpty()) shown.push_back({item.object, area});
    }
    return shown;
}

std::optional<ShownText> TextOf(Object& object) {
    auto* label = object.Get<Label>();
    if (!label || !label->IsRunning() || label->Text().empty() || label->style.color.a <= 0) return std::nullopt;
    const TextLayout& layout = label->Fitted();
    return ShownText{&object, layout.PlainText(), layout.Overflows()};
}

// A control has to catch the pointer itself. Anything else is reached through what it holds or is part of.
bool Reaches(const Object* hit, const Object& object) {
    if (const auto* control = object.Get<Control>(); control && control->IsRunning()) return hit == &object;
    return hit && (hit->IsWithin(object) || object.IsWithin(*hit));
}

std::optional<Vec2> ReachPoint(const Shown& shown) {
    // The middle comes first, then spots towards the edges, so that a partly covered object is
    // still found. An area 100 wide is tried at 50, 15 and 85, which makes nine points with the
    // heights.
    constexpr float SPOTS[]{0.5f, 0.15f, 0.85f};
    for (const float y : SPOTS) {
        for (const float x : SPOTS) {
            const Vec2 point = shown.area.Min() + shown.area.Size() * Vec2{x, y};
            const Object* hit = Pointer::HitTest(point);
            if (Reaches(hit, *shown.object)) return point;
            // Shrinking by -1 widens the rectangle by one on each side, so a cover that falls
            // short only by rounding still counts. If it holds both corners, the remaining spots
            // are not worth a hit test.
            const bool coveredWhole = hit && Edges::All(-1).Shrink(hit->WorldRect()).Contains(shown.area.Min()) &&
                                      Edges::All(-1).Shrink(hit->WorldRect()).Contains(shown.area.Max());
            if (coveredWhole) return std::nullopt;
        }
    }
    return std::nullopt;
}

// Siblings that share a name are numbered from top to bottom, then from left to right. Of two at
// heights 300 and 200, the upper keeps the bare name and the lower gets [2]. The object itself is
// listed even when inactive, so the search for it succeeds.
std::string DistinctName(const Object& object) {
    const auto readingOrder = [](const Object* each) {
        const Vec2 center = each->WorldRect().Center();
        return std::pair{-RoundToInt(center.y), RoundToInt(center.x)};
    };
    std::vector<const Object*> namesakes;
    for (const Object* sibling : object.Parent()->Children()) {
        if (sibling->name == object.name && (sibling->IsActive() || sibling == &object)) namesakes.push_back(sibling);
    }
    std::ranges::stable_sort(namesakes, {}, readingOrder);
    const auto rank = std::ranges::find(namesakes, &object) - namesakes.begin();
    return rank == 0 ? object.name : fmt::format("{}[{}]", object.name, rank + 1);
}

std::vector<Shown> Matches(const std::string& target) {
    std::vector<Shown> byPath, byText;
    for (const Shown& shown : ShownObjects()) {
        // A matching target has to contain the object's name, so this cheap test spares most
        // objects the sorting of siblings in PathOf.
        if (target.find(shown.object->name) != target.npos) {
            const std::string path = PathOf(*shown.object);
            // A full path wins at once, whatever else ends in the same way.
            if (path == target) return {shown};
            if (EndsInPath(path, target)) byPath.push_back(shown);
        }
        const auto text = TextOf(*shown.object);
        if (text && text->text == target && shown.object->GetInParents<Control>()) byText.push_back(shown);
    }
    // Texts count only when no path matched, and only those that belong to a control.
    return byPath.empty() ? byText : byPath;
}

void RefuseAmbiguity(const std::string& target, const std::vector<Shown>& matches) {
    if (matches.size() < 2) return;
    std::vector<std::string> paths;
    for (const Shown& match : matches) paths.push_back(PathOf(*match.object));
    throw Failure("\"{}\" is ambiguous: {}", target, fmt::join(paths, ", "));
}

}  // namespace

std::vector<std::string> ShownScreens() {
    std::vector<std::string> names;
    for (const Screen* screen : World::Get<Screens>().Displayed()) {
        const auto* popup = dynamic_cast<const Popup*>(screen);
        names.push_back(popup && !popup->TemplateName().empty() ? popup->TemplateName() : screen->Name());
    }
    return names;
}

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const Shown& shown : ShownObjects()) {
        if (auto text = TextOf(*shown.object)) texts.push_back(std::move(*text));
    }
    return texts;
}

std::vector<ShownControl> ReachableControls() {
    std::vector<ShownControl> controls;
    for (const Shown& shown : ShownObjects()) {
        const auto* control = shown.object->Get<Control>();
        if (!control || !control->IsRunning()) continue;
        if (const auto point = ReachPoint(shown)) controls.push_back({shown.object, *point, control->CanBeOperated()});
    }
    return controls;
}

std::string DescribeView() {
    constexpr size_t MOST_TEXTS = 8;
    std::vector<std::string> front;
    for (const ShownText& shown : ShownTexts()) front.push_back(shown.text);
    // The list is cut from its beginning: of ten texts the first two go.
    if (front.size() > MOST_TEXTS) front.erase(front.begin(), front.end() - MOST_TEXTS);
    return fmt::format("Scene {} shows [{}], with the texts in front [{}]", World::Get<Scenes>().ActiveName(),
                       fmt::join(ShownScreens(), ", "), fmt::join(front, " | "));
}

std::string PathOf(const Object& object) {
    const Object& parent = *object.Parent();
    // The object must have a parent. The topmost one, which has none, is left out of the path.
    return parent.Parent() ? PathOf(parent) + "/" + DistinctName(object) : DistinctName(object);
}

bool EndsInPath(std::string_view path, std::string_view tail) {
    // The tail has to begin at a slash: "Plate/okButton" fits "InputPopup/Plate/okButton", but
    // "Button" does not. Equality is tested first, so the index cannot fall below 0.
    return path == tail || (path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/');
}

std::optional<Vec2> FindPoint(const std::string& target) {
    auto matches = Matches(target);
    // Dropped before the check for ambiguity, so that a covered namesake does not stand in the way
    // of the one that can be pressed. MiddleOf makes no such exception.
    std::erase_if(matches, [](const Shown& match) { return !ReachPoint(match); });
    RefuseAmbiguity(target, matches);
    return matches.empty() ? std::nullopt : ReachPoint(matches.front());
}

Vec2 PointOn(const std::string& target) {
    if (const auto point = FindPoint(target)) return *point;
    // MiddleOf throws by itself if the target is not visible at all, so the messages below concern
    // one that is shown but cannot be pressed.
    const Object* cover = Pointer::HitTest(MiddleOf(target));
    if (!cover) throw Failure("\"{}\" takes no pointer", target);
    throw Failure("\"{}\" is covered by {}", target, PathOf(*cover));
}

bool HasControl(const std::string& target, bool enabled) {
    const auto point = FindPoint(target);
    // Without a control at the point the answer is false, whichever state was asked for.
    const Control* control = point ? Pointer::ControlAt(*point) : nullptr;
    return control && control->CanBeOperated() == enabled;
}

Vec2 MiddleOf(const std::string& target) {
    const auto matches = Matches(target);
    if (matches.empty()) throw Failure("\"{}\" is not visible. {}", target, DescribeView());
    RefuseAmbiguity(target, matches);
    return matches.front().area.Center();
}

}  // namespace Vorn::Drive
