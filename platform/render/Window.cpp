/*
 * Opens an SDL window with an OpenGL 3.3 core context and feeds what happens to it into Input,
 * Screen and Application. PumpEvents passes each waiting event to Impl::Handle and then applies a
 * full-screen change requested through Screen; Swap presents the finished frame. The constructor
 * works in a fixed order of library, hints, SDL init, GL attributes, window and context, since
 * each step depends on the ones before. The destructor takes it down in reverse.
 */
#include "platform/render/Window.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/render/PresentClock.h"
#include "platform/render/SdlInputMap.h"
#include "platform/render/SdlLibrary.h"

namespace {
// Only called once the window has opened the library.
const SdlLibrary& Sdl() { return *SdlLibrary::Get(); }
}  // namespace

// Holds raw SDL handles and the state needed to translate events. It frees none of the window or
// context itself; Window's constructor and destructor do that.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string driver;
    bool vsync = true;
    bool minimized = false;
    int windowedW = 0, windowedH = 0;   // the size to return to from full screen
    // Keyed by joystick instance id, which is what a removal event carries.
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<SDL_FingerID, int> fingers;   // SDL's finger ids as small pointer ids
    PresentClock presents;

    void UpdateSize() {
        int w = 0, h = 0;
        Sdl().GL_GetDrawableSize(window, &w, &h);
        Screen::SetSize(w, h);
    }
    void SetFullscreen(bool on) {
        if (on == Fullscreen()) return;
        // Saved before the switch, because afterwards SDL would report the full-screen size.
        if (on) Sdl().GetWindowSize(window, &windowedW, &windowedH);
        Sdl().SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Not every window manager (or none at all) puts the old size back.
        if (!on && windowedW > 0) Sdl().SetWindowSize(window, windowedW, windowedH);
        // Screen must agree with the window, or PumpEvents would take the difference for a request
        // and switch back.
        Screen::fullScreen(on);
        UpdateSize();
    }
    // The desktop flag includes the bit of plain full screen, so either kind counts.
    bool Fullscreen() const { return (Sdl().GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

    // SDL counts y down from the top, the engine up from the bottom: at height 720, y 0 becomes
    // 719 and y 719 becomes 0.
    Vector2 MousePoint(int x, int y) const {
        return {static_cast<float>(x), static_cast<float>(Screen::height() - 1 - y)};
    }
    // SDL gives fingers as fractions of the window, y from the top. On a 1280×720 screen (0.25,
    // 0.25) becomes (320, 540).
    Vector2 FingerPoint(float nx, float ny) const {
        return {nx * static_cast<float>(Screen::width()), (1.0f - ny) * static_cast<float>(Screen::height())};
    }
    // Freed ids are used again: with fingers 0 and 1 down, lifting 0 means the next new finger
    // becomes 0 while the other stays 1.
    int FingerIndex(SDL_FingerID id) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        int next = 0;   // the lowest id no finger holds
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& f) { return f.second == next; })) ++next;
        fingers[id] = next;
        return next;
    }
    void Finger(const SDL_TouchFingerEvent& f, PointerEvent::Type type) {
        PointerEvent e{type, FingerIndex(f.fingerId), FingerPoint(f.x, f.y)};
        // Erased only after the event has its index, so the Up carries the same id as its Down.
        if (type == PointerEvent::Type::Up) fingers.erase(f.fingerId);
        Input::FeedPointer(e);
    }
    // An added event names a device index, which can shift as pads come and go, so the opened pad
    // is stored under its lasting instance id.
    void PadAdded(int deviceIndex) {
        if (!Sdl().IsGameController(deviceIndex)) return;
        if (SDL_GameController* c = Sdl().GameControllerOpen(deviceIndex)) {
            pads[Sdl().JoystickInstanceID(Sdl().GameControllerGetJoystick(c))] = c;
            Input::SetGamepadConnected(true);
        }
    }
    void PadRemoved(SDL_JoystickID id) {
        auto it = pads.find(id);
        if (it == pads.end()) return;
        Sdl().GameControllerClose(it->second);
        pads.erase(it);
        // While another pad remains, the game still counts a gamepad as connected and no input is
        // reset.
        if (!pads.empty()) return;
        Input::SetGamepadConnected(false);
        // A pad that is gone sends no releases, so buttons held and sticks tilted at that moment
        // are set back to rest here.
        for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) Input::FeedGamepadButton(static_cast<GamepadButton>(b), false);
        for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) Input::FeedGamepadAxis(static_cast<GamepadAxis>(a), 0);
    }
    // The launch already counts as gaining focus; only changes go to the game.
    static void Focus(bool on) {
        if (Application::isFocused() != on) Application::NotifyFocus(on);
    }
    void WindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Focus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Focus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
                // The flag pairs each pause with one resume: repeated minimise events are ignored,
                // and of the restored, maximised and shown events only the first after a minimise
                // resumes the game.
                if (!minimized) Application::NotifyPause(true);
                minimized = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                if (minimized) Application::NotifyPause(false);
                minimized = false;
                break;
            case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
            default: break;
        }
    }
    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT: WindowEvent(e.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                KeyCode k = KeyCodeFromSdl(e.key.keysym.sym);
                // Keys the engine has no code for are dropped.
                if (k == KeyCode::None) break;
                // Auto-repeat is excluded, or holding F11 would keep flipping the mode. The key
                // still reaches the game below.
                if (k == KeyCode::F11 && down && !e.key.repeat) SetFullscreen(!Fullscreen());
                Input::FeedKey(k, down);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;   // touches arrive as fingers
                if (auto b = MouseButtonFromSdl(e.button.button))
                    Input::FeedMouseButton(*b, e.type == SDL_MOUSEBUTTONDOWN, MousePoint(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedMouseMove(MousePoint(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN: Finger(e.tfinger, PointerEvent::Type::Down); break;
            case SDL_FINGERMOTION: Finger(e.tfinger, PointerEvent::Type::Move); break;
            case SDL_FINGERUP: Finger(e.tfinger, PointerEvent::Type::Up); break;
            case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); break;
            // For removal `which` is the instance id, unlike the device index of the case above.
            case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(e.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (auto b = GamepadButtonFromSdl(e.cbutton.button))
                    Input::FeedGamepadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (auto a = GamepadAxisFromSdl(e.caxis.axis)) Input::FeedGamepadAxis(*a, GamepadAxisValue(*a, e.caxis.value));
                break;
            default: break;
        }
    }
};

// A constructor that throws does not run ~Window, so each failure below undoes by hand what was
// already set up.
Window::Window(const WindowConfig& config) : impl_(std::make_unique<Impl>()) {
    const char* missing = nullptr;
    if (!SdlLibrary::Get(&missing)) throw std::runtime_error(std::string("no window: ") + missing);
    // The game takes no typed text, so the X input method needs no compose table: reading
    // the locale's (thousands of lines) was a tenth of the time to the first frame. A table
    // the player chose stays theirs.
    ::setenv("XCOMPOSEFILE", "/dev/null", 0);
    // Touches are read as fingers and the mouse as the mouse, never one as the other.
    Sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Sdl().SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Sdl().SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Init chooses the video driver, so this hint has to be set before it.
    if (config.offscreen) Sdl().SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (Sdl().Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        const std::string err = Sdl().GetError();
        // A missing display gets its own exception type, so a caller can tell it from other
        // failures; with offscreen asked for, the cause must lie elsewhere.
        if (!config.offscreen) throw NoDisplayError("no display found (" + err + ")");
        throw std::runtime_error("SDL: " + err);
    }
    Impl& w = *impl_;
    // SDL returns null when no driver is active, which a std::string cannot be built from.
    w.driver = Sdl().GetCurrentVideoDriver() ? Sdl().GetCurrentVideoDriver() : "";
    // With no display SDL falls back to drawing offscreen: only when asked for.
    if (w.driver == "offscreen" && !config.offscreen) {
        Sdl().Quit();
        throw NoDisplayError("no display found");
    }
    // SDL reads these attributes when it creates the window and context, so setting them later
    // would have no effect on this one.
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Sdl().GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    w.window = Sdl().CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, flags);
    if (!w.window) {
        // Copied before the clean-up, since GetError returns a pointer into SDL's own buffer.
        std::string err = Sdl().GetError();
        Sdl().Quit();
        throw std::runtime_error("SDL window: " + err);
    }
    w.context = Sdl().GL_CreateContext(w.window);
    if (!w.context) {
        std::string err = Sdl().GetError();
        Sdl().DestroyWindow(w.window);
        Sdl().Quit();
        throw std::runtime_error("OpenGL 3.3 core context: " + err);
    }
    // The GL calls below, glGetString first, need a current context, and so does the swap
    // interval.
    Sdl().GL_MakeCurrent(w.window, w.context);
    Debug::Log(std::string("Window: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" + w.driver + ")");
    vsync(config.vsync);
    if (config.fullscreen) w.SetFullscreen(true);
    // Gives Screen its size before any event has been pumped, so the first frame already has it.
    w.UpdateSize();
    // Records the mode the window really has, which may differ from the one in the config.
    Screen::fullScreen(w.Fullscreen());
    // SDL returns 0 on success, turned into true here. The callback needs SDL running, so the
    // destructor removes it first.
    Clipboard::SetBackend([](const std::string& text) { return Sdl().SetClipboardText(text.c_str()) == 0; });
}

// The clipboard callback goes first, and pads and context are closed while SDL is still up; Quit
// comes last.
Window::~Window() {
    Clipboard::SetBackend({});
    for (auto& [id, pad] : impl_->pads) Sdl().GameControllerClose(pad);
    Sdl().GL_DeleteContext(impl_->context);
    Sdl().DestroyWindow(impl_->window);
    Sdl().Quit();
}

// Empties the whole queue before comparing modes. An F11 press handled there has already updated
// Screen, so it does not toggle twice.
void Window::PumpEvents() {
    SDL_Event e;
    while (Sdl().PollEvent(&e)) impl_->Handle(e);
    // The game may have asked for the other mode through Screen.
    if (Screen::fullScreen() != impl_->Fullscreen()) impl_->SetFullscreen(Screen::fullScreen());
}

void Window::Swap() {
    Sdl().GL_SwapWindow(impl_->window);
    // Without a display nothing paces the frames; finishing keeps frame times honest.
    if (offscreen()) glFinish();
    // Counted after the swap, and offscreen after glFinish, so the drawing work is included.
    impl_->presents.Presented();
}

// Asks SDL each time, so it can be ahead of Screen until the size event has been pumped.
int Window::width() const {
    int w = 0, h = 0;
    Sdl().GL_GetDrawableSize(impl_->window, &w, &h);
    return w;
}
int Window::height() const {
    int w = 0, h = 0;
    Sdl().GL_GetDrawableSize(impl_->window, &w, &h);
    return h;
}

void Window::SetSize(int width, int height) {
    // Screen follows when the window system confirms the new size (an event).
    Sdl().SetWindowSize(impl_->window, width, height);
}

bool Window::fullscreen() const { return impl_->Fullscreen(); }
void Window::fullscreen(bool on) { impl_->SetFullscreen(on); }
bool Window::vsync() const { return impl_->vsync; }
// The flag records what was asked for, even if the display refuses. Only a failure to turn vsync
// on is logged.
void Window::vsync(bool on) {
    impl_->vsync = on;
    if (Sdl().GL_SetSwapInterval(on ? 1 : 0) != 0 && on) Debug::LogWarning("Window: no vsync on this display");
}
bool Window::minimized() const { return impl_->minimized; }
// Returns 0 when the display or its mode cannot be read, and SDL itself uses 0 for an unknown
// rate, so callers must not divide by it unchecked.
int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = Sdl().GetWindowDisplayIndex(impl_->window);
    if (display < 0 || Sdl().GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}
const std::string& Window::videoDriver() const { return impl_->driver; }
