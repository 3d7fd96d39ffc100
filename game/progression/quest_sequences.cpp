/*
 * Runs the guided sequences of quests one at a time. QueueSequence adds a record and starts the
 * front one when none runs; the record stays in the queue while SequenceRoutine walks through its
 * steps. A finished run goes to EndSequence, which removes the record, counts the progress and
 * starts the next. A step that lacks its target calls StopQuestSequence instead, which moves the
 * record to the back. Steps find their targets by ID in one shared list, which the targets join
 * and leave themselves.
 */
#include <algorithm>
#include <memory>

#include "engine/core/float_text.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/quest_manager.h"
#include "game/progression/quest_sequence_target.h"

namespace game {
namespace {

// One list for the whole program: targets register before and after the manager exists.
std::vector<engine::Ref<QuestSequenceTarget>>& Targets() {
    static std::vector<engine::Ref<QuestSequenceTarget>> targets;
    return targets;
}

bool Tapped() {
    for (const engine::Touch& touch : engine::Input::Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    // Actions are walked by number from 0 to NavigateRight, so the enum must stay without gaps up
    // to there, and an action placed after it does not count as a tap.
    for (int action = 0; action <= static_cast<int>(engine::InputAction::NavigateRight); ++action)
        if (engine::Input::ActionPressed(static_cast<engine::InputAction>(action))) return true;
    return false;
}

void StopFocus() {
    if (UIManager* ui = Game::UI()) ui->StopFocus();
}

}  // namespace

void QuestManager::AddQuestSequenceTarget(QuestSequenceTarget& target) {
    auto& targets = Targets();
    // Targets destroyed without being removed are dropped here, and the search below keeps one
    // that is added twice from being listed twice.
    std::erase_if(targets, [](const auto& t) { return !t; });
    if (std::find(targets.begin(), targets.end(), &target) == targets.end())
        targets.emplace_back(&target);
}

void QuestManager::RemoveQuestSequenceTarget(QuestSequenceTarget& target) {
    std::erase_if(Targets(), [&](const auto& t) { return !t || t.Get() == &target; });
}

const std::vector<engine::Ref<QuestSequenceTarget>>& QuestManager::SequenceTargets() const {
    return Targets();
}

QuestSequenceTarget* QuestManager::FindTarget(std::string_view id) const {
    // When two listed targets share an ID, the one registered first is taken.
    for (const engine::Ref<QuestSequenceTarget>& target : Targets())
        if (target && target->ID() == id) return target.Get();
    return nullptr;
}

const QuestSequenceStep* QuestManager::CurrentStep() const {
    const game::Quest* quest = _currentSequence ? _currentSequence->Quest.Get() : nullptr;
    // An index of -1 means that a sequence is set but has not reached its first step.
    if (!quest || _currentStep < 0) return nullptr;
    const auto& steps = quest->Sequence.Steps;
    return static_cast<size_t>(_currentStep) < steps.size() ? &steps[size_t(_currentStep)]
                                                            : nullptr;
}

void QuestManager::QueueSequence(QuestProgress& record) {
    // The queue keeps the record's address, so a record must not move or be destroyed while it is
    // queued.
    if (std::find(_sequencesQueue.begin(), _sequencesQueue.end(), &record) == _sequencesQueue.end())
        _sequencesQueue.push_back(&record);
    if (!_currentSequence) StartSequence();
}

void QuestManager::StartSequence() {
    if (_sequencesQueue.empty()) return;
    _currentSequence = _sequencesQueue.front();
    _currentStep = -1;
    _stopped = false;
    _sequence = StartRoutine(SequenceRoutine(_currentSequence));
}

void QuestManager::StopQuestSequence(QuestProgress* record) {
    StopRoutine(_sequence);
    // SequenceRoutine reads this after its last step, so a stopped run is not counted as finished.
    _stopped = true;
    _currentSequence = nullptr;
    _currentStep = -1;
    // The overlay would leave only its hole to touch, for a sequence that no longer runs.
    StopFocus();
    std::erase(_sequencesQueue, record);
    if (!_sequencesQueue.empty()) StartSequence();
    // Put back after the next start, not before: a lone record that has just failed would
    // otherwise start again at once and could fail the same way. It waits until a sequence is
    // started again, for example by QueueSequence.
    if (record) _sequencesQueue.push_back(record);
}

void QuestManager::ClearAllQuestSequences() {
    StopRoutine(_sequence);
    _stopped = true;
    // Done while the current sequence is still known, since its steps name the targets whose
    // content is to be hidden. A step that holds seconds or a notice is skipped when no target has
    // that text as its ID.
    if (const game::Quest* quest = _currentSequence ? _currentSequence->Quest.Get() : nullptr)
        for (const QuestSequenceStep& step : quest->Sequence.Steps)
            if (QuestSequenceTarget* target = FindTarget(step.TargetID))
                target->SetContentActive(false);
    _currentSequence = nullptr;
    _currentStep = -1;
    StopFocus();
    _sequencesQueue.clear();
}

engine::Routine QuestManager::NextPass() {
    // On fixed steps while the game runs, as the interface takes its presses: the same steps at
    // any frame rate. By frames while it is paused.
    if (engine::Time::TimeScale() > 0)
        co_await engine::NextFixedStep{};
    else
        co_await engine::NextFrame{};
}

engine::Routine QuestManager::SequenceRoutine(QuestProgress* record) {
    const game::Quest* quest = record ? record->Quest.Get() : nullptr;
    if (!quest) co_return;
    // Whatever the routine waits for is told through this, which outlives a stopped routine.
    auto done = std::make_shared<bool>(false);
    for (size_t i = 0; i < quest->Sequence.Steps.size(); ++i) {
        _currentStep = static_cast<int>(i);
        // A copy, so the step stays the same across the waits below.
        const QuestSequenceStep step = quest->Sequence.Steps[i];
        engine::LogInfo("[QuestManager] The guide of {} at {} {}", quest->Name.Key,
                        EnumName(step.Type), step.TargetID);
        UIManager* ui = Game::UI();
        QuestSequenceTarget* target = nullptr;
        auto lookUp = [&] {
            target = FindTarget(step.TargetID);
            if (!target)
                engine::LogInfo("[QuestManager] The sequence of {} waits: no target {}",
                                quest->Name.Key, step.TargetID);
            return target != nullptr;
        };
        switch (step.Type) {
            case QuestStepType::WaitSeconds: {
                // Unscaled: a pausing window must not stall the guide.
                const std::optional<double> seconds = engine::ParseNumber(step.TargetID);
                // Text that is not a number gives no wait at all.
                double left = seconds ? *seconds : 0;
                while (left > 0) {
                    // Read before the wait, because NextPass chooses its kind of step by the time
                    // scale at that moment. With 0.05 left and fixed steps of 0.02, the rest goes
                    // 0.03, 0.01, -0.01: three passes.
                    const bool running = engine::Time::TimeScale() > 0;
                    co_await NextPass();
                    left -= running ? engine::Time::FixedDeltaTime()
                                    : engine::Time::UnscaledDeltaTime();
                }
                break;
            }
            case QuestStepType::WaitTap:
                // Waits one pass before looking, so that a tap which ended the previous step is
                // not taken for this one in the same pass.
                do co_await NextPass();
                while (!Tapped());
                break;
            case QuestStepType::FocusStart: {
                if (!lookUp() || !target->Rect() || !target->Button() || !ui) {
                    StopQuestSequence(record);
                    // Leaves at once: StopQuestSequence may already have started another sequence,
                    // and the fields now belong to that one.
                    co_return;
                }
                *done = false;
                // Tells when this very element is destroyed, while FindTarget tells when no target
                // with the ID is listed any more, as after it is disabled.
                engine::Ref<QuestSequenceTarget> held(target);
                ui->StartFocus(*target->Rect(), [done] { *done = true; });
                while (!*done) {
                    co_await NextPass();
                    // An element gone stops the guide instead of waiting for ever.
                    if (!*done && (!held || !FindTarget(step.TargetID))) {
                        StopQuestSequence(record);
                        co_return;
                    }
                }
                break;
            }
            case QuestStepType::FocusStop:
                StopFocus();
                break;
            case QuestStepType::TargetContentShow:
            case QuestStepType::TargetContentHide:
                if (!lookUp()) {
                    StopQuestSequence(record);
                    co_return;
                }
                target->SetContentActive(step.Type == QuestStepType::TargetContentShow);
                break;
            case QuestStepType::TargetActiveCheck:
                // Looks once and does not wait: the target has to be enabled at the moment the
                // step is reached.
                if (!lookUp()) {
                    StopQuestSequence(record);
                    co_return;
                }
                break;
            case QuestStepType::ScrollTarget: {
                *done = false;
                if (!lookUp() || !target->TryScroll([done] { *done = true; })) {
                    StopQuestSequence(record);
                    co_return;
                }
                engine::Ref<QuestSequenceTarget> held(target);
                while (!*done) {
                    co_await NextPass();
                    if (!*done && (!held || !FindTarget(step.TargetID))) {
                        StopQuestSequence(record);
                        co_return;
                    }
                }
                break;
            }
            case QuestStepType::FocusIdle:
                if (ui) ui->FocusIdle();
                break;
            case QuestStepType::Notification:
                if (ui) ui->ShowNotification(step.TargetID, NotificationType::Info);
                break;
        }
    }
    // A run that was stopped or replaced during its steps must not count as progress for its
    // quest.
    if (_stopped || _currentSequence != record) co_return;
    engine::LogInfo("[QuestManager] The guide of {} is done", quest->Name.Key);
    EndSequence();
}

void QuestManager::EndSequence() {
    QuestProgress* record = _currentSequence;
    // Cleared before AddProgress, whose completion event may lead a handler to queue a sequence;
    // that one can then start straight away.
    _currentSequence = nullptr;
    _currentStep = -1;
    std::erase(_sequencesQueue, record);
    if (record) record->AddProgress();
    // Checked again because such a handler may have started one already, and a second start would
    // leave two routines running.
    if (!_currentSequence && !_sequencesQueue.empty()) StartSequence();
}

}  // namespace game
