/*
 * Times the fixed step of a small chase built from engine parts alone. Run builds the level, bakes
 * the navigation mesh, adds the player and the enemies, and then steps the world. Within a step a
 * Director component moves the player and the projectiles, replans some paths, steers the enemies
 * and lets some of them fire. It writes its counts straight into the result that Run returns, to
 * which Run adds the timings and the final distances.
 */
#include "bench/busy_stage/stage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_scene_geometry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace busy_stage {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFloorLayer = 8;
constexpr int kWallLayer = 9;  // walls and obstacles
constexpr int kEnemyLayer = 10;
constexpr int kPlayerLayer = 11;

// The director scales motion by this constant and does not ask the world, so it has to equal the
// world's fixed step.
constexpr float kDt = 0.02f;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
// Half the capsule's height, which puts its lower end on the floor at y = 0.
constexpr float kCentreY = 0.9f;
constexpr float kSpeed = 3.0f;
constexpr float kStopDistance = 2.0f;
constexpr float kWaypointReach = 0.3f;
constexpr float kSeparationRange = 1.0f;
// Sets how close enemies get: at 0.5 m a neighbour pushes with 6 * (1 - 0.5) = 3 m/s, as much as
// the full walking speed.
constexpr float kSeparationWeight = 6.0f;
constexpr int kReplanPeriod = 25;
constexpr int kFirePeriod = 50;
constexpr float kFireRange = 15.0f;
constexpr float kProjectileRadius = 0.1f;
constexpr float kProjectileSpeed = 20.0f;
// Beyond the shooter's radius plus the projectile's, 0.4 + 0.1, so a shot starts clear of its
// capsule.
constexpr float kMuzzle = 0.6f;
// At 20 m/s and 0.02 s a step a projectile covers 0.4 m a move, so it expires after 40 m.
constexpr int kProjectileMoves = 100;

