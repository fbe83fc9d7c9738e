/*
 * Swaps the active scene by running a registered builder. LoadScene and LoadSceneAsync only note a
 * request in the shared state; ProcessPending later carries it out through LoadSceneNow. A swap
 * destroys the old objects, tells the loading listeners, runs the builder between BeginBuild and
 * EndBuild, then tells the loaded listeners.
 */
#include "platform/core/SceneManager.h"

#include <map>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace {
struct SceneState {
    std::map<std::string, SceneManager::Builder> scenes;
    std::string active;
    std::string pending;                        // a plain LoadScene due this frame
    std::shared_ptr<AsyncOperation> async;      // the async load in progress
    std::map<int, std::function<void(const std::string&)>> loaded;
    std::map<int, std::function<void(const std::string&)>> loading;
    // Shared by both listener lists, so an id is never used in the two at once.
    int nextListener = 1;
};
SceneState& S() {
    static SceneState s;
    return s;
}
constexpr float kLoadStep = 0.3f;   // progress per frame while "loading"
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().scenes[name] = std::move(builder); }
bool SceneManager::HasScene(const std::string& name) { return S().scenes.count(name) > 0; }
std::string SceneManager::activeSceneName() { return S().active; }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    // A later call before the load is due replaces this name; only the last one is loaded.
    S().pending = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        // Finished at once, so a caller waiting for isDone goes on although nothing was loaded.
        op->done_ = true;
        op->progress_ = 1.0f;
        return op;
    }
    S().async = op;
    return op;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    auto it = S().scenes.find(name);
    if (it == S().scenes.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    Engine& e = Engine::Get();
    e.DestroySceneObjects();
    // Walks a copy, so a listener may add or remove listeners; the change counts from the next
    // load.
    auto beginning = S().loading;
    for (auto& [id, fn] : beginning) fn(name);
    S().active = name;
    e.BeginBuild();
    it->second();
    e.EndBuild();
    auto listeners = S().loaded;
    for (auto& [id, fn] : listeners) fn(name);
}

void SceneManager::ProcessPending() {
    SceneState& s = S();
    if (!s.pending.empty()) {
        std::string name = std::move(s.pending);
        // Emptied before the load, so a LoadScene called by the builder or a listener is kept for
        // the next pass.
        s.pending.clear();
        LoadSceneNow(name);
        return;
    }
    if (auto op = s.async) {
        if (op->ready_) {
            s.async.reset();
            LoadSceneNow(op->scene_);
            op->progress_ = 1.0f;
            op->done_ = true;
        } else if (op->progress_ < 0.9f) {
            // Successive passes give 0.3, 0.6 and 0.9. If activation is allowed, the fourth sets
            // ready_ and the fifth loads; withdrawing permission after the fourth no longer holds
            // it back.
            op->progress_ = std::min(0.9f, op->progress_ + kLoadStep);
        } else if (op->allow_) {
            op->ready_ = true;
        }
    }
}

int SceneManager::AddSceneLoaded(std::function<void(const std::string&)> listener) {
    int id = S().nextListener++;
    S().loaded[id] = std::move(listener);
    return id;
}
void SceneManager::RemoveSceneLoaded(int id) { S().loaded.erase(id); }
int SceneManager::AddSceneLoading(std::function<void(const std::string&)> listener) {
    int id = S().nextListener++;
    S().loading[id] = std::move(listener);
    return id;
}
void SceneManager::RemoveSceneLoading(int id) { S().loading.erase(id); }

// Registered scenes and listeners survive; only the active name and the outstanding requests are
// dropped.
void SceneManager::Reset() {
    S().active.clear();
    S().pending.clear();
    S().async.reset();
}
