/*
 * Registers a fallback template unless one loads already; its builder reads the application
 * version when it runs, not at registration.
 */
#include "platform/services/GameAnalyticsSettings.h"

#include "platform/core/Application.h"
#include "platform/core/Resources.h"

void GameAnalyticsSettings::RegisterDefaultTemplate() {
    if (Resources::LoadTemplate(kTemplate)) return;
    Template t;
    t.name = kTemplate;
    t.build = [] {
        GameObject* go = GameObject::Create(kTemplate);
        go->AddComponent<GameAnalyticsSettings>()->buildVersion = Application::version();
        return go;
    };
    Resources::RegisterTemplate(kTemplate, t);
}
