// Enemy health, hits, damage numbers, deaths and coin drops.
#include <gtest/gtest.h>

#include "EnemyStage.hpp"
#include "control/wapenType.hpp"
#include "enemies/buldingShot1.hpp"
#include "enemies/enamyHealthAndDamge.hpp"
#include "enemies/enamyHit.hpp"
#include "enemies/enamySnik.hpp"
#include "enemies/flowrAttack.hpp"
#include "enemies/respwon.hpp"
#include "enemies/snikShot.hpp"
#include "hero/health.hpp"
#include "platform/view/Animator.hpp"
#include "platform/physics/RigidBody.hpp"

using arcwood::wapenType;
using enemy_testing::EnemyStage;
using platform::Vec2;
using platform::Vec3;

namespace {

// These are bare key-value pairs without outer braces, to be spliced into a "components" object.
// Zero gravity keeps an enemy on its spot while the frames run.
const char* const body =
    R"("RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.5, "isTrigger": true})";

// The components argument is a comma-joined list of pairs in the same form as body. The object
// must stay a root named "Enemy", because the builders below refer to its child as "/Enemy/Drop".
// That child sits one unit up, which is where the tests expect the coins.
std::string enemy(const std::string& components, const std::string& position = "[0, 0, 0]") {
    return R"({"name": "Enemy", "position": )" + position + R"(, "components": {)" + body + ", " + components +
           R"(}, "children": [{"name": "Drop", "position": [0, 1, 0]}, {"name": "Aim"}]})";
}

// The damge of 7 is what the hero loses on touch, not what the enemy takes from a hit.
std::string basic(int type, float health, int drops = 2) {
    return enemy(R"("enamyHit": {"monsterType": )" + std::to_string(type) + R"(, "enamyHealth": )" +
                 std::to_string(health) + R"(, "damge": 7, "gun": "/Enemy/Drop", "drop": "coin", "numOfDrop": )" +
                 std::to_string(drops) + R"(, "damageNum": "number"})");
}

// damgeDone is preset because this component shows its stored value before it works out the new
// hit, so the first number on screen is the one given here.
std::string healthOnly(int type, float damgeDone) {
    return enemy(R"("enamyHealthAndDamge": {"hs": "/Stats", "monsterType": )" + std::to_string(type) +
                 R"(, "enamyHealth": 50, "damgeDone": )" + std::to_string(damgeDone) + R"(, "damageNum": "number"})");
}

std::string turret(int type, float health = 50) {
    return enemy(R"("buldingShot1": {"monsterType": )" + std::to_string(type) + R"(, "enamyHealth": )" +
                 std::to_string(health) + R"(, "damageNum": "number", "bullet": "bullet",
                 "gun": ["/Enemy/Drop", "/Enemy/Drop", "/Enemy/Drop", "/Enemy/Drop"], "startTimeBtweenShots": 100})");
}

// life goes into timeToDie, which ends the flower without coins, while health at zero ends it with
// three. fatherObject names the object that is removed, here the flower itself.
std::string flower(int type, float health = 50, float life = 100) {
    return enemy(R"("flowrAttack": {"monsterType": )" + std::to_string(type) + R"(, "enamyHealth": )" +
                 std::to_string(health) + R"(, "timeToDie": )" + std::to_string(life) + R"(, "damageNum": "number",
                 "gun": "/Enemy/Drop", "drop": "coin", "numOfDrop": 3, "fatherObject": "/Enemy", "bullet": "bullet",
                 "stopShotingDistens": 5, "startTimeBtweenShots": 100})");
}

