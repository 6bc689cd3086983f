// A crowd of chasers, one frame at a time: dynamic bodies with a trigger circle each, pushed
// every step towards a waypoint circling the origin, half of them one way and half the other,
// each turning a gun child along its velocity every frame. The crowd is packed so that most
// bodies touch a neighbour and contacts begin and end every step. Beside it, bare Box2D steps
// the same bodies with the same shapes and forces and works out the same gun turns.
// BM_EngineOverBare times the engine and bare Box2D in turn in one run and reports the ratio;
// BM_WorldAloneOverBare does the same for Box2D stepping the engine's own bodies with none of
// the engine's passes. Allocations per frame come from a counting operator new.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "CountingAllocator.hpp"
#include "CrowdChaser.hpp"
#include "InTurn.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/testing/Stage.hpp"

namespace {

constexpr float bodyRadius = 0.3f;
constexpr float chaseForce = 4.0f;
constexpr float drag = 1.0f;
constexpr float step = 0.02f;
constexpr int warmUpSteps = 100;

struct Placement {
    float x, y;
};

// The disc the crowd starts in: about one and a half neighbours within touching distance each.
float crowdRadius(int count) { return 0.49f * std::sqrt(static_cast<float>(count)); }

float turnOf(int i) { return i % 2 ? -1.0f : 1.0f; }

// A coordinate as the scene's text gives it to the engine, so that both crowds start alike.
float asWritten(float v) { return static_cast<float>(std::stod(std::to_string(v))); }

std::vector<Placement> placements(int count) {
    std::mt19937 gen(42);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float r = crowdRadius(count);
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) {
        const float d = r * std::sqrt(unit(gen)), a = 6.2831853f * unit(gen);
        out.push_back({asWritten(d * std::cos(a)), asWritten(d * std::sin(a))});
    }
    return out;
}

std::string sceneOf(int count) {
    const auto places = placements(count);
    std::string objects;
    for (int i = 0; i < count; ++i)
        objects += std::string(i ? ", " : "") + R"({"name": "C)" + std::to_string(i) +
                   R"(", "base": "chaser", "position": [)" + std::to_string(places[i].x) + ", " +
                   std::to_string(places[i].y) + R"(, 0], "components": {"CrowdChaser": {"turn": )" +
                   std::to_string(turnOf(i)) + "}}}";
    return R"({"settings": {"gravity": [0, 0], "fixedDeltaTime": 0.02}, "templates": {"chaser": {"components": {
        "RigidBody": {"gravityScale": 0, "linearDrag": 1},
        "Collider": {"shape": "circle", "radius": 0.3, "isTrigger": true},
        "CrowdChaser": {"force": 4}}, "children": [{"name": "Gun"}]}}, "objects": [)" +
           objects + "]}";
}

// The engine's crowd, warmed up.
struct EngineCrowd {
    explicit EngineCrowd(int count) : stage(sceneOf(count)) {
        for (int i = 0; i < warmUpSteps; ++i) stage.engine.runFrame(step);
    }
    void frame() { stage.engine.runFrame(step); }
    platform::Stage stage;
};

// Pairs of bodies whose circles overlap now (Box2D also keeps pairs whose boxes merely overlap).
double touchingPairs(b2World& world) {
    int n = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
    return n;
}

// Counts trigger contacts as the engine's world does, without delivering them.
class CountingListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* c) override { begun += isTrigger(c); }
    void EndContact(b2Contact* c) override { ended += isTrigger(c); }
    std::int64_t begun = 0, ended = 0;

private:
    static bool isTrigger(b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }
};

// The same crowd in a bare Box2D world: same shapes, mass, drag, forces and waypoints.
struct BareCrowd {
    explicit BareCrowd(int count) : world(b2Vec2(0.0f, 0.0f)) {
        world.SetContactListener(&listener);
        const auto places = placements(count);
        for (int i = 0; i < count; ++i) {
            bodies.push_back(makeBody(places[i]));
            const Placement& p = places[i];
            chasers.push_back({std::sqrt(p.x * p.x + p.y * p.y), std::atan2(p.y, p.x), turnOf(i)});
            guns.push_back(platform::identityRotation());
        }
        for (int i = 0; i < warmUpSteps; ++i) frame();
    }
    b2Body* makeBody(const Placement& p) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.x, p.y);
        def.linearDamping = drag;
        def.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&def);
        addCircle(body, bodyRadius, true);
        b2MassData data;
        body->GetMassData(&data);
        data.I *= 1.0f / data.mass;
        data.mass = 1.0f;
        data.center.SetZero();
        body->SetMassData(&data);
        return body;
    }
    static void addCircle(b2Body* body, float radius, bool trigger) {
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = trigger;
        fd.density = 1.0f;
        fd.friction = 0.4f;
        body->CreateFixture(&fd);
    }
    void frame() {
        seconds += step;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const b2Vec2 p = bodies[i]->GetPosition();
            const Chaser& c = chasers[i];
            const platform::Vec2 goal = bench::waypointAt(c.radius, c.phase, c.turn, static_cast<float>(seconds));
            const platform::Vec2 f = bench::chaseForce(platform::Vec2(p.x, p.y), goal, chaseForce);
            bodies[i]->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
        }
        world.Step(step, 8, 3);
        // The guns turn along the velocities, as the chasers' ticks do.
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const b2Vec2 v = bodies[i]->GetLinearVelocity();
            bool ok = false;
            const platform::Quat q = platform::rotationFromUp(platform::Vec3(v.x, v.y, 0.0f), ok);
            if (ok) guns[i] = q;
        }
    }
    struct Chaser {
        float radius, phase, turn;
    };
    b2World world;
    CountingListener listener;
    std::vector<b2Body*> bodies;
    std::vector<Chaser> chasers;
    std::vector<platform::Quat> guns;
    double seconds = 0.0;
};

