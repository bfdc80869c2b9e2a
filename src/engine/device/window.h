#pragma once

#include <memory>
#include <optional>

#include "engine/device/device.h"

union SDL_Event;
struct SDL_ControllerDeviceEvent;

namespace Vorn {

class GlContext;

// The user's own folder for that application's data, by the XDG convention.
std::filesystem::path UserDataFolder(std::string_view application);

// The real device: a window on the desktop. It is the first thing to give to a new world, so that the graphics context
// outlives all that draws: World::Provide<Device>(std::make_unique<Window>("Title")).
class Window : public Device {
public:
    // Without a size it is the largest portrait window that suits the desktop. Throws when no window can be shown.
    explicit Window(const std::string& title, std::optional<Vec2> size = std::nullopt);
    ~Window() override;

    // Opens the sound device, shows the window and runs the world until the game quits or the window is closed.
    void Run();

    double Uptime() const override;
    double UnixTime() const override;

private:
    void Launch(const std::string& url) override;

    void ReadMachine();
    void ReadSize();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void HandlePadEvent(const SDL_ControllerDeviceEvent& event);
    void RunFrame(float seconds);
    void FollowTyping();
    double FrameDuration() const;

    std::unique_ptr<GlContext> context;
    float pixelsPerPoint = 1;  // Above 1 on a dense display, where the desktop counts in points.
    std::optional<Rect> typingArea;
};

}  // namespace Vorn
