#include "devtools/fps_display.h"

#include "engine/device/device.h"
#include "frame/app.h"
#include "session/net/socket_mgr.h"

namespace Vorn {

void FPSDisplay::Build(Layout canvas) {
    const TextStyle style{.color = Color::White(), .alignment = Anchor::TOP_RIGHT};
    const auto text = canvas.Text("FPSDisplay", style).At(Anchor::TOP_RIGHT, {-4, 0});
    text.Add<FPSDisplay>().label = text;
}

void FPSDisplay::OnCreated() {
    SetEnabled(App::Dev() || AlwaysOn);
}

void FPSDisplay::OnFrame(float dt) {
    constexpr float SMOOTHING = 0.1f;
    deltaTime += (dt - deltaTime) * SMOOTHING;
    FitToScreen();
    const auto* socket = SocketMgr::Instance();
    const int rate = RoundToInt(1 / deltaTime);
    socket->IsOpen() ? label->SetText(fmt::format("{}\n{}", rate, socket->Latency())) : label->SetNumber(rate);
}

void FPSDisplay::FitToScreen() {
    // Two hundredths of the screen's height in whole pixels, as a size in the units of the canvas.
    const int pixels = TruncateToInt(World::Get<Device>().screenSize.y) * 2 / 100;
    label->style.size = static_cast<float>(pixels) / label->GetObject().GetInParents<Canvas>()->PixelsPerUnit();
}

}  // namespace Vorn
