#include "devtools/viewers/capture_tools.h"

#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "frame/global.h"

namespace Vorn {
namespace {

constexpr const char* ICON_EXT = ".png";

bool IsPlainFileName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

}  // namespace

void CaptureTool::OnCreated() {
    World::Get<Input>().onKeyDown.Add(this, &CaptureTool::OnKey);
    ClearImage();
}

void CaptureTool::SetOutput(const char* folder, const std::string& icon) {
    resourceName = folder + icon;
    path = IsPlainFileName(icon) ? Global::RES_PATH + resourceName + ICON_EXT : "";
}

void CaptureTool::OnKey(Key key) {
    if (key == Key::C) Capture();
    if (key == Key::S) ClearImage();
}

void CaptureTool::ClearImage() {
    capturedImage->sprite = nullptr;
    clearHint->SetActive(false);
}

Routine CaptureTool::CaptureAtEndOfFrame(Rect area, std::optional<Vec2> size) {
    ClearImage();
    co_await EndOfFrame{};

    const float ratio = World::Get<Device>().screenSize.y / VIEW.y;
    const Pixels view = World::Get<Renderer>().Capture(*camera, glm::round(VIEW * ratio));
    Pixels picture = view.Cropped(Rect::FromCorners(area.Min() * ratio, area.Max() * ratio));
    if (size) picture = picture.Resized(RoundToInt(size->x), RoundToInt(size->y));
    Save(picture);
    capturedImage->sprite = SpriteFromPixels(std::move(picture));
    clearHint->SetActive(true);
}

void CaptureTool::Save(const Pixels& picture) const {
    if (path.empty()) return;
    const auto file = World::Get<Resources>().root / (resourceName + ICON_EXT);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!picture.SavePng(file)) return Log::Error("Cannot write {}", file.string());
    World::Get<SpriteLibrary>().Forget(resourceName);
}

void UnitCapture::OnKey(Key key) {
    if (key == Key::X) StartRoutine(this, CaptureAtEndOfFrame({0, 0, VIEW.x, VIEW.y}, std::nullopt));
    CaptureTool::OnKey(key);
}

Rect TowerCapture::Area() const {
    const Vec2 size = TargetSize() * targetMultiplier;
    return {307, 580, size.x, size.y};
}

Rect TreasureCapture::Area() const {
    const Vec2 corner = Vec2{xOffset, VIEW.y - static_cast<float>(yOffset)} - TargetSize() * 0.5f;
    return Rect::FromCorners(corner, corner + TargetSize() * targetMultiplier);
}

}  // namespace Vorn
