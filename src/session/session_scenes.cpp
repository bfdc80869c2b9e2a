/*
 * Builds the logo and login scenes and two popup templates in code, and registers each builder
 * under the name by which it is opened. A builder lays out widgets, adds the components that drive
 * them and hands those components the labels, bars and buttons they work with. In the login scene
 * LoginProcess is created before the panels, because they bind their buttons to it and fill in its
 * progress fields.
 */
#include "session/session_scenes.h"

#include "engine/render/model.h"
#include "frame/global.h"
#include "frame/kit/layout.h"
#include "session/login/input_popup.h"
#include "session/login/login_process.h"
#include "session/login/title_scenes.h"

namespace Vorn {
namespace {

void BuildLogoScene(Layout ui) {
    ui.Box("Logo").With<Logo>();
    const auto canvas = ui.Canvas(Global::MASTER_CANVAS);
    canvas.Box("Backdrop").With<ColorFill>(Color::Hex(0x1a2a66), Theme::NIGHT);
    const auto screen = canvas.Screen("KelmoLogo");
    screen->showDuration = 1.1f;
    screen->hideDuration = 0.7f;
    screen.Add<KelmoLogo>().logoSfx = "logo";
    const auto mark = screen.Box("Mark").Size(300).At(Anchor::CENTER, {0, 70});
    mark.Rays(700, Theme::BLUE.WithAlpha(0.3f));
    mark.Image("Emblem", "UI/maker_logo").With<Pulse>(1.06f, 1.8f);
    screen.Text(Term{"LBL_Maker"}, Theme::Outlined(76)).At(Anchor::CENTER, {0, -160});
}

// Heroes on the meadow in front of the backdrop. They are so large that the camera's long way back is a gentle drift.
void BuildHeroes(Layout canvas) {
    // Party and camera share this factor, so the framing stays the same while distances grow: the
    // camera stands at z 22 * 26 = 572 and the knight at z 26.
    constexpr float SCALE = 26;
    struct Hero {
        const char* model;
        Vec3 place;
        float yaw;
    };
    // Places are in party units, before scaling: the pyro's x of -1.6 becomes -41.6. Heroes on the
    // left and right turn opposite ways.
    constexpr Hero HEROES[]{{"knight", {0, 0, 1}, 0},
                            {"pyro", {-1.6f, 0, 0.3f}, 18},
                            {"archer", {1.6f, 0, 0.3f}, -18},
                            {"yeti", {-3.2f, 0, -1.4f}, 28},
                            {"dragon", {3.1f, 0, -1.4f}, -32}};
    const auto camera = canvas.Stage("Heroes").Size(960, 520).Pin({0.5f, 0.25f}, {0, 50});
    // The clip planes follow the scale too, at 26 and 1560, with the heroes well between them.
    camera->farPlane = 60 * SCALE;
    camera->nearPlane = SCALE;
    camera->fieldOfView = 17;
    camera->LookAt(Vec3{0, 4, 22} * SCALE, Vec3{0, 1.2f, 0} * SCALE);
    camera->GetObject().Add<LoginCamera>();
    Object& party = camera->subject->AddChild("Party");
    // Scaling the parent once enlarges both the models and the gaps between them.
    party.SetLocalScale(SCALE);
    for (const Hero& hero : HEROES) {
        Object& object = party.AddChild(hero.model);
        object.SetLocalPosition(hero.place);
        object.SetLocalRotation(EulerRotation({0, hero.yaw, 0}));
        // The same name serves for the object and for the end of the resource path.
        auto& model = object.Add<Model>(std::string(Global::RES_UNIT_MODEL) + hero.model);
        model.teamColor = Theme::PLAYER;
        model.shadowRadius = 0.65f;
        model.Play("Idle");
    }
}

// Returns the button so that the caller can attach its own click handler.
Piece<Button> SignInButton(Layout row, const char* name, const char* icon, const Term& term, Tone tone) {
    const auto button = row.Button(name, tone).Height(76);
    button.Icon(icon, 40);
    button.Text(term, Theme::SMALL);
    return button;
}

void BuildStartPanel(Layout ui, LoginProcess& login) {
    const auto panel = ui.Screen("StartPanel", Screen::Transition::FromBottom);
    const auto column = panel.Column().Width(660).At(Anchor::BOTTOM, {0, 52});
    const auto start = column.Button("StartButton", Term{"LBL_LoginStart"}).Size(420, 108).With<Pulse>(1.03f, 1.2f);
    start.OnClick(login, &LoginProcess::StartGameService);
    start->label->style.size = 46;
    const auto row = column.Row();
    SignInButton(row, "FacebookButton", "ico_friends", Term{"LBL_LoginFacebook"}, Tone::Neutral)
        .OnClick(login, &LoginProcess::StartFacebook);
    SignInButton(row, "AppleButton", "ico_profile", Term{"LBL_LoginApple"}, Tone::Special)
        .OnClick(login, &LoginProcess::StartApple);
}

void BuildLoginPanel(Layout ui, LoginProcess& login) {
    const auto column = ui.Screen("LoginPanel").Column().Width(560).At(Anchor::BOTTOM, {0, 100});
    // LoginProcess receives the three progress widgets through its fields, so this panel has to be
    // built for them to be set.
    login.progressTmt = column.Text(Term{"LBL_LoginProgress"}, Theme::HEADING).Named("progressTmt");
    login.progressTxt = column.Text("progressTxt", Theme::HEADING);
    login.progressBar = column.Bar("progressBar", Theme::GOLD).Height(40);
}

void BuildLoginScene(Layout ui) {
    const auto controller = ui.Box("Login").With<AppStatus>();
    auto& login = controller.Add<LoginProcess>();
    const auto canvas = ui.Canvas(Global::MASTER_CANVAS);
    canvas.Background("UI/title_background");
    // The heroes use the whole canvas, while the title, the version and the panels keep to the
    // safe area.
    BuildHeroes(canvas);
    const auto safe = canvas.SafeArea();
    safe.Box("Title").Size(620, 290).Pin({0.5f, 0.82f}).Image("GameLogo", "UI/logo").With<Hover>(8, 3);
    controller.Add<Login>().version = safe.Text("version", Theme::SMALL).At(Anchor::BOTTOM_RIGHT, {-18, 14});
    BuildStartPanel(safe, login);
    BuildLoginPanel(safe, login);
}

void BuildInputPopup(Layout ui) {
    const auto window = ui.AsPopup();
    auto& popup = window.Add<InputPopup>();
    popup.inputField = window.Input("inputField", Term{"LBL_NamePlaceholder"});
    popup.okButton = window.Button("okButton", Term{"System/CLIENT_OK"}).Width(320);
    // Submitting the text clicks the OK button, so both ways run the same handlers. Both fields
    // must be set before this line.
    popup.inputField->onSubmit.Add(&popup, [&popup](const std::string&) { popup.okButton->Click(); });
}

void BuildDevNotification(Layout ui) {
    auto& popup = ui.Fill().Add<Popup>();
    const auto plate = ui.Panel("Plate").AsColumn().Padding().Width(420).At(Anchor::TOP, {0, -140});
    popup.titleLabel = plate.Text("Title", Theme::HEADING);
    popup.messageLabel = plate.Text("Message");
}

}  // namespace

// Has to run before the first change to one of these scenes; Logout, for one, goes to the logo by
// its name.
void RegisterSession() {
    World::Get<Scenes>().Register("Logo", BuildLogoScene);
    World::Get<Scenes>().Register("Login", BuildLoginScene);
    World::Get<Templates>().Register(InputPopup::TEMPLATE, BuildInputPopup);
    // NotifyDeveloper opens the template by this same string, so the two must stay equal.
    World::Get<Templates>().Register("UI/DevNotification", BuildDevNotification);
}

}  // namespace Vorn