// All paths are built from the name, so two parts can share a scene and each still find its own
// Gun. The part has to be a root for those paths to resolve. extra is pasted after the last field
// and so must begin with a comma.
std::string snake(const std::string& name, int type, int amount, const std::string& extra = "",
                  const std::string& position = "[0, 0, 0]") {
    return R"({"name": ")" + name + R"(", "position": )" + position + R"(, "components": {)" + body +
           R"(, "Animator": {},
        "enamySnik": {"hs": "/Stats", "monsterType": )" +
           std::to_string(type) + R"(, "enamyHealthAmount": )" + std::to_string(amount) + R"(, "damge": 6, "gun": "/)" +
           name + R"(/Gun", "monaySponer": "/)" + name +
           R"(/Gun", "drop": "coin", "numOfDrop": 2, "damageNum": "number", "player": "/Hero", "faceing": "/)" + name +
           R"(/Gun", "aim": "/)" + name + R"(/Gun", "bullet": "bullet")" + extra + R"(}},
        "children": [{"name": "Gun", "position": [0, 1, 0]}]})";
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as the loop would then never end.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// These are static values shared by the whole program, not part of a stage. Tests set them after
// building the stage and before the hit that should use them.
void setElements(float iceAdded, float iceMultiplier, float electricAdded, float electricMultiplier) {
    wapenType::iceDamgeAdded = iceAdded;
    wapenType::iceDamgeMilteblier = iceMultiplier;
    wapenType::electricDamgeAdded = electricAdded;
    wapenType::electricDamgeMilteblier = electricMultiplier;
}

// A snake keeps its health in one static value for all parts, so it is read from the class; the
// other classes hold it per object and are read by field name.
float healthOf(const EnemyStage& s, const std::string& cls) {
    if (cls == "enamySnik") return arcwood::enamySnik::enamyHealth;
    return s.field("/Enemy", cls, "enamyHealth").get<float>();
}

}  // namespace

// Each row fires one hit of base damage 10 and checks both the health left and the number shown,
// which need not agree. Ice adds its product: 10 + 2 * 3 = 16, so 50 falls to 34. Electric
// multiplies the sum: (10 + 2) * 3 = 36, so 50 falls to 14. The snake is the exception, with
// electric worked out like ice: 100 - 16 = 84.
TEST(EnemyDamage, OneHitByClassAndMonsterType) {
    struct Case {
        const char* name;
        std::string cls;
        std::string objects;
        // The four values stand in the order that setElements takes them.
        float ice, iceMul, electric, electricMul;
        float healthAfter;
        // The text of the damage number. Turret, flower and snake show the base 10 even when an
        // element raises the damage, and the health component shows its preset value.
        const char* shown;
    };
    // The same monsterType means different things by class: 0 is ice for the basic enemy, turret
    // and flower, but electric for the health component and the snake. An electric multiplier of 0
    // wipes out the whole hit, (10 + 2) * 0 = 0, while zero ice values leave the base 10.
    const Case cases[] = {
        {"basic ice", "enamyHit", basic(0, 50), 2, 3, 0, 0, 34, "16"},
        {"basic electric", "enamyHit", basic(1, 50), 0, 0, 2, 3, 14, "36"},
        {"basic plain", "enamyHit", basic(5, 50), 2, 3, 2, 3, 40, "10"},
        {"basic electric x0", "enamyHit", basic(1, 50), 0, 0, 2, 0, 50, "0"},
        {"basic ice zero", "enamyHit", basic(0, 50), 0, 0, 0, 0, 40, "10"},
        {"basic fraction", "enamyHit", basic(0, 50), 0.5f, 3, 0, 0, 38.5f, "11.5"},
        {"health electric", "enamyHealthAndDamge", healthOnly(0, 0), 0, 0, 2, 3, 14, "0"},
        {"health electric x0", "enamyHealthAndDamge", healthOnly(0, 0), 0, 0, 2, 0, 50, "0"},
        {"health plain", "enamyHealthAndDamge", healthOnly(2, 7.5f), 2, 3, 2, 3, 40, "7.5"},
        {"turret ice", "buldingShot1", turret(0), 2, 3, 0, 0, 34, "10"},
        {"turret plain", "buldingShot1", turret(1), 2, 3, 2, 3, 40, "10"},
        {"flower ice", "flowrAttack", flower(0), 2, 3, 0, 0, 34, "10"},
        {"flower plain", "flowrAttack", flower(3), 2, 3, 2, 3, 40, "10"},
        {"snake electric", "enamySnik", snake("Enemy", 0, 100), 0, 0, 2, 3, 84, "10"},
        {"snake plain", "enamySnik", snake("Enemy", 4, 100), 2, 3, 2, 3, 90, "10"},
    };
    for (const Case& c : cases) {
        // A new stage for each row keeps the numbers of earlier rows out of the exact comparison
        // below.
        EnemyStage s(c.objects);
        setElements(c.ice, c.iceMul, c.electric, c.electricMul);
        s.hit("/Enemy");
        EXPECT_FLOAT_EQ(healthOf(s, c.cls), c.healthAfter) << c.name;
        EXPECT_EQ(s.numbers(), std::vector<std::string>{c.shown}) << c.name;
        EXPECT_TRUE(s.engine.log.lines().empty()) << c.name << ": " << s.engine.log.lines()[0].text;
    }
}

