// Frames per second of the drawing paths: 500 lit meshes, a weapon camera and an interface of 30
// widgets in three type sizes, at 1280x720. Run under Xvfb to measure Mesa's llvmpipe (see
// docs/performance.md for the commands and the figures).
#include <GL/gl.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/render/Mesh.h"
#include "platform/render/PngWriterGl.h"
#include "platform/render/RendererGl.h"
#include "platform/render/Turntable.h"
#include "platform/render/WeaponShowcase.h"
#include "platform/ui/UiRendererGl.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/Widgets.h"

using namespace ls;

namespace {

// Builds one fixed scene, then runs engine frame, 3D drawing, interface drawing and buffer swap in
// a loop and prints how long each took. BuildScene puts its objects into the running engine, so
// main makes the Engine first, and both renderers need the GL context to be current before their
// Init. The first 60 frames run but are not measured. The engine and the renderers live in an
// inner block, so they are destroyed while the GL context still exists.
void BuildScene() {
  RenderSettings::Reset();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({0, 12, -40});
  cam->transform()->LookAt({0, 2, 40});
  // Clears the weapon layer's bit in the mask, so the world camera leaves out what the weapon
  // camera draws on that layer.
  cam->AddComponent<Camera>()->cullingMask &= ~(1u << WeaponShowcase::kLayer);
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>();

  GameObject* ground = GameObject::Create("Ground");
  auto* gr = ground->AddComponent<MeshRenderer>();
  // The height is 0.6 times a sine and a cosine, so the ground stays within 0.6 above and below
  // zero.
  gr->mesh = meshes::Terrain(
      300, 300, 40, 40, [](float x, float z) { return 0.6f * std::sin(x * 0.05f) * std::cos(z * 0.07f); });
  gr->material.texture = "grass";
  gr->material.textureScale = {6, 6};

  // 500 lit meshes in a grid of city blocks: buildings, posts and crates, some textured.
  auto box = meshes::Box(), cyl = meshes::Cylinder(0.5f, 1, 12), sphere = meshes::Sphere(0.5f, 12, 8);
  const char* textures[] = {"", "brick", "concrete", "metal"};
  int n = 0;
  for (int i = 0; i < 25; ++i)
    for (int j = 0; j < 20; ++j, ++n) {
      GameObject* go = GameObject::Create("Prop" + std::to_string(n));
      // Heights run from 1.5 to 9.5 in whole steps: i = 1, j = 1 gives 20 % 9 = 2, so 3.5. The
      // result depends on the indexes alone, so the scene is the same on each run.
      float h = 1.5f + ((i * 7 + j * 13) % 9);
      // The grid spans x from -60 to 60 and z from -10 to 104. The centre is raised by half the
      // height.
      go->transform()->SetPosition({-60 + i * 5.0f, h * 0.5f, -10 + j * 6.0f});
      go->transform()->localScale = {2.2f, h, 2.2f};
      auto* r = go->AddComponent<MeshRenderer>();
      // The test for 5 comes first, so n = 35 is a cylinder although 7 divides it too. That makes
      // 100 cylinders, 57 spheres and 343 boxes, which share three meshes.
      r->mesh = n % 5 == 0 ? cyl : n % 7 == 0 ? sphere : box;
      r->material.color = {0.5f + 0.1f * (i % 4), 0.5f + 0.08f * (j % 5), 0.55f, 1};
      r->material.texture = textures[n % 4];
      // Indexes 0, 3 and so on up to 498 get one, 167 props in all.
      if (n % 3 == 0) go->AddComponent<Turntable>();
    }
  // The weapon camera over the world camera, as in play.
  WeaponShowcase::Create({0.55f, 0.0f, 0.45f, 0.5f});

  // 30 widgets: a top bar, a panel of buttons, labels in three sizes, a slider and a field.
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>()->SetStretch();
  canvas->AddComponent<Canvas>();
  Transform* c = canvas->transform();
  GameObject* bar = GameObject::Create("TopBar", c);
  bar->AddComponent<RectTransform>()->SetAnchor({0.5f, 0}, {0, 40}, {1280, 80});
  bar->AddComponent<Image>()->color = UiStyle::kPanel;
  // A running count kept by hand; a widget added below has to be added to it too, or the 30 in the
  // printed figures is no longer true.
  int widgets = 2;  // the canvas and the bar
  for (int k = 0; k < 3; ++k, ++widgets)
    UiStyle::Label(bar->transform(), "Balance" + std::to_string(k), std::to_string(1000 * (k + 1)), {0, 0.5f},
                   {160 + k * 200.0f, 0}, {180, 60}, UiStyle::kBodySize);
  // A button counts as two widgets, itself and its caption, so these eight add 16.
  for (int k = 0; k < 8; ++k, widgets += 2)
    UiStyle::MakeButton("Button" + std::to_string(k), c, "Option " + std::to_string(k), {0, 0},
                        {180, 140 + k * 64.0f}, {300, 56});
  for (int k = 0; k < 6; ++k, ++widgets)
    UiStyle::Label(c, "Small" + std::to_string(k), "Small print that a player reads now and then", {1, 1},
                   {-300, -300 + k * 30.0f}, {560, 28}, UiStyle::kSmallSize, UiStyle::kMuted);
  UiStyle::Title(c, "BENCHMARK", {0.5f, 0.22f}, {0, 0})->fontSize = UiStyle::kHeadingSize;
  ++widgets;
  GameObject* sl = GameObject::Create("Slider", c);
  sl->AddComponent<RectTransform>()->SetAnchor({0.5f, 1}, {0, -40}, {400, 16});
  sl->AddComponent<Image>()->color = UiStyle::kButton;
  sl->AddComponent<Slider>()->SetValue(0.6f);
  ++widgets;
  // Fills up to 30. The parts above add up to 2 + 3 + 16 + 6 + 1 + 1 = 29, so one badge is made,
  // at x = -40 - 50 * (29 % 6) = -290.
  while (widgets < 30) {
    GameObject* dot = GameObject::Create("Badge" + std::to_string(widgets), c);
    dot->AddComponent<RectTransform>()->SetAnchor({1, 0}, {-40.0f - 50 * (widgets % 6), 120}, {40, 40});
    auto* img = dot->AddComponent<Image>();
    img->sprite = "circle";
    img->color = UiStyle::kAccent;
    ++widgets;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number reads as 0 and is raised to 60, as is any smaller count. The split
  // option is looked for only in second place, so a frame count has to come before it.
  int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 600;
  // --split waits for the GL after each part to show where the time goes (a little slower overall).
  bool split = argc > 2 && std::string(argv[2]) == "--split";
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 1;
  }
  // These attributes act on windows and contexts made afterwards, so they have to be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* win = SDL_CreateWindow("Longshot benchmark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     1280, 720, SDL_WINDOW_OPENGL);
  // A failed window leaves the context null as well, so one test below covers both failures.
  SDL_GLContext gl = win ? SDL_GL_CreateContext(win) : nullptr;
  if (!gl) {
    std::fprintf(stderr, "no OpenGL 3.3 core context: %s\n", SDL_GetError());
    return 1;
  }
  // Turns off the wait for the display's refresh; with it on, the frame rate would be capped by
  // the screen and not show the cost of drawing.
  SDL_GL_SetSwapInterval(0);
  Display::SetSize({1280, 720});
  int status = 0;
  {
    Log::SetEcho(false);
    Engine engine;
    BuildScene();
    RendererGl renderer;
    UiRendererGl ui;
    std::string err;
    // The interface is not initialised when the renderer fails, so err still holds the first
    // failure's text.
    if (!renderer.Init(&err) || !ui.Init("/usr/share/fonts/truetype/dejavu", &err)) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 1;
    }
    auto cpuSeconds = [] {
      // RUSAGE_SELF adds up user and system time over the threads of the process, so the software
      // rasteriser's worker threads are counted too.
      rusage u{};
      getrusage(RUSAGE_SELF, &u);
      return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    };
    double cpuStart = 0;
    std::vector<double> times;
    double parts[4] = {0, 0, 0, 0};  // engine frame, 3D, interface, present
    using Clock = std::chrono::steady_clock;
    // With 600 frames asked for, f runs to 659 and the frames from 60 on are measured.
    for (int f = 0; f < frames + 60; ++f) {
      auto t0 = Clock::now();
      SDL_Event e;
      // Empties the event queue so that the window system still sees a responsive window; the
      // events themselves are not used.
      while (SDL_PollEvent(&e)) {
      }
      // A fixed step, so the scene goes through the same states however fast the machine draws.
      engine.Frame(1.0 / 60);
      auto t1 = Clock::now();
      renderer.Render(1280, 720);
      if (split) glFinish();  // so the 3D's share is not counted in what draws after it
      // Without the split option GL may still be working through queued commands here, so the
      // parts mostly show the time to submit them, and a later call, such as the swap, can take
      // the wait.
      auto t2 = Clock::now();
      ui.Render(1280, 720, 1.0 / 60, renderer);
      if (split) glFinish();
      auto t3 = Clock::now();
      SDL_GL_SwapWindow(win);
      if (f >= 60) {
        parts[0] += std::chrono::duration<double>(t1 - t0).count();
        parts[1] += std::chrono::duration<double>(t2 - t1).count();
        parts[2] += std::chrono::duration<double>(t3 - t2).count();
        parts[3] += std::chrono::duration<double>(Clock::now() - t3).count();
      }
      if (f >= 60)
        times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());  // after warm-up
      if (f == 59) cpuStart = cpuSeconds();  // the CPU time of the measured frames only
    }
    // A swap leaves the back buffer's contents undefined, so the picture is drawn again before its
    // pixels are read. The interface gets an elapsed time of 0.
    if (const char* shot = std::getenv("LONGSHOT_BENCH_SHOT")) {
      std::vector<uint8_t> px;
      std::string e;
      renderer.Render(1280, 720);
      ui.Render(1280, 720, 0, renderer);
      if (renderer.ReadPixels(1280, 720, px)) PngWriterGl::Write(shot, 1280, 720, px, e);
    }
    double cpu = cpuSeconds() - cpuStart;
    double total = 0;
    for (double t : times) total += t;
    // Sorted so that positions give the median and the percentile: with 600 times these are
    // entries 300 and 570. The list is never empty, as at least 60 frames are measured.
    std::sort(times.begin(), times.end());
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf(
        "LP_NUM_THREADS=%s meshes=500 widgets=30 draw calls=%d (meshes drawn %d, %d of them coarser) "
        "culled=%d "
        "frames=%d\n",
        threads ? threads : "(all)", renderer.lastFrame().drawCalls, renderer.lastFrame().instances,
        renderer.lastFrame().coarser, renderer.lastFrame().culled, frames);
    std::printf("mean %.2f ms (%.1f fps), median %.2f ms, 95th percentile %.2f ms\n",
                1000 * total / times.size(), times.size() / total, 1000 * times[times.size() / 2],
                1000 * times[times.size() * 95 / 100]);
    std::printf("per frame: engine %.2f ms, 3D %.2f ms, interface %.2f ms, present %.2f ms\n",
                1000 * parts[0] / times.size(), 1000 * parts[1] / times.size(),
                1000 * parts[2] / times.size(), 1000 * parts[3] / times.size());
    // CPU time over all threads: what the frame costs whatever else the machine is doing.
    std::printf("CPU time per frame, all threads: %.2f ms\n", 1000 * cpu / times.size());
    // The verdict uses the mean rate, not the median: 600 frames in 6 seconds are 100 fps.
    std::printf("%s 60 fps\n", times.size() / total >= 60 ? "at or above" : "below");
  }
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return status;
}
