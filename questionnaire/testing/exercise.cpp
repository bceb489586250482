// The random exercise: the options, the seeded generation of sequences, their replay and
// shortening, and the report of what failed.
#include "exercise.h"

#include "player.h"

#include <QDebug>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>

namespace questionnaire::testing {

namespace {

// Replays of a failing sequence allowed while shortening it.
constexpr int ShrinkBudget = 400;

// Weighs each enabled kind that the player's present state allows, so the sequence of a seed
// depends on the enabled actions and on how the windows answered earlier steps, not on the seed
// alone. Excluding an action can change every later step of the same seed.
TStep Generate(QRandomGenerator &random, const TPlayer &player, const std::vector<TActionKind> &enabled)
{
    std::vector<std::pair<TActionKind, int>> choices;
    int total = 0;
    for (const TActionInfo &info : ActionInfos) {
        if (std::find(enabled.begin(), enabled.end(), info.Kind) != enabled.end()
            && player.Applicable(info.Kind)) {
            choices.emplace_back(info.Kind, info.Weight);
            total += info.Weight;
        }
    }
    // Braces evaluate the four draws left to right, which function arguments would not promise, so
    // a seed gives them in a fixed order. Resize stands as the kind if nothing was applicable.
    TStep step{TActionKind::Resize, {random.generate(), random.generate(), random.generate(), random.generate()}};
    // The roll lies from 0 to total - 1, and each kind passed over takes its weight off it. With
    // weights 5, 3 and 2, a roll of 6 passes the first, becomes 1 and picks the second.
    int roll = total > 0 ? int(random.bounded(total)) : 0;
    for (const auto &[kind, weight] : choices) {
        if (roll < weight) {
            step.Kind = kind;
            break;
        }
        roll -= weight;
    }
    return step;
}

// The steps played from fresh windows, up to the first that failed, and what each did.
struct TOutcome
{
    std::vector<TStep> Steps;
    std::optional<TFailure> Failure;
    QStringList Log;
};

// Plays from fresh windows the steps that `next` gives, until it gives none or one fails.
template <typename NextStep>
TOutcome PlaySteps(const TProgramDescription &model, const TExerciseOptions &options, NextStep next)
{
    TOutcome outcome;
    // Declared before the player that works on them, so that the windows are destroyed after it.
    const std::unique_ptr<TWindowsUnderTest> windows = model.NewWindows();
    TPlayer player(model, options, *windows);
    // A layout error is a failure without any step: Steps and Log stay empty, and callers must not
    // take the last step unasked.
    if (!player.LayoutError().isEmpty()) {
        outcome.Failure = TFailure{0, TCheck::Rows, player.LayoutError()};
        return outcome;
    }
    // `next` sees the player as the previous step left it. The step is stored before it is played,
    // so a failing step is the last of Steps and its line the last of Log.
    while (const std::optional<TStep> step = next(player)) {
        const int i = int(outcome.Steps.size());
        outcome.Steps.push_back(*step);
        outcome.Failure = player.Play(*step);
        outcome.Log << QStringLiteral("%1. %2: %3").arg(i + 1).arg(ActionName(step->Kind), player.StepLog());
        if (outcome.Failure) {
            outcome.Failure->Step = i;
            break;
        }
    }
    return outcome;
}

// Plays the sequence of `options.Steps` steps that `seed` generates.
TOutcome PlayRandom(const TProgramDescription &model, const TExerciseOptions &options, unsigned seed)
{
    QRandomGenerator random(seed);
    int played = 0;
    return PlaySteps(model, options, [&](const TPlayer &player) -> std::optional<TStep> {
        if (played == options.Steps)
            return std::nullopt;
        ++played;
        return Generate(random, player, options.Actions);
    });
}

// Plays `steps` again.
TOutcome Replay(const TProgramDescription &model, const TExerciseOptions &options,
                const std::vector<TStep> &steps)
{
    std::size_t played = 0;
    return PlaySteps(model, options, [&](const TPlayer &) -> std::optional<TStep> {
        if (played == steps.size())
            return std::nullopt;
        // The recorded steps come back without asking Applicable again, so a shortened sequence
        // may hold a step that Generate would not have chosen at that point.
        return steps[played++];
    });
}

// Leaves out ever smaller runs of steps while the sequence still fails the same check.
std::vector<TStep> Shorten(const TProgramDescription &model, const TExerciseOptions &options,
                           std::vector<TStep> steps, TCheck check)
{
    // Counts replays over all chunk sizes together, so a long sequence may come back before runs
    // of one step were tried.
    int budget = ShrinkBudget;
    // Halves the run each round: ten steps are tried with runs of 5, 2 and 1. An empty sequence
    // enters with a run of 1, replays nothing and comes back empty.
    for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1 && budget > 0; chunk /= 2) {
        // After a successful cut `start` stays, because the steps behind the cut have moved into
        // its place; otherwise it passes the run that is needed.
        for (std::size_t start = 0; start + chunk <= steps.size() && budget > 0; --budget) {
            std::vector<TStep> candidate = steps;
            candidate.erase(candidate.begin() + std::ptrdiff_t(start), candidate.begin() + std::ptrdiff_t(start + chunk));
            const TOutcome outcome = Replay(model, options, candidate);
            // Takes the steps played rather than the candidate, which also drops whatever followed
            // the failing step. Only the check has to match; the action that fails may become
            // another.
            if (!outcome.Steps.empty() && outcome.Failure && outcome.Failure->Check == check)
                steps = outcome.Steps;
            else
                start += chunk;
        }
        if (chunk == 1)
            break;
    }
    return steps;
}

} // namespace