TEST(EnemyDamage, BasicEnemyRecordsTheLatestHit) {
    EnemyStage s(basic(0, 100));
    setElements(2, 3, 0, 0);
    s.hit("/Enemy");
    setElements(1, 1, 0, 0);
    s.hit("/Enemy");
    // The second hit is 10 + 1 * 1 = 11, and it replaces the stored 16 instead of adding up to 27.
    EXPECT_FLOAT_EQ(s.get<arcwood::enamyHit>("/Enemy").damgeDone, 11.0f);
    EXPECT_EQ(s.numbers(), (std::vector<std::string>{"16", "11"}));
}

TEST(EnemyDamage, HealthComponentShowsThePreviousHit) {
    // The extra part has no link to the enemy. It learns of the death only through the static
    // flag.
    EnemyStage s(healthOnly(0, 0) + "," + R"({"name": "Part", "components": {"Animator": {}, "snikShot": {}}})");
    setElements(0, 0, 2, 3);
    s.hit("/Enemy");
    // The first hit leaves 50 - 36 = 14, so the flag must still be down.
    EXPECT_FALSE(arcwood::enamyHealthAndDamge::death);
    s.hit("/Enemy");
    EXPECT_EQ(s.numbers(), (std::vector<std::string>{"0", "36"}));
    // 50 - 36 - 36: the flag goes up on the tick after the second hit, and the component stays.
    EXPECT_FLOAT_EQ(s.get<arcwood::enamyHealthAndDamge>("/Enemy").enamyHealth, -22.0f);
    EXPECT_TRUE(arcwood::enamyHealthAndDamge::death);
    // One more tick lets the part take over the flag into its own snikRun.
    s.step(1, enemy_testing::frame);
    EXPECT_NO_THROW(s.object("/Enemy"));
    EXPECT_TRUE(s.get<arcwood::snikShot>("/Part").snikRun);
}

TEST(EnemyDamage, BasicEnemyDiesOnTheTickAfterTheLethalHit) {
    // Zero drops are run as well, to show that the death and the count do not depend on coins. A
    // health of 5 makes one plain hit of 10 lethal.
    for (const int drops : {3, 0}) {
        EnemyStage s(basic(5, 5, drops));
        // Set after the stage is built, so that the single death is seen as a step from 4 to 3.
        arcwood::respwon::spownMax = 4;
        s.hit("/Enemy");
        EXPECT_THROW(s.object("/Enemy"), platform::MissingReferenceError) << drops;
        EXPECT_EQ(arcwood::respwon::spownMax, 3.0f) << drops;
        const auto coins = s.roots("coin");
        ASSERT_EQ(static_cast<int>(coins.size()), drops);
        for (platform::Object* coin : coins) {
            EXPECT_EQ(coin->position(), Vec3(0, 1, 0));
            // The push is read as force still pending on the body: one unit along the drop point's
            // up direction.
            EXPECT_EQ(coin->get<platform::RigidBody>().pendingForce(), Vec2(0, 1));
        }
    }
}