float Horizontal(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// The same circle as the game bench uses, but at the capsule's centre height, since objects here
// have their origin in the middle.
Vec3 PlayerAt(double t) {
    return {static_cast<float>(4 * std::cos(0.75 * t)), kCentreY,
            static_cast<float>(4 * std::sin(0.75 * t))};
}

NavSettings StageNavSettings() {
    NavSettings s;
    s.cellSize = 0.2f;
    s.cellHeight = 0.2f;
    s.agentRadius = 0.4f;
    s.agentHeight = 1.8f;
    s.stepHeight = 0.4f;
    s.maxSlope = 45;
    // Region sizes are given in cells along a side.
    s.minRegionArea = 8 * 8 * s.cellSize * s.cellSize;
    s.mergeRegionArea = 20 * 20 * s.cellSize * s.cellSize;
    s.maxEdgeLength = 12;
    s.maxSimplificationError = 1.3f;
    // Sample distance and error in cells.
    s.detailSampleDistance = 6 * s.cellSize;
    s.detailSampleMaxError = 1 * s.cellHeight;
    return s;
}

// One enemy: its capsule and the path it follows.
class Enemy : public Component {
public:
    CapsuleCollider* capsule = nullptr;
    Rigidbody* body = nullptr;  // dynamic movement only
    std::vector<Vec3> path;
    size_t waypoint = 0;
};

// Plain data and no scene object: it exists only in the director's list and meets the world
// through sphere casts.
struct Projectile {
    Vec3 position;
    Vec3 velocity;
    int moves = 0;
};

// Runs steps 1 to 5 of every fixed step; the world's own systems (physics) do the rest.
class Director : public Component {
public:
    // Run fills in these pointers before the director's first step. The mesh and the result belong
    // to Run, and the director only borrows them.
    Movement movement = Movement::Kinematic;
    const NavMesh* mesh = nullptr;
    SceneObject* player = nullptr;
    CapsuleCollider* playerCapsule = nullptr;
    std::vector<Enemy*> enemies;
    RunResult* result = nullptr;
    int step = 0;
    int playerHealth = 1000000;

    void FixedUpdate() override {
        // The order matters: the player moves first, so that the projectiles, paths and shots of
        // this step all deal with its new position. Shots come last and so make their first move
        // in the next step.
        const int k = step++;
        MovePlayer(k);
        MoveProjectiles();
        Replan(k);
        SteerAndMove();
        Fire(k);
    }

private:
    void MovePlayer(int k) {
        // Uses k + 1 because the player was already placed at time 0 before the first step.
        player->SetPosition(PlayerAt((k + 1) * static_cast<double>(kDt)));
        // Physics has to learn of the new position at once, since the sphere casts that follow
        // must find the player there.
        Physics::Current().SyncTransform(*playerCapsule);
    }

    void MoveProjectiles() {
        // The enemy layer is left out, so projectiles pass through enemies.
        const LayerMask solid =
            LayerBit(kFloorLayer) | LayerBit(kWallLayer) | LayerBit(kPlayerLayer);
        // Survivors are moved down over the removed ones in the same pass. kept never exceeds i,
        // so no unread projectile is overwritten, and their order stays.
        size_t kept = 0;
        RaycastHit hit;
        for (size_t i = 0; i < _projectiles.size(); ++i) {
            Projectile& p = _projectiles[i];
            const Vec3 motion = p.velocity * kDt;
            // Sweeps the whole 0.4 m of the step, so a thin obstacle or the player cannot be
            // jumped over between two positions.
            if (Physics::SphereCast(p.position, kProjectileRadius, motion, hit, glm::length(motion),
                                    solid, QueryTriggers::Ignore)) {
                if (&hit.Object() == player) {
                    ++result->hits;
                    --playerHealth;
                } else {
                    ++result->staticHits;
                }
                continue;
            }
            p.position += motion;
            if (++p.moves == kProjectileMoves) {
                ++result->expired;
                continue;
            }
            _projectiles[kept++] = p;
        }
        _projectiles.resize(kept);
    }

    void Replan(int k) {
        const Vec3 target = player->Position();
        // Spreads the planning over 25 steps: at k = 28 the remainder is 3, so enemies 3, 28, 53
        // and 78 replan. Each one thus gets a new path every half second.
        for (size_t i = static_cast<size_t>(k % kReplanPeriod); i < enemies.size();
             i += kReplanPeriod) {
            Enemy& e = *enemies[i];
            mesh->CalculatePath(e.Owner().Position(), target, _path);
            e.path = _path.corners;
            // Corner 0 is where the path starts, so walking begins towards corner 1. An empty or
            // one-corner path leaves nothing to walk to.
            e.waypoint = 1;
        }
    }

    void SteerAndMove() {
        const Vec3 target = player->Position();
        _snapshot.resize(enemies.size());
        // Positions are copied first, so that separation does not depend on which enemies have
        // already moved in this loop.
        for (size_t i = 0; i < enemies.size(); ++i) _snapshot[i] = enemies[i]->Owner().Position();
        const LayerMask blocking = LayerBit(kWallLayer) | LayerBit(kEnemyLayer);
        for (size_t i = 0; i < enemies.size(); ++i) {
            Enemy& e = *enemies[i];
            const Vec3 s = _snapshot[i];
            Vec3 desired(0);
            // Within 2 m of the player the chase stops, but the separation below still acts.
            if (Horizontal(s, target) > kStopDistance && !e.path.empty()) {
                // Skips corners already reached. Past the last one the enemy has no goal until its
                // next replan.
                while (e.waypoint < e.path.size() &&
                       Horizontal(e.path[e.waypoint], s) < kWaypointReach)
                    ++e.waypoint;
                if (e.waypoint < e.path.size())
                    desired = kSpeed * SafeNormalize(Flat(e.path[e.waypoint] - s));
            }
            Vec3 separation(0);
            for (size_t j = 0; j < enemies.size(); ++j) {
                if (j == i) continue;
                const Vec3 away = Flat(s - _snapshot[j]);
                const float d = glm::length(away);
                // The push fades in a straight line from 1 at contact to 0 at 1 m. The lower bound
                // avoids dividing by zero, so enemies at the very same point do not push each
                // other.
                if (d < kSeparationRange && d > 1e-6f)
                    separation += away / d * (1 - d / kSeparationRange);
            }
            Vec3 v = desired + kSeparationWeight * separation;
            // Chase and push together may not exceed walking speed: three neighbours at 0.5 m on
            // one side would otherwise add up to 9 m/s. MoveAndSlide then moves a kinematic enemy
            // right here, while a dynamic one only receives a velocity for physics to apply.
            if (glm::length(v) > kSpeed) v = kSpeed * glm::normalize(v);
            if (movement == Movement::Kinematic)
                Physics::MoveAndSlide(*e.capsule, v * kDt, blocking, 4);
            else
                e.body->SetVelocity(v);
        }
    }

    void Fire(int k) {
        const Vec3 p = player->Position();
        // The player's layer is left out, so any hit means that something solid stands in between
        // and the shot is skipped.
        const LayerMask sight = LayerBit(kFloorLayer) | LayerBit(kWallLayer);
        RaycastHit hit;
        // Each enemy gets one chance to fire every 50 steps, or once a second. A chance lost to
        // range or cover is not made up for.
        for (size_t i = static_cast<size_t>(k % kFirePeriod); i < enemies.size();
             i += kFirePeriod) {
            const Vec3 e = enemies[i]->Owner().Position();
            if (Horizontal(e, p) > kFireRange) continue;
            if (Physics::Linecast(e, p, hit, sight, QueryTriggers::Ignore)) continue;
            const Vec3 u = SafeNormalize(p - e);
            _projectiles.push_back({e + kMuzzle * u, kProjectileSpeed * u, 0});
            ++result->fired;
        }
    }

    std::vector<Projectile> _projectiles;
    // Kept between steps, like the path below, so that their memory can be used again.
    std::vector<Vec3> _snapshot;
    NavPath _path;
};

void AddBox(Scene* scene, const char* name, Vec3 centre, Vec3 size, int layer,
            Collider::NavRole role) {
    SceneObject* o = SceneObject::Create(name, scene);
    o->SetPosition(centre);
    o->SetLayer(layer);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetNavRole(role);
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

RunResult Run(const Layout& layout, Movement movement, int steps) {
    RunResult result;
    World world;
    Scene* scene = world.CreateScene("BusyStage");
    world.SetActiveScene(scene);
    PhysicsWorld& physics = Physics::Current();
    // Without gravity, and with collisions against the floor switched off, the enemies keep their
    // height and move only in the plane.
    physics.SetGravity({0, 0, 0});
    // Enemies collide with walls, obstacles and each other; projectiles and the player are
    // queried, never pushed.
    for (int layer : {kFloorLayer, kPlayerLayer})
        physics.SetLayerCollision(kEnemyLayer, layer, false);

    AddBox(scene, "Floor", {0, -0.5f, 0}, {60, 1, 60}, kFloorLayer, Collider::NavRole::Walkable);
    for (float side : {-1.0f, 1.0f}) {
        AddBox(scene, "Wall", {side * 30.5f, 1, 0}, {1, 2, 62}, kWallLayer,
               Collider::NavRole::Obstacle);
        AddBox(scene, "Wall", {0, 1, side * 30.5f}, {62, 2, 1}, kWallLayer,
               Collider::NavRole::Obstacle);
    }
    for (const Obstacle& o : layout.obstacles)
        AddBox(scene, "Obstacle", {static_cast<float>(o.cx), 1, static_cast<float>(o.cz)},
               {static_cast<float>(o.w), 2, static_cast<float>(o.d)}, kWallLayer,
               Collider::NavRole::Obstacle);

    // Gathered once, ahead of the player and enemies, so the mesh knows only the fixed level and
    // the bake times leave out the gathering.
    const NavGeometry geometry = GatherNavGeometry(*scene);
    std::unique_ptr<NavMesh> mesh;
    // Five equal bakes give the caller several timings to take a median from; the last mesh is the
    // one used.
    for (int i = 0; i < 5; ++i) {
        const Clock::time_point start = Clock::now();
        mesh = NavMeshBuilder::Build(geometry, StageNavSettings());
        result.bakeSeconds.push_back(Seconds(Clock::now() - start));
        if (!mesh) throw std::runtime_error("the navigation mesh did not build");
    }
    result.polygons = mesh->PolygonCount();
    result.vertices = mesh->VertexCount();

    SceneObject* player = SceneObject::Create("Player", scene);
    player->SetLayer(kPlayerLayer);
    player->SetPosition(PlayerAt(0));
    auto* playerCapsule = player->AddComponent<CapsuleCollider>();
    playerCapsule->SetRadius(kRadius);
    playerCapsule->SetHeight(kHeight);

    auto* director = SceneObject::Create("Director", scene)->AddComponent<Director>();
    director->movement = movement;
    director->mesh = mesh.get();
    director->player = player;
    director->playerCapsule = playerCapsule;
    director->result = &result;
    for (const Spawn& s : layout.spawns) {
        SceneObject* o = SceneObject::Create("Enemy", scene);
        o->SetLayer(kEnemyLayer);
        o->SetPosition({static_cast<float>(s.x), kCentreY, static_cast<float>(s.z)});
        auto* enemy = o->AddComponent<Enemy>();
        if (movement == Movement::Dynamic) {
            enemy->body = o->AddComponent<Rigidbody>();
            enemy->body->SetUseGravity(false);
            // Keeps the capsules upright when they bump into each other.
            enemy->body->SetRotationLocks(true, true, true);
        }
        enemy->capsule = o->AddComponent<CapsuleCollider>();
        enemy->capsule->SetRadius(kRadius);
        enemy->capsule->SetHeight(kHeight);
        director->enemies.push_back(enemy);
    }
    // Everything is awake and in the simulation before step 0.
    physics.SyncTransforms();
    // The director sits out this untimed step, so its counter is still 0 and no enemy has moved or
    // fired when timing starts.
    director->SetEnabled(false);
    world.FixedStep();
    director->SetEnabled(true);

    result.stepSeconds.reserve(static_cast<size_t>(steps));
    for (int k = 0; k < steps; ++k) {
        const Clock::time_point start = Clock::now();
        world.FixedStep();
        result.stepSeconds.push_back(Seconds(Clock::now() - start));
    }

    const Vec3 target = player->Position();
    // A large start value for the minimum; it stays if there is just one enemy and so no pair to
    // measure.
    result.minSpacing = 1e9;
    for (size_t i = 0; i < director->enemies.size(); ++i) {
        const Vec3 a = director->enemies[i]->Owner().Position();
        result.meanPlayerDistance += Horizontal(a, target);
        for (size_t j = i + 1; j < director->enemies.size(); ++j)
            result.minSpacing = std::min(
                result.minSpacing,
                static_cast<double>(Horizontal(a, director->enemies[j]->Owner().Position())));
    }
    // Needs at least one spawn in the layout, as it divides by their number.
    result.meanPlayerDistance /= static_cast<double>(director->enemies.size());
    return result;
}

}  // namespace busy_stage
