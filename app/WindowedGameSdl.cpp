// The windowed game: an SDL2 window with a GL 3.3 core context, the frame loop, drawing, sound,
// input, screenshots, the config file and the log file.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "app/WindowedGame.h"
#include "platform/audio/AudioSdl.h"
#include "platform/clock/ManualWallClock.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSdl.h"
#include "platform/render/PngWriterGl.h"
#include "platform/render/RendererGl.h"
#include "platform/render/Screenshots.h"
#include "platform/sdk/AppServices.h"
#include "platform/sdk/AppServicesSdl.h"
#include "platform/sdk/Config.h"
#include "platform/ui/Display.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRendererGl.h"
#include "services/ServiceSettings.h"

namespace ls {
namespace {

std::filesystem::path StateDir() {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "longshot";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / "longshot";
}

const char* kFontDir = "/usr/share/fonts/truetype/dejavu";

// Everything that lives as long as the window, torn down in reverse order.
struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  ~Window() {
    Display::SetResizeHandler(nullptr);
    Config::SetApplyHandler(nullptr);
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

}  // namespace

int RunWindowed(const CommandLine& options) {
  std::error_code ec;
  std::filesystem::path stateDir = StateDir();
  std::filesystem::create_directories(stateDir, ec);
  std::string logPath = (stateDir / "longshot.log").string();
  // A fresh log each start; the last run's is kept beside it.
  std::filesystem::rename(logPath, logPath + ".1", ec);
  Log::SetFile(logPath);
  Log::Info("Longshot " LONGSHOT_VERSION " starting; log at " + logPath);

  std::filesystem::path configPath = Config::DefaultPath();
  bool configExisted = std::filesystem::exists(configPath, ec);
  Config config = Config::Load(configPath);
  Config::SetCurrent(config);
  int width = options.width > 0 ? options.width : config.width;
  int height = options.height > 0 ? options.height : config.height;
  bool fullscreen = options.fullscreen ? true : options.windowed ? false : config.fullscreen;

  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The window's class (X11) and app id (Wayland) are the package identifier, the name of the
  // installed menu entry, so the desktop shows the game's own icon and name for it.
  const std::string& appId = ServiceSettings::Current().packageId;
  setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Longshot");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Error(std::string("Cannot start the window system: ") + SDL_GetError());
    std::fprintf(stderr, "longshot: no display (%s); use --headless to run without a window\n",
                 SDL_GetError());
    return 1;
  }
  Window w;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w.window =
      SDL_CreateWindow("Longshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w.window) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    std::fprintf(stderr, "longshot: cannot open a window (%s)\n", SDL_GetError());
    return 1;
  }
  w.gl = SDL_GL_CreateContext(w.window);
  if (!w.gl) {
    Log::Error(std::string("No OpenGL 3.3 core context: ") + SDL_GetError());
    std::fprintf(stderr, "longshot: no OpenGL 3.3 core context (%s)\n", SDL_GetError());
    return 1;
  }
  SDL_GL_MakeCurrent(w.window, w.gl);
  if (SDL_GL_SetSwapInterval(config.vsync ? 1 : 0) != 0 && config.vsync) Log::Info("Vsync is not available");

  auto drawableSize = [&] {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(w.window, &dw, &dh);
    Display::SetSize({static_cast<float>(dw), static_cast<float>(dh)});
    return std::pair{dw, dh};
  };
  drawableSize();
  // The automation's `size` and the settings page resize the window; the drawable size follows.
  Display::SetResizeHandler([&](Vec2 size) {
    SDL_SetWindowSize(w.window, static_cast<int>(size.x), static_cast<int>(size.y));
    drawableSize();
  });

