/*
 * Runs the world inside an SDL window with an OpenGL context. The constructor opens the context
 * and reads the machine and the sizes; Run then loops, handing SDL's events on as pauses, focus
 * changes, pad changes or input, and stepping, drawing and swapping one frame at a time. The pixel
 * size and the pixels per point are read again in each frame, and event positions and the typing
 * area are converted with them.
 */
#include "engine/device/window.h"

#include <csignal>
#include <ctime>
#include <thread>

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include "engine/audio/audio.h"
#include "engine/device/window_input.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"

namespace Vorn {
namespace {

constexpr Vec2 DEFAULT_SIZE{540, 960};
constexpr Vec2 SMALLEST_SIZE{180, 320};
constexpr float SHARE_OF_DESKTOP = 0.9f;
constexpr int SAMPLES = 4;
constexpr int USUAL_FRAME_RATE = 60;

// The plain context comes first because SDL has a video driver to name only once video is running.
// A software renderer keeps that context; otherwise it is replaced by a multisampled one.
std::unique_ptr<GlContext> OpenContext(const std::string& title, Vec2 size) {
    auto plain = std::make_unique<GlContext>(title, size, 0);
    // Without a display SDL falls back on a driver that shows nothing.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen")
        throw std::runtime_error("There is no display to open a window on");
    // Smooth edges are for machines with a graphics card that offers them.
    if (GlContext::IsSoftware()) return plain;
    // The first window is gone before the second opens, so the two never stand side by side.
    plain.reset();
    try {
        return std::make_unique<GlContext>(title, size, SAMPLES);
    } catch (const std::runtime_error&) {
        // Multisampling may be refused, so this goes back to the plain kind that has worked once.
        // If even that fails, the exception reaches the caller.
        return std::make_unique<GlContext>(title, size, 0);
    }
}

// Keeps the default shape and scales it to the tighter side. On a usable area of 1920 by 1080 the
// factors are 3.2 and 1.0125, so the window becomes 547 by 972. If the bounds cannot be read, the
// window keeps the size it was opened with.
void FitToDesktop(SDL_Window* window) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
    const Vec2 room = Vec2{desktop.w, desktop.h} * SHARE_OF_DESKTOP / DEFAULT_SIZE;
    const Vec2 size = DEFAULT_SIZE * std::min(room.x, room.y);
    SDL_SetWindowSize(window, RoundToInt(size.x), RoundToInt(size.y));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

// An empty or relative XDG_DATA_HOME is passed over for HOME. Without HOME too, the folder lies
// under the working directory.
std::filesystem::path UserDataFolder(std::string_view application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::filesystem::path{data} / application;
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share" / application;
}

Window::Window(const std::string& title, std::optional<Vec2> size) {
    // A peer that has gone away is an error for the socket's owner, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The click that brings the window to the front also reaches the game. Both hints have to be
    // set before the window is created.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    context = OpenContext(title, size.value_or(DEFAULT_SIZE));
    SDL_SetWindowMinimumSize(context->Window(), RoundToInt(SMALLEST_SIZE.x), RoundToInt(SMALLEST_SIZE.y));
    if (!size) FitToDesktop(context->Window());
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on. FollowTyping acts only on a change and `typingArea` begins
    // empty, so it has to be off from here.
    SDL_StopTextInput();
    // Without a game pad subsystem there is simply no game pad.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    ReadMachine();
    // Comes after the fitting, so that the sizes are right even before the first frame.
    ReadSize();
}

Window::~Window() = default;

void Window::ReadMachine() {
    model = "Desktop";
    if (utsname system; uname(&system) == 0) operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // SDL's list starts with the most preferred locale, and only that one is read. Language and
    // region are set together or left as they were.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (locale && locale->language && locale->country) {
        language = locale->language;
        region = locale->country;
    }
}

void Window::ReadSize() {
    glm::ivec2 pixels;
    glm::ivec2 points;
    SDL_GL_GetDrawableSize(context->Window(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(context->Window(), &points.x, &points.y);
    // The lower bound of 1 keeps later divisions by these sizes away from zero. A drawable 1920
    // pixels high in a window of 960 points gives 2 pixels per point.
    screenSize = glm::max(pixels, 1);
    pixelsPerPoint = screenSize.y / static_cast<float>(std::max(points.y, 1));
}

void Window::Run() {
    World::Get<Audio>().OpenDevice();
    SDL_ShowWindow(context->Window());
    // Set back by one frame, so that the first step gets about a usual frame's time and not almost
    // none.
    double frameStart = SecondsOn(CLOCK_MONOTONIC) - FrameDuration();
    while (!IsQuitRequested()) {
        SDL_Event event;
        // A paused game sleeps here until something happens instead of spinning. `frameStart`
        // stays as it is meanwhile, so the first step afterwards is passed all the time since the
        // last frame.
        if (IsPaused() && SDL_WaitEvent(&event)) HandleEvent(event);
        while (SDL_PollEvent(&event)) HandleEvent(event);
        if (IsPaused()) continue;

        const double previousStart = std::exchange(frameStart, SecondsOn(CLOCK_MONOTONIC));
        RunFrame(static_cast<float>(frameStart - previousStart));
        // Sleeps for what is left of the frame. When the work and the swap have already used it
        // up, the duration is negative and the call returns at once.
        std::this_thread::sleep_for(
            std::chrono::duration<double>(frameStart + FrameDuration() - SecondsOn(CLOCK_MONOTONIC)));
    }
}

// The order matters: the world steps with the current size, the drawing shows what that step did,
// and FollowTyping sees the typing area that the step left behind.
void Window::RunFrame(float seconds) {
    ReadSize();
    World::Current().Step(seconds);
    Guarded([] { World::Get<Renderer>().DrawToWindow(); });
    SDL_GL_SwapWindow(context->Window());
    FollowTyping();
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

double Window::FrameDuration() const {
    if (targetFrameRate > 0) return 1.0 / targetFrameRate;
    // A little under the display's own period, so that where the swap waits for the display, that sets the pace.
    constexpr double HEADROOM = 0.95;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(context->Window()), &mode);
    // At 60 Hz this gives 15.8 ms against the display's 16.7 ms. A rate of 0 means that SDL does
    // not know it, and 60 is assumed.
    return HEADROOM / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_FRAME_RATE);
}

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Quit();
    if (event.type == SDL_WINDOWEVENT) return HandleWindowEvent(event.window.event);
    if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED)
        return HandlePadEvent(event.cdevice);
    // Positions are converted with the sizes from the latest ReadSize.
    if (auto input = ToInputEvent(event, screenSize.y, pixelsPerPoint)) World::Get<Input>().Push(std::move(*input));
}

