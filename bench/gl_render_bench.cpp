// Frame time of the OpenGL renderer at 1280 x 720 for a busy fight: a 60 m stage with walls,
// characters (animated skinned figures running and aiming, every fifth flashing), 100 small
// projectiles with trails, 12 particle effects, point lights and a HUD. Goals on Mesa's llvmpipe
// with no GPU: at most 16 ms of wall time per frame (median), no more CPU time per frame than the
// old capsules took, and at most 0.2 ms of posing (skinning matrices) for 40 figures.
// Run it under a display, for example:
//   xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" build/bench/bench/gl_render_bench
// Without a display it renders off screen. --enemies N sets the number of characters (40),
// --capsules draws them as the plain capsules of before, for comparison; --screenshot FILE writes
// the last frame there, to look at; a --benchmark_min_time flag (the scripts' smoke run) shortens
// the run. CPU time counts every thread of the process, the driver's included.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"

#include "engine/app/engine_types.h"
#include "engine/app/window.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

namespace {

constexpr int kProjectiles = 100;
constexpr int kEffects = 12;
// The first 30 passes run in full but are not recorded, so start-up work does not weigh on the
// figures.
constexpr int kWarmUp = 30;

// Owns the bench's materials. Make hands out raw pointers that stay valid while the vector grows,
// since each Material sits in its own heap block, but they die with this struct.
struct Materials {
    std::vector<std::unique_ptr<Material>> owned;
    Material* Make(const std::string& name, Color color) {
        auto m = std::make_unique<Material>("Highlight");
        m->SetName(name);
        m->SetMainColor(color);
        owned.push_back(std::move(m));
        return owned.back().get();
    }
};

// Objects made with the same `m` share one material; the caller keeps it alive.
SceneObject* Mesh(Scene* scene, const std::string& name, const std::string& mesh, Material* m,
                  Vec3 position, Vec3 scale = Vec3(1)) {
    SceneObject* o = SceneObject::Create(name, scene);
    o->SetLocalPosition(position);
    o->SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->SetSharedMaterial(m);
    return o;
}

// Borrowed pointers to what Build made in the scene, kept so that Animate need not search for
// them; nothing here deletes them.
struct Stage {
    std::vector<SceneObject*> characters, projectiles;
    std::vector<Renderer*> flashing;
};

// Runs by speed with the upper body aiming, as a figure of the game does.
void RunAndAim(Animator& animator) {
    // The default of 0.9 lies between the motions' values of 0.45 (Walk) and 1.0 (Run), nearer to
    // Run. Nothing changes it later in the bench.
    AnimatorParameter speed;
    speed.Name = "Speed";
    speed.DefaultFloat = 0.9f;
    AnimatorLayer base;
    AnimatorState run;
    run.Name = "Run";
    run.Length = 0.8f;
    run.BlendParameter = "Speed";
    run.Motions = {{"Walk", 0.45f}, {"Run", 1.0f}};
    base.States = {run};
    AnimatorLayer upper;
    upper.Mask = {"Spine"};
    AnimatorState aim;
    aim.Name = "Aim";
    aim.Clip = "Aim";
    upper.States = {aim};
    // A visitor that writes instead of reads: Visit passes each field with its name, and the
    // overload for that type overwrites the field whose name matches. The optional third argument
    // accepts calls with or without flags. If Animator visits a field of another type, this needs
    // an overload for it too, or the call will not compile.
    struct Setter {
        std::vector<AnimatorParameter> p;
        std::vector<AnimatorLayer> l;
        void operator()(const char* name, std::vector<AnimatorParameter>& f, unsigned = 0) {
            if (std::string(name) == "_parameters") f = p;
        }
        void operator()(const char* name, std::vector<AnimatorLayer>& f, unsigned = 0) {
            if (std::string(name) == "_layers") f = l;
        }
    } setter{{speed}, {base, upper}};
    animator.Visit(setter);
}

// Fills the scene once and returns the parts that move. Characters and projectiles are all left at
// the origin here; Animate must run before the first step to spread them out.
Stage Build(Scene* scene, Materials& materials, int characters, bool capsules) {
    Stage stage;
    SceneObject* camera = SceneObject::Create("Camera", scene);
    camera->SetLocalPosition({0, 14, -22});
    camera->SetLocalRotation(Euler(32, 0, 0));
    auto* cam = camera->AddComponent<Camera>();
    cam->SetMainCamera(true);
    cam->SetBackgroundColor({0.45f, 0.65f, 0.92f, 1});
    SceneObject* sun = SceneObject::Create("Sun", scene);
    sun->SetLocalRotation(Euler(50, 30, 0));
    sun->AddComponent<Light>()->SetType(LightType::Directional);
    SceneObject::Create("Settings", scene)
        ->AddComponent<RenderSettings>()
        ->SetFog({0.45f, 0.65f, 0.92f, 1}, 30, 90);

    Mesh(scene, "Ground", "Plane", materials.Make("Ground", {0.32f, 0.55f, 0.26f, 1}), {0, 0, 0},
         {6, 1, 6});
    Material* wall = materials.Make("Wall", {0.55f, 0.52f, 0.5f, 1});
    // Sixteen boxes on a ring of radius 24, 22.5 degrees apart: i = 4 lands at x = 0, z = 24. The
    // centre height of 1.5 is half the vertical scale of 3.
    for (int i = 0; i < 16; ++i) {
        float a = 6.2831853f * i / 16;
        Mesh(scene, "Wall", "Box", wall, {std::cos(a) * 24, 1.5f, std::sin(a) * 24}, {4, 3, 1});
    }
    // Lamps stand in a row at x = -12, -4, 4 and 12.
    for (int i = 0; i < 4; ++i) {
        SceneObject* lamp = SceneObject::Create("Lamp", scene);
        lamp->SetLocalPosition({-12.0f + 8.0f * i, 2, 4});
        auto* light = lamp->AddComponent<Light>();
        light->SetColor({1, 0.6f, 0.3f, 1});
        light->SetRange(8);
    }
    Material* team[2] = {materials.Make("Enemy", {0.85f, 0.2f, 0.18f, 1}),
                         materials.Make("Ally", {0.25f, 0.35f, 0.9f, 1})};
    const char* figures[] = {"SK_Grunt", "SK_Gunner", "SK_Caster", "SK_Hero"};
    Material* white = materials.Make("Figure", {1, 1, 1, 1});
    Material* glow = materials.Make("Glow", {1, 1, 1, 1});
    for (int i = 0; i < characters; ++i) {
        Renderer* r = nullptr;
        SceneObject* c = nullptr;
        // Both branches leave the object in `c` and its renderer in `r`, so the flashing set-up
        // below works for either kind. Team colours are used for capsules only; figures take the
        // white and glow pair.
        if (capsules) {
            c = Mesh(scene, "Character", "Capsule", team[i % 2], {}, {0.8f, 0.9f, 0.8f});
            r = c->GetComponent<MeshRenderer>();
        } else {
            c = SceneObject::Create("Character", scene);
            auto* skinned = c->AddComponent<SkinnedMeshRenderer>();
            skinned->SetMesh(figures[i % 4]);
            skinned->SetSharedMaterials({Ref<Material>(white), Ref<Material>(glow)});
            RunAndAim(*c->AddComponent<Animator>());
            r = skinned;
        }
        stage.characters.push_back(c);
        // Indices 0, 5, 10 and so on flash, 8 of the default 40. The highlight colour is set once
        // here; its strength stays with Animate, which changes it every frame through the same
        // material instance.
        if (i % 5 == 0) {
            r->MaterialInstance()->SetColor("_HighlightColor", {1, 1, 1, 1});
            stage.flashing.push_back(r);
        }
    }
    Material* bolt = materials.Make("Bolt", {1, 0.85f, 0.3f, 1});
    for (int i = 0; i < kProjectiles; ++i) {
        SceneObject* p = Mesh(scene, "Projectile", "Sphere", bolt, {}, Vec3(0.25f));
        // Even indices get a trail, 50 of the 100, so code that walks the projectiles must expect
        // a missing TrailRenderer.
        if (i % 2 == 0) {
            auto* trail = p->AddComponent<TrailRenderer>();
            trail->SetTrailTime(0.3f);
            trail->SetWidthMultiplier(0.12f);
            trail->SetStartColor({1, 0.9f, 0.4f, 0.8f});
            trail->SetEndColor({1, 0.5f, 0.1f, 0});
        }
        stage.projectiles.push_back(p);
    }
    for (int i = 0; i < kEffects; ++i) {
        SceneObject* fx = SceneObject::Create("Effect", scene);
        // Effects run from x = -15 to 14.7 and cycle through three rows at z = -5, -3.5 and -2.
        fx->SetLocalPosition({-15.0f + 2.7f * i, 0.5f, -5.0f + 1.5f * (i % 3)});
        auto* system = fx->AddComponent<ParticleSystem>();
        system->SetStartLifetime(1.0f);
        system->SetStartColor({1, 0.5f + 0.04f * i, 0.2f, 0.9f});
    }

    SceneObject* hud = SceneObject::Create("HUD", scene);
    hud->AddComponent<UIRect>();
    hud->AddComponent<Canvas>()->SetReferenceResolution({1280, 720});
    // Anchor and pivot are both the top left corner, so offsets go down as negatives: -24, -60,
    // -96. A step of 36 with bars 26 high leaves gaps of 10. The fills are 0.3, 0.6 and 0.9.
    for (int i = 0; i < 3; ++i) {
        SceneObject* bar = SceneObject::Create("Bar", scene);
        bar->SetParent(hud);
        auto* rect = bar->AddComponent<UIRect>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({24, -24.0f - 36.0f * i});
        rect->SetSizeDelta({300, 26});
        auto* image = bar->AddComponent<Image>();
        image->SetType(ImageType::Filled);
        image->SetFillAmount(0.3f + 0.3f * i);
        image->SetColor({0.9f, 0.2f + 0.3f * i, 0.2f, 1});
    }
    SceneObject* label = SceneObject::Create("Wave", scene);
    label->SetParent(hud);
    auto* rect = label->AddComponent<UIRect>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({600, 48});
    auto* text = label->AddComponent<Text>();
    text->SetText("Wave 2 of 3   Enemies 40   Gold 1250");
    text->SetFontSize(30);
    text->SetAlignment(TextAlignment::UpperCenter);
    return stage;
}

// Characters circle the arena, projectiles fly across it, every fifth character flashes.
void Animate(Stage& stage, int frame) {
    // Time comes from the frame number, not a clock, so a slow machine shows the same poses as a
    // fast one. The 60 matches the step length that main passes to the world.
    float t = static_cast<float>(frame) / 60.0f;
    for (size_t i = 0; i < stage.characters.size(); ++i) {
        // Even spacing round the circle, plus a turn of 0.3 radians a second shared by everyone,
        // so the gaps in angle never change.
        float a = 6.2831853f * static_cast<float>(i) / stage.characters.size() + t * 0.3f;
        // Four rings, by i % 4: radius 6, 9.33, 12.67 and 16, all inside the walls at 24.
        float r = 6.0f + 10.0f * static_cast<float>(i % 4) / 3.0f;
        SceneObject* c = stage.characters[i];
        // An object with a MeshRenderer is taken for a capsule and raised by 0.9; a figure is
        // placed at ground height.
        const Vec3 at{std::cos(a) * r, c->GetComponent<MeshRenderer>() ? 0.9f : 0.0f,
                      std::sin(a) * r};
        // Facing along the circle they run.
        c->SetLocalPosition(at);
        // The direction is the derivative of (cos a, sin a), which points forward because `a`
        // grows with time.
        c->SetLocalRotation(LookRotation(Vec3(-std::sin(a), 0, std::cos(a))));
    }
    for (size_t i = 0; i < stage.projectiles.size(); ++i) {
        // Runs from 0 up to 1 and wraps, one crossing every 2 seconds. The offset of 0.137 per
        // index staggers the shots so that they do not all wrap in the same frame.
        float phase = std::fmod(t * 0.5f + static_cast<float>(i) * 0.137f, 1.0f);
        float a = static_cast<float>(i) * 2.39996f;
        Vec3 from{std::cos(a) * 18, 1.2f, std::sin(a) * 18};
        // The factor 1 - 2 * phase goes from 1 to -1, so a shot starts at `from`, passes the
        // origin at phase 0.5 and ends opposite. Ordinary moves, about 0.3 a frame, go against
        // `from` and give a negative dot product; only a jump back towards the start gives a
        // positive one.
        SceneObject* p = stage.projectiles[i];
        // Back at the start, as a pooled projectile fired anew: no streak across the arena.
        if (Vec3 to = from * (1.0f - 2.0f * phase); glm::dot(to - p->LocalPosition(), from) > 0) {
            if (auto* trail = p->GetComponent<TrailRenderer>()) trail->Clear();
        }
        // Must come after the test above, which needs the position of the previous frame.
        p->SetLocalPosition(from * (1.0f - 2.0f * phase));
    }
    // The strength swings between 0 and 1 nearly twice a second, in step for all of them.
    for (Renderer* r : stage.flashing)
        r->MaterialInstance()->SetFloat("_Highlight", 0.5f + 0.5f * std::sin(t * 12.0f));
}

struct Figures {
    double mean, median, p95;
};

// The clock adds up the time of all threads in the process, so the difference between two readings
// can exceed the wall time between them.
double CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Takes a copy because it sorts. The samples must not be empty. With 300 of them the median is
// index 150 and p95 index 285; with 20 they are 10 and 19, so p95 is then simply the largest.
Figures Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double s : samples) sum += s;
    return {sum / samples.size(), samples[samples.size() / 2], samples[samples.size() * 95 / 100]};
}

}  // namespace