TEST(EnemyDamage, CoinsArePushedAlongTheDropPointsUp) {
    EnemyStage s(enemy(R"("enamyHit": {"monsterType": 5, "enamyHealth": 0, "gun": "/Enemy/Drop", "drop": "coin",
                          "numOfDrop": 2, "damageNum": "number"})"));
    // A quarter turn about z takes up from (0, 1) to (-1, 0). The coins must follow in both push
    // and rotation, and the comparisons allow for rounding in the turn. With health 0 the enemy
    // dies on the first tick without a hit.
    s.object("/Enemy/Drop").setRotation(platform::rotationAboutZ(90.0f));
    s.step(1, enemy_testing::frame);
    const auto coins = s.roots("coin");
    ASSERT_EQ(coins.size(), 2u);
    for (platform::Object* coin : coins) {
        EXPECT_NEAR(coin->get<platform::RigidBody>().pendingForce().x, -1.0f, 1e-6);
        EXPECT_NEAR(coin->get<platform::RigidBody>().pendingForce().y, 0.0f, 1e-6);
        EXPECT_NEAR(platform::zAngleDegrees(coin->rotation()), 90.0f, 1e-4);
    }
}

TEST(EnemyDamage, BasicEnemyTouchingTheHeroHurtsItAndLeaves) {
    EnemyStage s(basic(0, 50), "[0, 0, 0]");
    arcwood::health::HP = 100;
    s.step(1, enemy_testing::frame);
    // The touch costs the hero the enemy's damge, 100 - 7 = 93. The enemy leaves and is counted as
    // gone, but pays no coins because it was not killed.
    EXPECT_FLOAT_EQ(arcwood::health::HP, 93.0f);
    EXPECT_EQ(s.shakes(), 1);
    EXPECT_THROW(s.object("/Enemy"), platform::MissingReferenceError);
    EXPECT_EQ(arcwood::respwon::spownMax, -1.0f);
    EXPECT_TRUE(s.roots("coin").empty());
}

TEST(EnemyDamage, FlowerEndsByLifetimeWithoutCoinsAndByHealthWithCoins) {
    {
        // With no lifetime left the flower goes on its first tick although its health is still 50.
        EnemyStage s(flower(0, 50, 0));
        s.step(1, enemy_testing::frame);
        EXPECT_THROW(s.object("/Enemy"), platform::MissingReferenceError);
        EXPECT_EQ(arcwood::respwon::spownMax, -1.0f);
        EXPECT_TRUE(s.roots("coin").empty());
    }
    {
        // The flower sits under a pot, and the pot is what goes.
        std::string potted = replaced(flower(5, 10), "\"/Enemy", "\"/Pot/Enemy");
        // The first replacement moved every path under the pot, fatherObject included. This one
        // points fatherObject back at the pot itself, so that the death removes the pot and the
        // flower with it.
        potted = replaced(potted, "\"fatherObject\": \"/Pot/Enemy\"", "\"fatherObject\": \"/Pot\"");
        EnemyStage s(R"({"name": "Pot", "children": [)" + potted + "]}");
        // Type 5 takes the plain 10, which brings the health to exactly 0, and that already counts
        // as dead.
        s.hit("/Pot/Enemy");
        EXPECT_THROW(s.object("/Pot"), platform::MissingReferenceError);
        EXPECT_EQ(arcwood::respwon::spownMax, -1.0f);
        EXPECT_EQ(s.roots("coin").size(), 3u);
    }
}

TEST(EnemyDamage, FlowerLifetimeCountsFrameTime) {
    EnemyStage s(flower(0, 50, 0.1f));
    // The lifetime of 0.1 must outlast five frames and be used up after seven; the frame between
    // is left open so that rounding cannot decide the test.
    s.step(5, enemy_testing::frame);
    EXPECT_NO_THROW(s.object("/Enemy"));
    s.step(2, enemy_testing::frame);
    EXPECT_THROW(s.object("/Enemy"), platform::MissingReferenceError);
    EXPECT_EQ(arcwood::respwon::spownMax, -1.0f);
}

TEST(EnemyDamage, TurretAtHealthZeroLeavesWithoutCoins) {
    EnemyStage s(turret(0, 0));
    arcwood::respwon::spownMax = 2;
    s.step(1, enemy_testing::frame);
    EXPECT_THROW(s.object("/Enemy"), platform::MissingReferenceError);
    // Unlike the basic enemy and the flower, a turret leaves this count alone when it goes.
    EXPECT_EQ(arcwood::respwon::spownMax, 2.0f);
    EXPECT_TRUE(s.roots("coin").empty());
}

