#include "devtools/stress/dev_stress.h"

#include "engine/device/device.h"
#include "frame/app.h"
#include "frame/helpers.h"
#include "session/neighbours.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

std::unique_ptr<BotContext> ReadContext() {
    const auto& device = World::Get<Device>();
    auto context = std::make_unique<BotContext>();
    context->url = App::Build().appUrl + "/handler";
    context->version = App::Build().version;
    context->dataHash = DataMgr::Instance()->DataHash();
    context->deviceId = device.UniqueId();
    context->pushToken = World::Get<PlatformServices>().PushToken();
    context->regionCode = device.region;
    context->storeType = SessionMgr::GetStoreType();
    context->waitsForever = App::Dev();
    return context;
}

}  // namespace

void DevStress::StartStress() {
    for (int idx = 0; idx < BOT_COUNT; ++idx) AddBot(idx);
}

void DevStress::StartBot() {
    StartRoutine(this, AddBotsInTurn());
}

Routine DevStress::AddBotsInTurn() {
    for (int idx = 0; idx < BOT_COUNT && IsRunning(); ++idx) {
        AddBot(idx);
        co_await NextFrame{};
    }
}

void DevStress::AddBot(int idx) {
    if (!context) context = ReadContext();
    bots.emplace_back(std::make_unique<StressBot>(idx, *context))->Start();
}

void DevStress::OnFrame(float dt) {
    for (const auto& bot : bots) {
        if (const std::string report = bot->TakeReport(); !report.empty()) Log::Info("{}", report);
    }
    std::erase_if(bots, [](const auto& bot) { return bot->IsDone(); });
    if (!bots.empty()) stressTime += dt;
    std::map<std::string, int> stats;
    for (const auto& bot : bots) ++stats[bot->Status()];
    statsTxt->SetText(Helpers::GetDictionaryText(stats));
    botCountTxt->SetText(fmt::format("{}\n{:g}", bots.size(), stressTime));
}

void DevStress::OnDestroyed() {
    // All are told before any is waited for: each may take a moment to notice.
    for (const auto& bot : bots) bot->RequestStop();
}

void BuildStressWindow(Layout ui) {
    const auto window = ui.Window("DevStress", Term{"Dev/STRESS"});
    auto& stress = window.Add<DevStress>();
    window.Paragraph(Term{"Dev/STRESS_MSG"});
    const Layout figures = window.Panel("Figures", Surface::Inset).Height(220).AsRow().Padding();
    stress.botCountTxt = figures.Text("botCountTxt", Theme::TITLE).Width(190);
    stress.statsTxt = figures.Text("statsTxt", Theme::NOTE).Literal().Wrap().Align(Anchor::LEFT).Flex();
    const Layout buttons = window.Row();
    buttons.Button("StartBot", Term{"Dev/STRESS_IN_TURN"}, Tone::Neutral).OnClick(stress, &DevStress::StartBot);
    buttons.Button("StartStress", Term{"Dev/STRESS_AT_ONCE"}, Tone::Danger).OnClick(stress, &DevStress::StartStress);
}

}  // namespace Vorn
