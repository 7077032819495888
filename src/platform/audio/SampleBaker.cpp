#include "platform/audio/SampleBaker.h"

#include "platform/audio/BakedSound.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <optional>

namespace gatewake {

/// One recipe to make. Once it is queued the worker alone touches `render` and `failure`, and touches `sound` only
/// under the lock. A job dropped unfinished still completes `made`, through its broken promise, and leaves its sound
/// without samples.
struct SampleBaker::Job {
    std::shared_ptr<BakedSound> sound;
    SoundRecipe recipe;
    std::string clipName;
    /// Seconds of sound, by which the worker chooses what to go on with.
    float length = 0;
    std::promise<void> done;
    std::optional<SoundRender> render;
    std::optional<std::string> failure;
    /// Under the lock: dropped while the worker was making a piece of it.
    bool isAbandoned = false;
};

SampleBaker::SampleBaker(Starter start) : start(std::move(start)) {}

SampleBaker::~SampleBaker() = default;

std::shared_ptr<BakedSound> SampleBaker::Find(const SoundRecipe& recipe, const std::string& clipName) {
    std::string key = recipe.GetKey();
    if (const auto known = made.find(key); known != made.end())
        return known->second;
    auto job = std::make_unique<Job>();
    auto sound = std::make_shared<BakedSound>();
    sound->key = key;
    sound->length = recipe.GetLength();
    sound->made = job->done.get_future().share();
    job->sound = sound;
    job->recipe = recipe;
    job->clipName = clipName;
    job->length = sound->length;
    made.emplace(std::move(key), sound);
    enqueue(std::move(job));
    return sound;
}

void SampleBaker::Forget() {
    made.clear();
    const std::scoped_lock lock(mutex);
    std::erase_if(jobs, [this](const std::unique_ptr<Job>& job) {
        job->isAbandoned = true;
        // Let go of here, so that the worker, which ends the job under way, never ends a sound: the device's copies
        // of samples are the main thread's.
        job->sound.reset();
        return job.get() != working;
    });
    failures.clear();
}

void SampleBaker::ReportFailures() {
    std::vector<Failure> reported;
    {
        const std::scoped_lock lock(mutex);
        reported.swap(failures);
    }
    for (const Failure& failure : reported)
        Log::Error("{0}: its sound could not be made, so it plays as silence: {1}", failure.clipName, failure.what);
}

void SampleBaker::enqueue(std::unique_ptr<Job> job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
    if (!worker.joinable())
        worker = std::jthread([this](std::stop_token stop) { work(stop); });
}

void SampleBaker::work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The wait holds when there are jobs even if a stop was asked for meanwhile.
    while (wake.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        Job& job =
            **std::ranges::min_element(jobs, {}, [](const std::unique_ptr<Job>& queued) { return queued->length; });
        working = &job;
        lock.unlock();
        const bool isOver = makePiece(job);
        lock.lock();
        working = nullptr;
        if (isOver || job.isAbandoned)
            finish(job);
    }
}

bool SampleBaker::makePiece(Job& job) const {
    try {
        if (!job.render)
            job.render.emplace(start(job.recipe));
        return job.render->Advance(PieceSamples);
    } catch (const std::exception& failure) {
        job.failure = failure.what();
    } catch (...) {
        job.failure = "an unknown failure";
    }
    return true;
}

void SampleBaker::finish(Job& job) {
    if (!job.isAbandoned)
        keep(job);
    job.done.set_value();
    std::erase_if(jobs, [&job](const std::unique_ptr<Job>& queued) { return queued.get() == &job; });
}

void SampleBaker::keep(Job& job) {
    if (job.failure) {
        failures.push_back({job.clipName, *job.failure});
        return;
    }
    job.sound->samples = job.render->TakeSamples();
}

} // namespace gatewake