TEST(EnemyDamage, SnakePartsShareOneHealthAndTheBarFollowsIt) {
    EnemyStage s(snake("Head", 4, 100) + "," + snake("Tail", 4, 80, "", "[5, 0, 0]") + "," +
                 R"({"name": "Bar", "scale": [2, 0.5, 1], "components": {"healthBarEnamy": {}}})");
    s.step(1, enemy_testing::frame);
    // Each part writes its own amount into the shared health as it starts, so the tail's 80
    // replaces the head's 100.
    EXPECT_EQ(arcwood::enamySnik::enamyHealth, 80.0f);
    s.hit("/Head");
    EXPECT_EQ(arcwood::enamySnik::enamyHealth, 70.0f);
    // The bar takes the health itself as its x scale, 70 for 70, and keeps its own y and z.
    EXPECT_EQ(s.object("/Bar").localScale(), Vec3(70, 0.5f, 1));
    // The health is shared but this switch is not: only the part that was hit turns it off.
    EXPECT_FALSE(s.get<arcwood::enamySnik>("/Head").runOrDead);
    EXPECT_TRUE(s.get<arcwood::enamySnik>("/Tail").runOrDead);
    s.hit("/Tail");
    EXPECT_EQ(arcwood::enamySnik::enamyHealth, 60.0f);
}

TEST(EnemyDamage, DeadSnakeDropsOnEveryTickWhileItsSwitchIsOn) {
    EnemyStage s(snake("Enemy", 4, 0, R"(, "dropMony": true)"));
    // Both references point into the enemy object, so they must not be used after the last step
    // below has removed it.
    auto& part = s.get<arcwood::enamySnik>("/Enemy");
    const auto& anim = s.get<platform::Animator>("/Enemy");
    s.step(1, enemy_testing::frame);
    EXPECT_TRUE(part.dropOrNot);
    EXPECT_FALSE(anim.getBool("snaikRun"));  // one tick late
    // Two coins on each of three ticks make 6. Being dead does not stop the drops or remove the
    // part; dropMony and dstration decide those.
    s.step(2, enemy_testing::frame);
    EXPECT_TRUE(anim.getBool("snaikRun"));
    EXPECT_EQ(s.roots("coin").size(), 6u);
    part.dropMony = false;
    s.step(3, enemy_testing::frame);
    EXPECT_EQ(s.roots("coin").size(), 6u);
    part.dstration = true;
    s.step(1, enemy_testing::frame);
    EXPECT_THROW(s.object("/Enemy"), platform::MissingReferenceError);
}

TEST(EnemyDamage, SnakeTouchingTheHeroHurtsItAndLosesItsGun) {
    EnemyStage s(snake("Enemy", 4, 100, R"(, "one": true)"), "[0, 0, 0]");
    arcwood::health::HP = 50;
    s.step(1, enemy_testing::frame);
    // The snake's damge is 6, so 50 falls to 44. It differs from the basic enemy in that the view
    // does not shake and the part itself survives the touch.
    EXPECT_FLOAT_EQ(arcwood::health::HP, 44.0f);
    EXPECT_EQ(s.shakes(), 0);
    EXPECT_THROW(s.object("/Enemy/Gun"), platform::MissingReferenceError);
    // The part stays and keeps its other moves; with the gun gone it fires no more.
    const auto shotsBefore = s.roots("bullet").size();
    s.step(3, enemy_testing::frame);
    EXPECT_NO_THROW(s.object("/Enemy"));
    EXPECT_EQ(s.roots("bullet").size(), shotsBefore);
}