int main(int argc, char** argv) {
    std::string shot;
    int frames = 300;
    int characters = 40;
    bool capsules = false;
    // Unknown arguments are ignored, as is a flag whose value is missing. For --enemies, text that
    // is not a number counts as 0 and negatives are raised to 0, which gives a stage without
    // characters.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) shot = argv[++i];
        if (arg == "--enemies" && i + 1 < argc) characters = std::max(0, std::atoi(argv[++i]));
        if (arg == "--capsules") capsules = true;
        // Matches by prefix, so a value joined to the flag is accepted but not read; the run is 20
        // recorded frames whatever it says.
        if (arg.rfind("--benchmark_min_time", 0) == 0) frames = 20;
    }
    auto window = Window::Open("render bench", 1280, 720);
    if (!window) {
        std::fprintf(stderr, "gl_render_bench needs a display (run it under xvfb-run)\n");
        return 1;
    }
    RegisterEngineTypes();
    // The models the build made, beside the program.
    MeshLibrary::Current().SetDirectories(MeshLibrary::DefaultFolders({}));
    // Declared outside the block that holds the world, so the materials outlive the renderers that
    // point to them.
    Materials materials;
    std::vector<double> render, frame, cpu, pose;
    {
        World world;
        if (!window->Attach(world)) return 1;
        auto* gl = dynamic_cast<GlRenderBackend*>(&world.GetSystem<RenderSystem>()->Backend());
        // OpenGL may return before the drawing is done. Finishing each frame keeps its cost inside
        // its own sample instead of spilling into a later one.
        gl->SetFinishEachFrame(true);
        Stage stage = Build(world.CreateScene("S_Bench"), materials, characters, capsules);
        using Clock = std::chrono::steady_clock;
        for (int i = 0; i < kWarmUp + frames; ++i) {
            // Both clocks start before events are pumped and stop after Present, so a sample
            // covers the whole pass, Animate included.
            auto start = Clock::now();
            const double cpuStart = CpuMilliseconds();
            window->PumpEvents(world);
            Animate(stage, i);
            // A fixed step, whatever the real frame took, keeps the simulated work the same from
            // run to run.
            world.Step(1.0 / 60.0);
            // Falls inside the timed span, so with --screenshot the last sample also holds the
            // cost of the capture.
            if (!shot.empty() && i == kWarmUp + frames - 1) window->Screenshot(world, shot);
            window->Present(world);
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const double cpuMs = CpuMilliseconds() - cpuStart;
            if (i >= kWarmUp) {
                // The backend's own timings, read after Present so that they belong to the frame
                // just shown.
                render.push_back(gl->RenderMilliseconds());
                frame.push_back(ms);
                cpu.push_back(cpuMs);
                pose.push_back(gl->PoseMilliseconds());
            }
        }
    }
    Figures r = Summarise(render), f = Summarise(frame), c = Summarise(cpu), p = Summarise(pose);
    std::printf("gl_render_bench 1280x720: %d %s, %d projectiles, %d effects, %d frames\n",
                characters, capsules ? "capsules" : "animated figures", kProjectiles, kEffects,
                frames);
    std::printf("  render (drawn and finished): mean %.2f ms, median %.2f ms, p95 %.2f ms\n",
                r.mean, r.median, r.p95);
    std::printf("  whole frame (step, draw, present): mean %.2f ms, median %.2f ms, p95 %.2f ms\n",
                f.mean, f.median, f.p95);
    std::printf("  CPU time per frame, every thread: mean %.2f ms, median %.2f ms, p95 %.2f ms\n",
                c.mean, c.median, c.p95);
    std::printf("  posing (skinning matrices): median %.3f ms\n", p.median);
    // Only the median of the whole frame is judged, and the verdict is just printed: a missed goal
    // still exits with 0.
    std::printf("  goal: at most 16 ms of wall time per frame (median): %s\n",
                f.median <= 16.0 ? "met" : "missed");
    return 0;
}
