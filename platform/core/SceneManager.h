#pragma once
// Scenes are registered builders, loaded by name. A load takes effect at the end of the
// frame and destroys every object that is not kept across loads.
#include <functional>
#include <memory>
#include <string>

class AsyncOperation {
public:
    // 0 … 0.9 while loading; holds at 0.9 while activation is not allowed; 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allow_; }
    void allowSceneActivation(bool allow) { allow_ = allow; }
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0.0f;
    bool allow_ = true;
    bool done_ = false;
    bool ready_ = false;   // loaded and allowed: activates at the next frame's end
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // Unknown names log an error and change nothing.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads at once, outside the frame (start-up, tests).
    static void LoadSceneNow(const std::string& name);
    static std::string activeSceneName();
    // Called after every load with the new scene's name.
    static int AddSceneLoaded(std::function<void(const std::string&)> listener);
    static void RemoveSceneLoaded(int id);
    // Called as a load begins, once the old scene is gone and before the new one is built
    // (nothing of it has drawn a random number yet), with the new scene's name.
    static int AddSceneLoading(std::function<void(const std::string&)> listener);
    static void RemoveSceneLoading(int id);

private:
    friend class Engine;
    // End of frame: advances async loads and performs a due load.
    static void ProcessPending();
    static void Reset();
};
