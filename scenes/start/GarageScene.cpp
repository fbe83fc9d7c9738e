#include "scenes/start/GarageScene.h"

#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/MapManager.h"
#include "progress/ModeType.h"
#include "scenes/run/RunScenes.h"

namespace {
const Color kBackdrop{0.10f, 0.11f, 0.14f, 1};

void Build() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags(CameraClearFlags::SolidColor);
    camera->backgroundColor(kBackdrop);

    EventSystem::Install();
    Canvas* canvas = DefaultControls::CreateCanvas("GarageCanvas", {1280, 720}, 0.5f);
    const MapManager* maps = MapManager::Instance;
    std::string label = "Play";
    if (maps && maps->currentMap)
        label += " " + maps->currentMap->MapName() + " (" + std::string(ToString(maps->currentMap->type)) + ")";
    Text* title = DefaultControls::CreateText("Title", canvas->transform(), "Rushlane", {600, 80}, 48);
    title->rectTransform()->anchoredPosition({0, 140});
    title->alignment(TextAnchor::MiddleCenter);
    title->color(Color::white());
    Button* play = DefaultControls::CreateButton("btnPlay", canvas->transform(), label, {420, 80}, 28);
    play->onClick.AddListener([] { GarageScene::Play(); });
}
}  // namespace

namespace GarageScene {
std::string CurrentRunScene() {
    const MapManager* maps = MapManager::Instance;
    return RunScenes::Name(maps && maps->currentMap ? maps->currentMap->Id() : 0);
}

void Play() { SceneManager::LoadScene(CurrentRunScene()); }

void Register() { SceneManager::RegisterScene(kGarageScene, Build); }
}  // namespace GarageScene