void Window::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN)
        SetPaused(false);
    // Losing the focus is only announced; it is being minimised that pauses the game.
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST)
        onFocus.Fire(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
}

// A pad is opened to hear from it. One that goes away lets its stick go.
void Window::HandlePadEvent(const SDL_ControllerDeviceEvent& event) {
    // In SDL `which` is a device index when a pad is added but an instance id when it is removed,
    // hence the lookup for closing only.
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameControllerOpen(event.which);
        return;
    }
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.which));
    // Four events, one for each axis of both sticks. The input keeps the last value it was given,
    // so without them a tilted stick would stay tilted.
    for (const bool right : {false, true}) {
        for (const bool vertical : {false, true}) World::Get<Input>().Push(StickEvent{vertical, 0, right});
    }
}

void Window::FollowTyping() {
    const std::optional<Rect> wanted = World::Get<Input>().typingArea;
    // Stores the new area and compares the old one in one go, so SDL is called only when the area
    // appears, changes or goes.
    if (std::exchange(typingArea, wanted) == wanted) return;
    if (!wanted) return SDL_StopTextInput();

    // The area counts pixels from the bottom, SDL counts points from the top. With a height of
    // 1920, 2 pixels per point and a top edge at 400, the corner is (1920 - 400) / 2 = 760 points
    // down.
    const glm::ivec2 corner = Vec2{wanted->x, screenSize.y - wanted->Max().y} / pixelsPerPoint;
    const glm::ivec2 size = wanted->Size() / pixelsPerPoint;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

// This clock goes on while the machine is suspended, unlike the monotonic one that paces the
// frames.
double Window::Uptime() const {
    return SecondsOn(CLOCK_BOOTTIME);
}

double Window::UnixTime() const {
    return SecondsOn(CLOCK_REALTIME);
}

void Window::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

}  // namespace Vorn
