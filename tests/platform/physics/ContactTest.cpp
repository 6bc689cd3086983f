// Trigger contacts come from Box2D's step and reach the behaviours of both objects afterwards,
// including the end of a contact when one side is destroyed or deactivated.
#include <gtest/gtest.h>

#include "platform/Recorder.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;
using testing_support::Recorder;

namespace {

// A dynamic ball moving right through a static trigger box at x = 2.
const char* const scene = R"({
  "settings": {"gravity": [0, 0]},
  "objects": [
    {"name": "Ball", "position": [0, 0, 0], "components": {
      "RigidBody": {"gravityScale": 0},
      "Collider": {"shape": "circle", "radius": 0.25},
      "Recorder": {"label": "ball"}}},
    {"name": "Area", "position": [2, 0, 0], "components": {
      "Collider": {"size": [1, 1], "isTrigger": true},
      "Recorder": {"label": "area"}}}
  ]})";

}  // namespace

TEST(Contact, TriggerBeginAndEndReachBothSides) {
    Stage s(scene);
    s.get<platform::RigidBody>("/Ball").setVelocity({5.0f, 0.0f});
    s.step(14, 0.02);  // 0.28 s: the ball's edge (x + 0.25) passes the box's edge at 1.5
    EXPECT_EQ(s.get<Recorder>("/Ball").contactsBegun, 1);
    EXPECT_EQ(s.get<Recorder>("/Area").contactsBegun, 1);
    EXPECT_EQ(s.get<Recorder>("/Area").contactsEnded, 0);
    s.step(40, 0.02);
    EXPECT_EQ(s.get<Recorder>("/Ball").contactsEnded, 1);
    EXPECT_EQ(s.get<Recorder>("/Area").contactsEnded, 1);
}

TEST(Contact, DestroyingOneSideEndsTheContactForTheOther) {
    Stage s(scene);
    s.object("/Ball").setPosition({2.0f, 0.0f, 0.0f});
    s.step(2, 0.02);
    ASSERT_EQ(s.get<Recorder>("/Area").contactsBegun, 1);
    s.engine.destroy(s.object("/Ball"));
    s.step(1, 0.02);
    EXPECT_EQ(s.get<Recorder>("/Area").contactsEnded, 1);
}

TEST(Contact, DeactivatingOneSideEndsTheContactAndItsCollidersLeavePhysics) {
    Stage s(scene);
    s.object("/Ball").setPosition({2.0f, 0.0f, 0.0f});
    s.step(2, 0.02);
    s.object("/Ball").setActive(false);
    s.step(1, 0.02);
    EXPECT_EQ(s.get<Recorder>("/Area").contactsEnded, 1);
    EXPECT_EQ(s.get<Recorder>("/Ball").contactsEnded, 0);  // an inactive object hears nothing
    s.step(5, 0.02);
    EXPECT_EQ(s.get<Recorder>("/Area").contactsBegun, 1);
    s.object("/Ball").setActive(true);
    s.step(2, 0.02);
    EXPECT_EQ(s.get<Recorder>("/Area").contactsBegun, 2);
}

TEST(Contact, BehaviourMovingAnObjectMovesItsBodyBeforeTheNextStep) {
    Stage s(scene);
    s.step(1, 0.02);
    s.object("/Ball").setPosition({7.0f, 3.0f, 0.0f});
    s.step(1, 0.02);
    EXPECT_FLOAT_EQ(s.object("/Ball").position().x, 7.0f);
    EXPECT_FLOAT_EQ(s.object("/Ball").position().y, 3.0f);
}

TEST(Contact, ContinuousForceActsOverOneStep) {
    Stage s(scene);
    auto& body = s.get<platform::RigidBody>("/Ball");
    body.addForce({10.0f, 0.0f});  // mass 1: 10 units/s^2 for one 0.02 s step
    s.step(1, 0.02);
    EXPECT_NEAR(body.velocity().x, 0.2f, 1e-5f);
    s.step(3, 0.02);
    EXPECT_NEAR(body.velocity().x, 0.2f, 1e-5f);
}

TEST(Contact, EveryBehaviourOfAnObjectHearsItInComponentOrder) {
    // More behaviours than an object keeps track of at a glance: the later ones still hear.
    Stage s(scene);
    platform::Object& area = s.object("/Area");
    constexpr int extra = 69;
    for (int i = 1; i <= extra; ++i) s.engine.addComponent<Recorder>(area).label = "r" + std::to_string(i);
    s.object("/Ball").setPosition({2.0f, 0.0f, 0.0f});
    testing_support::journal().clear();
    s.step(2, 0.02);
    std::vector<std::string> heard, expected{"area:contactBegin Ball"};
    for (const std::string& entry : testing_support::journal())
        if (entry.find(":contactBegin Ball") != std::string::npos) heard.push_back(entry);
    for (int i = 1; i <= extra; ++i) expected.push_back("r" + std::to_string(i) + ":contactBegin Ball");
    EXPECT_EQ(heard, expected);
}

TEST(Contact, BodiesMadeBeforeARemovedOneStillNameTheirObjects) {
    // Removing the first body moves the others up in the world's table; their contacts must
    // still name the objects they belong to, on both sides.
    Stage s(R"({
      "settings": {"gravity": [0, 0]},
      "objects": [
        {"name": "Gone", "position": [-10, 0, 0], "components": {
          "RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.25}}},
        {"name": "Ball", "position": [0, 0, 0], "components": {
          "RigidBody": {"gravityScale": 0},
          "Collider": {"shape": "circle", "radius": 0.25},
          "Recorder": {"label": "ball"}}},
        {"name": "Area", "position": [2, 0, 0], "components": {
          "Collider": {"size": [1, 1], "isTrigger": true},
          "Recorder": {"label": "area"}}}
      ]})");
    s.engine.destroy(s.object("/Gone"));
    s.step(2, 0.02);
    s.object("/Ball").setPosition({2.0f, 0.0f, 0.0f});
    testing_support::journal().clear();
    s.step(2, 0.02);
    std::vector<std::string> heard;
    for (const std::string& entry : testing_support::journal())
        if (entry.find(":contact") != std::string::npos) heard.push_back(entry);
    EXPECT_EQ(heard, (std::vector<std::string>{"area:contactBegin Ball", "ball:contactBegin Area"}));
}
