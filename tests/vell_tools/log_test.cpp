/*
 * Pins the exact text Log writes for each way to name a sender: a string, a type, a typeid or an
 * object. A line opens with the sender's short name in brackets, and for some objects a describer
 * adds a tail. Describers are registered by type for the whole process and matched against the
 * sender's base types, and the earliest registered match supplies the tail.
 */
#include "vell/tools/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "tests/vell_tools/test_support.h"

namespace fixtures::deep {
// Nested two namespaces deep to show that only the last part of the type name gets into the
// brackets.
struct Sender {};
}  // namespace fixtures::deep

namespace {

using engine::Severity;
using vell::Log;
using vell::test::LogCapture;

// These four cover the object form: a component has a place in a scene, an asset has a content
// path, and the other two have neither and so get no tail.
struct Probe : engine::Component {};
struct Settings : engine::Asset {};
struct Plain : engine::Object {};
struct Polymorphic {
    virtual ~Polymorphic() = default;
};

TEST(Log, EachSeverityAndSenderFormWritesOneBracketedLine) {
    struct Case {
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*write)();
        Severity severity;
        const char* line;
    };
    const Case cases[] = {
        {[] { Log::Info("Net", "up"); }, Severity::Info, "[Net] up"},
        {[] { Log::Warning("Net", "slow"); }, Severity::Warning, "[Net] slow"},
        {[] { Log::Error("Net", "down"); }, Severity::Error, "[Net] down"},
        {[] { Log::Info<fixtures::deep::Sender>("t"); }, Severity::Info, "[Sender] t"},
        {[] { Log::Warning(typeid(fixtures::deep::Sender), "t"); }, Severity::Warning,
         "[Sender] t"},
        {[] { Log::Error<fixtures::deep::Sender>("t"); }, Severity::Error, "[Sender] t"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one line applies to that call alone.
        LogCapture log;
        c.write();
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].severity, c.severity) << c.line;
        EXPECT_EQ(log.Lines()[0].text, c.line);
    }
}

TEST(Log, ObjectFormAppendsWhereTheSenderLives) {
    engine::World world;
    engine::Scene* saved = world.CreateScene("S_Test");
    // Only a scene with a path gets it in front: the same objects read "scenes/S_Test.json/A/B"
    // here and "A/B" in the runtime scene.
    saved->SetPath("scenes/S_Test.json");
    engine::Scene* runtime = world.CreateScene("Runtime");
    // Puts the probe on a child, so the logged path has to climb from B to its parent A.
    auto probeUnder = [](engine::Scene* scene) {
        engine::SceneObject* root = engine::SceneObject::Create("A", scene);
        engine::SceneObject* child = engine::SceneObject::Create("B", scene);
        child->SetParent(root);
        return child->AddComponent<Probe>();
    };
    // Content takes ownership of the asset; the name it is added under is what the tail shows.
    auto* settings = static_cast<Settings*>(
        engine::Content::Current().Add("GameSettings", "Settings", std::make_unique<Settings>()));
    Plain plain;
    Polymorphic polymorphic;

    LogCapture log;
    Log::Error(probeUnder(saved), "boom");
    Log::Error(probeUnder(runtime), "boom");
    Log::Warning(settings, "stale");
    Log::Info(&plain, "plain");
    Log::Info(&polymorphic, "poly");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[Probe] boom\nat scenes/S_Test.json/A/B",
                               "[Probe] boom\nat A/B",
                               "[Settings] stale\nat GameSettings",
                               "[Plain] plain",
                               "[Polymorphic] poly",
                           }));
}

TEST(Log, NullSenderWritesNothing) {
    LogCapture log;
    // The pointer has a type, so the object form is chosen, and even an error is then dropped.
    const Probe* none = nullptr;
    Log::Error(none, "lost");
    EXPECT_TRUE(log.Lines().empty());
}

struct Described : engine::Object {};
struct MoreDescribed : Described {};
struct ProbeBase : engine::Component {};
struct DerivedProbe : ProbeBase {};

// A describer serves types derived from its key but not the key type itself: MoreDescribed named
// "d" gets " #d", while a plain Described gets no tail.
TEST(Log, FirstRegisteredDescriberOfAProperBaseWins) {
    // Describers stay for the process: register once even when the test runs repeatedly.
    static const bool registered = [] {
        Log::RegisterSenderDescriber<Described>([](const Described& d) { return " #" + d.Name(); });
        // Registered after the built-in component describer, so never reached for components.
        Log::RegisterSenderDescriber<ProbeBase>(
            [](const ProbeBase&) { return std::string(" late"); });
        return true;
    }();
    ASSERT_TRUE(registered);
    // A second describer for the same type is refused with an exception, so the first one stays.
    EXPECT_THROW(Log::RegisterSenderDescriber<Described>(
                     [](const Described&) { return std::string(" second"); }),
                 std::invalid_argument);

    engine::World world;
    // DerivedProbe is both a ProbeBase and a component. The component describer came first, so the
    // line ends in "at P" and " late" never appears.
    auto* probe = engine::SceneObject::Create("P")->AddComponent<DerivedProbe>();
    MoreDescribed derived;
    derived.SetName("d");
    Described exact;  // the key type itself is not a proper derivation of itself
    exact.SetName("e");

    LogCapture log;
    Log::Info(&derived, "m");
    Log::Info(&exact, "m");
    Log::Info(probe, "m");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[MoreDescribed] m #d",
                               "[Described] m",
                               "[DerivedProbe] m\nat P",
                           }));
}

}  // namespace
