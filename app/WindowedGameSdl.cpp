// The windowed game: an SDL2 window with a GL 3.3 core context, the frame loop, drawing, sound,
// input, screenshots, the config file and the log file.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/WindowedGame.h"
#include "platform/audio/AudioSdl.h"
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
  int width = options.width > 0 ? options.width : config.width;
  int height = options.height > 0 ? options.height : config.height;
  bool fullscreen = options.fullscreen ? true : options.windowed ? false : config.fullscreen;

  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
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

  {
    RendererGl renderer;
    UiRendererGl ui;
    std::string error;
    if (!renderer.Init(&error) || !ui.Init(kFontDir, &error)) {
      Log::Error("Cannot draw: " + error);
      std::fprintf(stderr, "longshot: %s\n", error.c_str());
      return 1;
    }
    AppServicesSdl services;
    AppServices::SetBackend(&services);

    GameApp app(options);
    AppServices::SetQuitHandler([&app] { app.RequestQuit(); });
    InputSdl input(w.window, config);
    AudioSdl audio;
    audio.SetMasterVolumes(config.musicVolume, config.soundVolume);
    if (std::getenv("LONGSHOT_NO_SOUND") == nullptr) audio.Open();

    std::string pendingShot;
    bool quitAfterShot = false;
    Screenshots::SetTaker([&](const std::string& path, std::string& err) {
      pendingShot = path;
      err.clear();
      return true;
    });

    using Clock = std::chrono::steady_clock;
    auto start = Clock::now(), last = start;
    bool minimised = false, focused = true;
    int exitCode = 0;
    while (!app.quitRequested()) {
      Input::BeginFrame();
      input.BeginFrame();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) app.RequestQuit();
        if (e.type == SDL_WINDOWEVENT) {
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
          continue;
        }
        input.Handle(e);
      }
      input.EndFrame();
      audio.SetPaused(!focused);

      auto now = Clock::now();
      double dt = std::chrono::duration<double>(now - last).count();
      last = now;
      app.Frame(dt);
      audio.Update();

      if (minimised) {
        // Nothing to draw into; spare the CPU.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        continue;
      }
      auto [dw, dh] = drawableSize();
      renderer.Render(dw, dh);
      ui.Render(dw, dh, dt, renderer);

      double since = std::chrono::duration<double>(now - start).count();
      if (options.screenshotAfter && pendingShot.empty() && !quitAfterShot &&
          since >= *options.screenshotAfter) {
        pendingShot = options.screenshotFile;
        quitAfterShot = true;
      }
      if (!pendingShot.empty()) {
        std::vector<uint8_t> pixels;
        std::string err;
        if (renderer.ReadPixels(dw, dh, pixels) && PngWriterGl::Write(pendingShot, dw, dh, pixels, err)) {
          Log::Info("Screenshot written to " + pendingShot);
        } else {
          Log::Error("Screenshot failed: " +
                     (err.empty() ? std::string("the frame could not be read") : err));
          exitCode = 1;
        }
        pendingShot.clear();
        if (quitAfterShot) app.RequestQuit();
      }
      SDL_GL_SwapWindow(w.window);
    }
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