// The engine's crowd, warmed up by the engine, then stepped with the chasers' forces put straight
// on its Box2D bodies and none of the engine's own passes: how fast Box2D runs on the bodies
// as the engine placed them.
struct EngineWorldAlone {
    explicit EngineWorldAlone(int count) : crowd(count), world(crowd.stage.engine.physics().world()) {
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
        // Box2D lists the newest body first.
        std::reverse(bodies.begin(), bodies.end());
        for (const Placement& p : placements(count))
            chasers.push_back({std::sqrt(p.x * p.x + p.y * p.y), std::atan2(p.y, p.x), 0.0f});
        for (std::size_t i = 0; i < chasers.size(); ++i) chasers[i].turn = turnOf(static_cast<int>(i));
        seconds = crowd.stage.engine.time.timeSinceStart;
    }
    void frame() {
        seconds += step;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const b2Vec2 p = bodies[i]->GetPosition();
            const BareCrowd::Chaser& c = chasers[i];
            const platform::Vec2 goal = bench::waypointAt(c.radius, c.phase, c.turn, static_cast<float>(seconds));
            const platform::Vec2 f = bench::chaseForce(platform::Vec2(p.x, p.y), goal, chaseForce);
            bodies[i]->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
        }
        world.Step(step, 8, 3);
        // Contacts are recorded for the engine to deliver; here nobody does.
        crowd.stage.engine.physics().events().clear();
    }
    EngineCrowd crowd;
    b2World& world;
    std::vector<b2Body*> bodies;
    std::vector<BareCrowd::Chaser> chasers;
    double seconds = 0.0;
};

// How many of the engine's bodies stand exactly where bare Box2D's do: all of them while the two
// crowds run alike.
double bodiesAlike(b2World& world, const std::vector<b2Body*>& bare) {
    std::vector<b2Body*> own;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) own.push_back(b);
    std::reverse(own.begin(), own.end());
    int n = 0;
    for (std::size_t i = 0; i < own.size() && i < bare.size(); ++i)
        n += own[i]->GetPosition() == bare[i]->GetPosition();
    return n;
}

void BM_EngineFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    EngineCrowd crowd(count);
    bench::CrowdChaser::begun = bench::CrowdChaser::ended = 0;
    const std::int64_t allocations = bench::allocationCount();
    for (auto _ : state) crowd.frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocsPerFrame"] = static_cast<double>(bench::allocationCount() - allocations) / frames;
    // Each trigger contact is heard by the chasers on both sides.
    state.counters["begunPerStep"] = static_cast<double>(bench::CrowdChaser::begun) / 2.0 / frames;
    state.counters["endedPerStep"] = static_cast<double>(bench::CrowdChaser::ended) / 2.0 / frames;
    state.counters["touching"] = touchingPairs(crowd.stage.engine.physics().world());
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_BareBox2dStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BareCrowd crowd(count);
    crowd.listener.begun = crowd.listener.ended = 0;
    for (auto _ : state) crowd.frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["begunPerStep"] = static_cast<double>(crowd.listener.begun) / frames;
    state.counters["endedPerStep"] = static_cast<double>(crowd.listener.ended) / frames;
    state.counters["touching"] = touchingPairs(crowd.world);
    state.SetItemsProcessed(state.iterations() * count);
}

// The engine's frame over bare Box2D's.
void BM_EngineOverBare(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    EngineCrowd engine(count);
    BareCrowd bare(count);
    bench::timeInTurn(
        state, [&] { engine.frame(); }, [&] { bare.frame(); }, "engine", "bare");
    state.counters["alike"] = bodiesAlike(engine.stage.engine.physics().world(), bare.bodies);
}

// Box2D alone on the engine's bodies over bare Box2D's: what the placement of the bodies costs.
void BM_WorldAloneOverBare(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    EngineWorldAlone alone(count);
    BareCrowd bare(count);
    bench::timeInTurn(
        state, [&] { alone.frame(); }, [&] { bare.frame(); }, "engine", "bare");
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2dStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
// The ratios run a fixed number of frames, so that every repetition follows the same crowd
// through the same contacts: the cost of a frame changes as the crowd moves. Each is the median
// of its turns, and five repetitions give the median of those.
static void inTurn(benchmark::internal::Benchmark* b, int count, int turns) {
    b->Arg(count)->Iterations(turns)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_EngineOverBare)->Apply([](auto* b) { inTurn(b, 1000, 60); });
BENCHMARK(BM_EngineOverBare)->Apply([](auto* b) { inTurn(b, 4000, 30); });
BENCHMARK(BM_WorldAloneOverBare)->Apply([](auto* b) { inTurn(b, 1000, 60); });
BENCHMARK(BM_WorldAloneOverBare)->Apply([](auto* b) { inTurn(b, 4000, 30); });

BENCHMARK_MAIN();
