// One frame of a scene of moving dynamic bodies with trigger colliders and a small behaviour each,
// beside a bare Box2D world stepping the same bodies with the same shapes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/RigidBody.hpp"
#include "platform/Stage.hpp"

namespace {

// Half-width of the arena for 1,000 bodies; it grows with the count so the crowding stays the same.
constexpr float arenaFor1000 = 60.0f;

struct Placement {
    float x, y, vx, vy;
};

std::vector<Placement> placements(int count) {
    std::mt19937 gen(42);
    const float arena = arenaFor1000 * std::sqrt(static_cast<float>(count) / 1000.0f);
    std::uniform_real_distribution<float> pos(-arena, arena), vel(-3.0f, 3.0f);
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) out.push_back({pos(gen), pos(gen), vel(gen), vel(gen)});
    return out;
}

std::string sceneOf(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        if (i) objects += ",";
        objects += R"({"name": "B)" + std::to_string(i) +
                   R"(", "base": "mover"})";
    }
    return R"({"settings": {"gravity": [0, 0]}, "templates": {"mover": {"components": {
        "RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.3, "isTrigger": true},
        "DemoMover": {"force": 1}}}}, "objects": [)" + objects + "]}";
}

void BM_EngineFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::Stage stage(sceneOf(count));
    const auto places = placements(count);
    for (int i = 0; i < count; ++i) {
        auto& o = stage.object("/B" + std::to_string(i));
        o.setPosition({places[i].x, places[i].y, 0.0f});
        o.get<platform::RigidBody>().setVelocity({places[i].vx, places[i].vy});
    }
    stage.engine.input.setAxis(platform::Axis::Horizontal, 0.1f);
    stage.step(5, 0.02);
    for (auto _ : state) stage.engine.runFrame(0.02);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_BareBox2dStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.0f));
    for (const Placement& p : placements(count)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.x, p.y);
        def.linearVelocity.Set(p.vx, p.vy);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.3f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        fd.density = 1.0f;
        body->CreateFixture(&fd);
    }
    for (int i = 0; i < 5; ++i) world.Step(0.02f, 8, 3);
    for (auto _ : state) world.Step(0.02f, 8, 3);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2dStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
