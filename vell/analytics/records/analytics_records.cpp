/*
 * Holds the sink, outbox and answer callbacks of the current world behind static functions. Open
 * builds the sink and, given a url and a world, an outbox with a scene component that polls it
 * each frame. Write passes records to the sink; the outbox later reads them back from the sink's
 * files, so the two meet only through it. Reset takes everything down, at a world's end or before
 * a new Open.
 */
#include "vell/analytics/records/analytics_records.h"

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/net/http_system.h"
#include "engine/time/time.h"
#include "vell/tools/log.h"
#include "vell/tools/world_bound_state.h"

namespace vell {
namespace {

// Ticks the outbox once a frame. Kept out of the simulation's state: analytics never feeds it.
class RecordsHost final : public engine::Component {
public:
    std::function<void()> tick;
    void Update() override {
        if (tick) tick();
    }
};

struct State {
    std::unique_ptr<RecordSink> sink;
    std::unique_ptr<RecordOutbox> outbox;
    engine::Ref<RecordsHost> host;
    std::vector<RecordOutbox::AnswerCallback> answerCallbacks;
    bool warned = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void AnalyticsRecords::Open(const std::filesystem::path& directory, Settings settings) {
    // The old host goes first, since Reset clears the only reference to it kept here; otherwise a
    // second Open would leave two hosts ticking.
    if (RecordsHost* host = S().host.Get(); host && engine::World::HasCurrent())
        engine::World::Current().Destroy(host->OwnerPtr());
    // Reset also clears the answer callbacks, so those registered before Open are gone: register
    // them after it.
    Reset();
    WorldBoundState::ResetAtWorldEnd(&Reset);
    State& s = S();
    s.sink = std::make_unique<RecordSink>(directory, settings.sink);
    if (settings.outbox.url.empty() || !engine::World::HasCurrent()) return;
    s.outbox = std::make_unique<RecordOutbox>(*s.sink, engine::HttpSystem::Current(),
                                              std::move(settings.outbox));
    // The list is looked up when an answer comes, so callbacks added after Open are told too.
    s.outbox->OnAnswer([](const std::string& body) {
        for (const auto& callback : S().answerCallbacks) callback(body);
    });
    engine::World& world = engine::World::Current();
    engine::SceneObject* object =
        engine::SceneObject::Create("AnalyticsRecords", world.PersistentScene());
    object->SetPresentation(true);
    RecordsHost* host = object->AddComponent<RecordsHost>();
    // The outbox is fetched anew each frame rather than captured, because Reset may have destroyed
    // it while the host still ticks.
    host->tick = [] {
        if (RecordOutbox* outbox = S().outbox.get())
            outbox->Poll(engine::Time::RealtimeSinceStartup());
    };
    s.host = engine::Ref<RecordsHost>(host);
}

bool AnalyticsRecords::IsOpen() {
    return S().sink != nullptr;
}

void AnalyticsRecords::Write(const AnalyticsRecord& record) {
    State& s = S();
    if (!s.sink) {
        if (!s.warned) Log::Warning<AnalyticsRecords>("No record sink: analytics records dropped");
        s.warned = true;
        return;
    }
    s.sink->Write(record);
}

RecordSink* AnalyticsRecords::Sink() {
    return S().sink.get();
}

RecordOutbox* AnalyticsRecords::Outbox() {
    return S().outbox.get();
}

void AnalyticsRecords::OnCollectorAnswer(RecordOutbox::AnswerCallback callback) {
    // Registered here as well as in Open, so callbacks do not outlive the world even if no sink
    // was opened.
    WorldBoundState::ResetAtWorldEnd(&Reset);
    S().answerCallbacks.push_back(std::move(callback));
}

void AnalyticsRecords::Reset() {
    // At a world's end its objects go with it; the host's tick finds no outbox meanwhile.
    State& s = S();
    s.host = {};
    // The outbox goes before the sink: it holds a reference to the sink and cancels its running
    // request when destroyed.
    s.outbox.reset();
    s.sink.reset();
    s.answerCallbacks.clear();
    s.warned = false;
}

}  // namespace vell