TEST(EnemyDamage, SnakePartOfANewSceneReactsToAnEarlierDeath) {
    EnemyStage s(R"({"name": "Part", "components": {"Animator": {}, "snikShot": {"gun": "/Part/Gun", "drop": "coin",
                    "numOfDrop": 2, "dropOrNot": true, "destroyAllChack": false, "destroyAll": "/Doomed"}},
                    "children": [{"name": "Gun"}]}, {"name": "Doomed"})");
    // The flag is static, so a death can reach a scene whose own objects never died. Setting it
    // before the first step imitates that.
    arcwood::enamyHealthAndDamge::death = true;
    const auto& anim = s.get<platform::Animator>("/Part");
    s.step(1, enemy_testing::frame);
    // The part picks up the flag on the first tick and hands it to its animator on the second, so
    // the two are checked one tick apart.
    EXPECT_FALSE(anim.getBool("snaikRun"));
    EXPECT_TRUE(s.get<arcwood::snikShot>("/Part").snikRun);
    s.step(1, enemy_testing::frame);
    EXPECT_TRUE(anim.getBool("snaikRun"));
    // dropOrNot is on from the start, so two coins fall on each of the two ticks.
    EXPECT_EQ(s.roots("coin").size(), 4u);
    // This switch removes the object named in destroyAll, not the part that holds it.
    s.get<arcwood::snikShot>("/Part").destroyAllChack = true;
    s.step(2, enemy_testing::frame);
    EXPECT_THROW(s.object("/Doomed"), platform::MissingReferenceError);
    EXPECT_TRUE(s.engine.log.lines().empty());
}

TEST(EnemyDamage, DeathWithoutCoinsNeedsNoDropPoint) {
    // Neither enemy has a drop point: a drop of no coins never looks for one.
    const std::string cases[] = {
        enemy(R"("enamyHit": {"monsterType": 5, "enamyHealth": 0, "numOfDrop": 0, "damageNum": "number"})"),
        enemy(R"("flowrAttack": {"enamyHealth": 0, "timeToDie": 100, "numOfDrop": 0, "fatherObject": "/Enemy",
                 "stopShotingDistens": 5, "startTimeBtweenShots": 100})"),
    };
    // Each enemy gets its own stage, and both must end at -1: the count starts again from 0 with
    // every stage.
    for (const std::string& objects : cases) {
        EnemyStage s(objects);
        s.step(1, enemy_testing::frame);
        EXPECT_THROW(s.object("/Enemy"), platform::MissingReferenceError) << objects;
        EXPECT_EQ(arcwood::respwon::spownMax, -1.0f) << objects;
        for (const auto& line : s.engine.log.lines()) ADD_FAILURE() << line.text;
    }
}

// The drop can be called by its name without a death. The enemies here are alive, so the coins
// come from the call alone, in the number and at the point set on that behaviour.
TEST(EnemyDamage, DropOperationDropsTheBehavioursOwnCoins) {
    struct Case {
        std::string cls;
        std::string objects;
        std::size_t coins;
        Vec3 at;
    };
    const Case cases[] = {
        {"enamyHit", basic(5, 50, 3), 3, {0, 1, 0}},
        {"flowrAttack", flower(5), 3, {0, 1, 0}},
        {"enamySnik", snake("Enemy", 4, 100), 2, {0, 1, 0}},
        {"snikShot",
         enemy(R"("Animator": {}, "snikShot": {"gun": "/Enemy/Drop", "drop": "coin", "numOfDrop": 4})"),
         4,
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        EnemyStage s(c.objects);
        // The behaviours get one tick to start before the operation is called from outside.
        s.step(1, enemy_testing::frame);
        const platform::OperationInfo* drop = nullptr;
        platform::Component* owner = nullptr;
        for (const auto& comp : s.object("/Enemy").components())
            if (comp->classInfo().name == c.cls) {
                // The object also carries a body and a collider, so the operation and the
                // component it belongs to are kept as a pair. The pointer is only borrowed from
                // the object and holds while the object lives.
                owner = comp.get();
                drop = comp->classInfo().operation("numOfDropCou");
            }
        // This stops the test before the null pointer would be used; a found operation also means
        // that owner is set.
        ASSERT_NE(drop, nullptr) << c.cls;
        drop->call(*owner);
        const auto coins = s.roots("coin");
        ASSERT_EQ(coins.size(), c.coins) << c.cls;
        for (platform::Object* coin : coins) EXPECT_EQ(coin->position(), c.at) << c.cls;
    }
}
