#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace Vorn {

enum class Platform { Desktop, Android, Ios };

// A question that the system asks, not the game: an alert, the rating prompt, a stand-in's choice of outcome.
struct SystemPrompt {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // Back chooses the last.
    Callback<int> onChosen;
};

// The machine that the game runs on: World::Get<Device>(). This class is a virtual one, for tests and the driver: its
// clock is the game's and it opens nothing. The window provides the real one.
class Device : public Lifetime {
public:
    virtual ~Device() = default;

    Platform platform = Platform::Desktop;
    std::string model = "Virtual";
    std::string operatingSystem = "Linux";
    std::string region = "US";
    std::string language = "en";
    std::filesystem::path dataFolder;  // Empty: nothing is kept.

    Vec2 screenSize{540, 960};  // In pixels.
    Edges unsafeEdges;          // What a notch or a system bar takes of the screen, in pixels.
    float dpi = 0;              // 0 when unknown.
    int targetFrameRate = 0;    // 0 for the display's own.
    bool keepAwake = false;

    bool IsPhone() const { return platform != Platform::Desktop; }
    Rect SafeArea() const { return unsafeEdges.Shrink({0, 0, screenSize.x, screenSize.y}); }
    // Made at the first run and kept with the settings.
    std::string UniqueId() const;

    // Seconds on a clock that goes on while the application or the machine is suspended.
    virtual double Uptime() const { return World::Current().Time() + suspendedTime; }
    // Seconds since 1970.
    virtual double UnixTime() const { return startTime + Uptime(); }
    // Lets time pass on the virtual clock without any frames.
    void Suspend(double seconds) { suspendedTime += seconds; }

    bool IsPaused() const { return paused; }
    void SetPaused(bool value);
    Event<bool> onPause;  // True on leaving the foreground, false on returning.
    Event<bool> onFocus;

    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // Opens an http, https or store address; anything else is refused.
    bool OpenUrl(const std::string& url);
    const std::string& LastOpenedUrl() const { return lastOpenedUrl; }

    // A desktop has no such dialogs of its own, so the game draws them: it listens here.
    Event<const SystemPrompt&> onPrompt;

protected:
    virtual void Launch(const std::string& /*url*/) {}

private:
    static double SystemTime();

    double startTime = SystemTime();
    double suspendedTime = 0;
    std::string lastOpenedUrl;
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace Vorn