TExerciseOptions ExerciseOptions(int sequences, int steps)
{
    TExerciseOptions options;
    // Gives 0 where the variable is unset or no number, so the caller's count replaces that as
    // well as zero and negative values.
    options.Sequences = qEnvironmentVariableIntValue("QUESTIONNAIRE_EXERCISE_SEQUENCES");
    if (options.Sequences <= 0)
        options.Sequences = sequences;
    options.Steps = qEnvironmentVariableIntValue("QUESTIONNAIRE_EXERCISE_STEPS");
    if (options.Steps <= 0)
        options.Steps = steps;
    bool seeded = false;
    // Zero is a valid seed, so the conversion's flag, not the value, tells whether one was given.
    const unsigned seed = qEnvironmentVariable("QUESTIONNAIRE_EXERCISE_SEED").toUInt(&seeded);
    if (seeded)
        options.FirstSeed = seed;
    // One list serves actions and checks. Names must match exactly, case included, and blanks are
    // not trimmed: in "a, b" the second entry is " b".
    const QStringList excluded = qEnvironmentVariable("QUESTIONNAIRE_EXERCISE_EXCLUDE").split(QLatin1Char(','));
    for (const TActionInfo &info : ActionInfos) {
        if (!excluded.contains(QString::fromLatin1(info.Name)))
            options.Actions.push_back(info.Kind);
    }
    for (const auto &[check, name] : CheckNames) {
        if (!excluded.contains(QString::fromLatin1(name)))
            options.Checks.push_back(check);
    }
    return options;
}

namespace {

// Written by the exercise's thread, read by the watchdog's.
std::atomic<int> PlayingSequence{-1};
std::atomic<int> SequenceCount{0};
std::atomic<unsigned> PlayingSeed{0};
std::atomic<bool> Shortening{false};

} // namespace

QString ExercisePosition()
{
    const int sequence = PlayingSequence.load();
    // Still -1 before the first sequence; the message handler then leaves the message as it is.
    if (sequence < 0)
        return {};
    const unsigned seed = PlayingSeed.load();
    return QStringLiteral("%1 sequence %2 of %3, seed %4 (replay with "
                          "QUESTIONNAIRE_EXERCISE_SEED=%4 QUESTIONNAIRE_EXERCISE_SEQUENCES=1)")
            .arg(Shortening.load() ? QStringLiteral("shortening the failing") : QStringLiteral("playing"))
            .arg(sequence + 1).arg(SequenceCount.load()).arg(seed);
}

bool Exercise(const TProgramDescription &model, const TExerciseOptions &options)
{
    struct TFound
    {
        unsigned Seed;
        int Step;
        std::vector<TStep> Steps;
    };
    // The first failure of each check after each kind of action.
    std::map<std::pair<TCheck, TActionKind>, TFound> found;
    SequenceCount = options.Sequences;
    for (int i = 0; i < options.Sequences; ++i) {
        const unsigned seed = options.FirstSeed + unsigned(i);
        // Stored before the sequence number, so that a reader who finds the first sequence started
        // also finds its seed.
        PlayingSeed = seed;
        PlayingSequence = i;
        const TOutcome outcome = PlayRandom(model, options, seed);
        if (!outcome.Failure)
            continue;
        // Without steps the layout failed before any action, and Resize merely fills the key.
        const TActionKind kind = outcome.Steps.empty() ? TActionKind::Resize : outcome.Steps.back().Kind;
        // Keeps an entry already there, so the earliest sequence with this check and action is the
        // one reported.
        found.try_emplace({outcome.Failure->Check, kind}, TFound{seed, outcome.Failure->Step, outcome.Steps});
    }

    // Shortening waits until all sequences have been played. `kind` is the whole key here: the
    // check first, then the action.
    for (auto &[kind, failure] : found) {
        Shortening = true;
        PlayingSeed = failure.Seed;
        // Undoes the addition that made the seed, even where that wrapped: a first seed of
        // 4294967295 gives sequence 1 the seed 0, and 0 - 4294967295 is 1 again.
        PlayingSequence = int(failure.Seed - options.FirstSeed);
        QStringList report;
        const std::vector<TStep> shortest = Shorten(model, options, failure.Steps, kind.first);
        // Shorten returns only steps, so one more run supplies the log and the failure's detail.
        const TOutcome replay = Replay(model, options, shortest);
        report << QStringLiteral("%1 failed with seed %2 at step %3 of %4 (%5; replay with "
                                 "QUESTIONNAIRE_EXERCISE_SEED=%2 QUESTIONNAIRE_EXERCISE_SEQUENCES=1); "
                                 "the shortest failing sequence found has %6 steps:")
                          .arg(CheckName(kind.first)).arg(failure.Seed).arg(failure.Step + 1)
                          .arg(options.Steps).arg(ActionName(kind.second)).arg(replay.Steps.size());
        for (const QString &line : replay.Log)
            report << QStringLiteral("    ") + line;
        report << QStringLiteral("    -> ") + (replay.Failure ? replay.Failure->Detail : QStringLiteral("passed on replay"));
        qInfo().noquote() << report.join(QLatin1Char('\n'));
    }
    return found.empty();
}

} // namespace questionnaire::testing
