#pragma once

#include "platform/audio/Synth.h"

#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_map>

namespace gatewake {

struct BakedSound;

/// Makes the samples of recipes on a worker thread of its own, so that a long piece of music never holds up a frame.
/// The worker goes a piece at a time and always on with the shortest sound it has, so that a click asked for while
/// music is being made waits for one piece of it and not for all of it.
class SampleBaker {
public:
    /// Begins a recipe's render on the worker; the usual one takes the memory for its samples there.
    using Starter = std::function<SoundRender(const SoundRecipe& recipe)>;

    /// Samples of work in a piece: about a millisecond, and less than a frame on a slow machine.
    static constexpr int PieceSamples = 1 << 15;

    explicit SampleBaker(Starter start = [](const SoundRecipe& recipe) { return SoundRender(recipe); });
    /// Gives up whatever is not made yet after the piece under way, so that the program never waits at its end for a
    /// long render.
    ~SampleBaker();
    SampleBaker(const SampleBaker&) = delete;
    SampleBaker& operator=(const SampleBaker&) = delete;

    /// The sound of that recipe, made or being made. `clipName` names it should making it fail.
    std::shared_ptr<BakedSound> Find(const SoundRecipe& recipe, const std::string& clipName);
    /// The sound of that recipe where nobody hears it: the one made or being made if there is one, and otherwise a
    /// stand-in that lasts as long and is made at once, without samples.
    std::shared_ptr<BakedSound> FindStandIn(const SoundRecipe& recipe);
    /// Drops the sounds that are made and gives up those that are not.
    void Forget();
    /// Logs an error for each sound whose making failed since the last call. Main thread only, as the log is.
    void ReportFailures();

private:
    struct Job;
    using Jobs = std::list<Job>;

    void enqueue(Jobs& asked);
    void work(const std::stop_token& stop);
    /// Outside the lock. True once the job is over, whether its samples are made or it failed.
    bool makePiece(Job& job) const;
    /// Under the lock.
    void finish(Jobs::iterator job);

    const Starter start;
    /// Main thread only.
    std::unordered_map<std::string, std::shared_ptr<BakedSound>> made;
    std::unordered_map<std::string, std::shared_ptr<BakedSound>> standIns;

    // Outside the try around a piece the worker takes no memory, so that running out of it cannot end the program:
    // jobs move from list to list whole, and a failure is kept as it was thrown.
    /// Guards everything below it but the worker itself.
    std::mutex mutex;
    std::condition_variable_any wake;
    /// In the order asked for, so that of two sounds as long as each other the first asked for is made first.
    Jobs jobs;
    /// The job whose piece the worker is making outside the lock; it stays in `jobs` meanwhile.
    const Job* working = nullptr;
    /// Over, and not made; the main thread reports them.
    Jobs failed;
    /// Main thread only. Last, so that it has stopped before anything it reads is gone.
    std::jthread worker;
};

} // namespace gatewake
