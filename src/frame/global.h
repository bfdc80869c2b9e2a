#pragma once

#include "engine/ui/canvas.h"
#include "frame/singleton.h"

namespace Vorn {

// Shared constants, and the cameras and the canvas of the last scene that was loaded in full.
class Global : public Singleton<Global> {
public:
    static constexpr float DESIGN_WIDTH = 960;
    static constexpr float DESIGN_HEIGHT = 1560;

    // The categories of terms.
    static constexpr const char* STR_DEFAULT = "Default/";
    static constexpr const char* STR_UNIT = "Unit/";
    static constexpr const char* STR_TOWER = "Tower/";
    static constexpr const char* STR_UI = "UI/";
    static constexpr const char* STR_TUTORIAL = "Tutorial/";
    static constexpr const char* STR_MAIL = "Mail/";
    static constexpr const char* STR_QUEST = "Quest/";
    static constexpr const char* STR_SERVER = "Server/";
    static constexpr const char* STR_SYSTEM = "System/";

    // The resource folders: a table row gives the name within one.
    static constexpr const char* RES_PATH = "Assets/_GAME/Resources/";
    static constexpr const char* RES_SCREENSHOT = "Screenshot/";
    static constexpr const char* RES_UNIT_ICON = "Unit/icon/";
    static constexpr const char* RES_UNIT_MODEL = "Unit/model/";
    static constexpr const char* RES_UNIT_FIELD_MODEL = "Unit/field/";  // Lighter, where a unit has one.
    static constexpr const char* RES_UNIT_POINT = "Unit/point/";
    static constexpr const char* RES_TOWER_ICON = "Tower/icon/";
    static constexpr const char* RES_TOWER_MODEL = "Tower/model/";
    static constexpr const char* RES_TREASURE_ICON = "Treasure/icon/";
    static constexpr const char* RES_UI_ICON = "UI/icon/";
    static constexpr const char* RES_UI_FLAG = "UI/flag/";
    static constexpr const char* RES_AMMO = "Ammo/";
    static constexpr const char* RES_EFFECT = "Effect/";
    static constexpr const char* RES_PROP = "Prop/";
    static constexpr const char* RES_SPRITE = "Sprite/";

    // The name of the canvas that a scene's screens are on.
    static constexpr const char* MASTER_CANVAS = "MasterCanvas";

    // All three are known once the scene has loaded: from its objects' first frame on, not yet in their OnCreated.
    Camera* MainCamera() const { return mainCamera; }
    Camera* UICamera() const { return uiCamera; }
    Canvas* MainCanvas() const { return mainCanvas; }
    Object* MainCanvasTransform() const { return mainCanvas ? &mainCanvas->GetObject() : nullptr; }
    Object* MainCanvasRtm() const { return MainCanvasTransform(); }

    Handle<Component> BattleCamera;  // Set by the battle scene.

private:
    void OnCreated() override;
    void FindSceneReferences();

    Handle<Camera> mainCamera;
    Handle<Camera> uiCamera;
    Handle<Canvas> mainCanvas;
};

}  // namespace Vorn