  {
    RendererGl renderer;
    UiRendererGl ui;
    std::string error;
    if (!renderer.Init(&error) ||
        !ui.Init(std::getenv("LONGSHOT_FONT_DIR") ? std::getenv("LONGSHOT_FONT_DIR") : kFontDir, &error)) {
      Log::Error("Cannot draw: " + error);
      std::fprintf(stderr, "longshot: %s\n", error.c_str());
      return 1;
    }
    AppServicesSdl services;
    AppServices::SetBackend(&services);

    // A script drives the window the way it drives the headless game: fixed frames and its own clock.
    bool scripted = !options.script.empty();
    std::string scriptText;
    if (scripted) {
      std::ifstream in(options.script, std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "longshot: cannot read script '%s'\n", options.script.c_str());
        return 2;
      }
      std::ostringstream ss;
      ss << in.rdbuf();
      scriptText = ss.str();
    }
    ManualWallClock scriptClock(
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()));
    GameApp app(options, nullptr, scripted ? &scriptClock : nullptr);
    AppServices::SetQuitHandler([&app] { app.RequestQuit(); });
    InputSdl input(w.window, config);
    AudioSdl audio;
    audio.SetMasterVolumes(config.musicVolume, config.soundVolume);
    if (std::getenv("LONGSHOT_NO_SOUND") == nullptr) audio.Open();
    renderer.SetRenderScale(config.renderScale);
    // The settings page, F11 and Alt+Enter change the settings while the game runs: all of it applies
    // at once. A player's run writes them to the file; a script's leaves the player's file alone.
    if (!scripted) Config::SetFile(configPath);
    Config::SetApplyHandler([&](const Config& c) {
      SDL_SetWindowFullscreen(w.window, c.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      if (!c.fullscreen) {
        int cw = 0, ch = 0;
        SDL_GetWindowSize(w.window, &cw, &ch);
        if (cw != c.width || ch != c.height) SDL_SetWindowSize(w.window, c.width, c.height);
      }
      if (SDL_GL_SetSwapInterval(c.vsync ? 1 : 0) != 0 && c.vsync) Log::Info("Vsync is not available");
      audio.SetMasterVolumes(c.musicVolume, c.soundVolume);
      input.ApplyBindings(c);
      renderer.SetRenderScale(c.renderScale);
      drawableSize();
    });

    int exitCode = 0;
    bool minimised = false, focused = true;
    auto draw = [&](double dt) {
      auto [dw, dh] = drawableSize();
      renderer.Render(dw, dh);
      ui.Render(dw, dh, dt, renderer);
      return std::pair{dw, dh};
    };
    auto writeShot = [&](const std::string& path, int dw, int dh, std::string& err) {
      std::vector<uint8_t> pixels;
      if (!renderer.ReadPixels(dw, dh, pixels)) {
        err = "the frame could not be read back";
        return false;
      }
      if (!PngWriterGl::Write(path, dw, dh, pixels, err)) return false;
      Log::Info("Screenshot written to " + path);
      return true;
    };
    // The automation's screenshot draws the current state now and writes it before returning.
    Screenshots::SetTaker([&](const std::string& path, std::string& err) {
      auto [dw, dh] = draw(0);
      return writeShot(path, dw, dh, err);
    });

    auto handleWindowEvent = [&](const SDL_Event& e) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (focused) {
            focused = false;
            input.ReleaseAll();
            app.engine().SetApplicationPaused(true);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!focused && !minimised) {
            focused = true;
            app.engine().SetApplicationPaused(false);
          }
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised = true;
          focused = false;
          input.ReleaseAll();
          app.engine().SetApplicationPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          if (minimised) {
            minimised = false;
            focused = true;
            app.engine().SetApplicationPaused(false);
          }
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: drawableSize(); break;
      }
    };

    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    bool shotTaken = false;
    // After every frame, the game's own or a script's: sound, drawing, the timed screenshot, present.
    app.SetAfterFrame([&](double dt) {
      audio.Update();
      if (scripted) {
        // The script owns the input; the window only answers being closed or resized.
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          if (e.type == SDL_QUIT) app.RequestQuit();
          if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) drawableSize();
        }
      }
      if (minimised) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // nothing to draw into
        return;
      }
      auto [dw, dh] = draw(dt);
      double since = std::chrono::duration<double>(Clock::now() - start).count();
      if (options.screenshotAfter && !shotTaken && since >= *options.screenshotAfter) {
        shotTaken = true;
        std::string err;
        if (!writeShot(options.screenshotFile, dw, dh, err)) {
          Log::Error("Screenshot failed: " + err);
          exitCode = 1;
        }
        app.RequestQuit();
      }
      SDL_GL_SwapWindow(w.window);
    });

    if (scripted) {
      RegisterAllScriptCommands();
      Input::Reset();
      Input::SetBindings(config.bindings);
      Input::BeginFrame();
      app.Frame(1.0 / 60.0);
      exitCode = ScriptRunner::Run(app, scriptClock, scriptText, options.run, options.script);
    } else {
      auto last = Clock::now();
      while (!app.quitRequested()) {
        Input::BeginFrame();
        input.BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          if (e.type == SDL_QUIT) app.RequestQuit();
          if (e.type == SDL_WINDOWEVENT)
            handleWindowEvent(e);
          else
            input.Handle(e);
        }
        input.EndFrame();
        audio.SetPaused(!focused);
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        app.Frame(dt);
      }
    }
    app.SetAfterFrame(nullptr);
    Config::SetApplyHandler(nullptr);
    Config::SetFile("");
    Screenshots::SetTaker(nullptr);
    AppServices::SetBackend(nullptr);
    AppServices::SetQuitHandler(nullptr);
    UiEvents::Reset();
    // A first run leaves a settings file for the player to edit.
    if (!configExisted) {
      std::string err;
      if (!config.Save(configPath, &err)) Log::Warning("Settings not saved: " + err);
    }
    Log::Info("Longshot closing");
    Log::SetFile("");
    return exitCode;
  }
}

}  // namespace ls

// What the game binary calls after loading this module.
extern "C" int longshot_frontend_run(const ls::CommandLine* options) { return ls::RunWindowed(*options); }
