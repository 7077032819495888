#include "platform/audio/SampleBaker.h"

#include "platform/audio/BakedSound.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace gatewake {

/// One recipe to make. From being queued until it is over, the worker alone touches `render` and `failure`, and
/// touches `sound` only under the lock. A job dropped unfinished still completes `made`, through its broken promise,
/// and leaves its sound without samples.
struct SampleBaker::Job {
    std::shared_ptr<BakedSound> sound;
    SoundRecipe recipe;
    std::string clipName;
    /// Seconds of sound, by which the worker chooses what to go on with.
    float length = 0;
    std::promise<void> done;
    std::optional<SoundRender> render;
    /// Kept as it was thrown, since describing it could need memory that the worker may not have.
    std::exception_ptr failure;
    /// Under the lock: dropped while the worker was making a piece of it.
    bool isAbandoned = false;
};

namespace {

std::string describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "an unknown failure";
    }
}

} // namespace

SampleBaker::SampleBaker(Starter start) : start(std::move(start)) {}

SampleBaker::~SampleBaker() = default;

std::shared_ptr<BakedSound> SampleBaker::Find(const SoundRecipe& recipe, const std::string& clipName) {
    std::string key = recipe.GetKey();
    if (const auto known = made.find(key); known != made.end())
        return known->second;
    Jobs asked;
    Job& job = asked.emplace_back();
    auto sound = std::make_shared<BakedSound>();
    sound->key = key;
    sound->length = recipe.GetLength();
    sound->made = job.done.get_future().share();
    job.sound = sound;
    job.recipe = recipe;
    job.clipName = clipName;
    job.length = sound->length;
    made.emplace(std::move(key), sound);
    enqueue(asked);
    return sound;
}

std::shared_ptr<BakedSound> SampleBaker::FindStandIn(const SoundRecipe& recipe) {
    std::string key = recipe.GetKey();
    if (const auto known = made.find(key); known != made.end())
        return known->second;
    std::shared_ptr<BakedSound>& standIn = standIns[std::move(key)];
    if (!standIn) {
        standIn = std::make_shared<BakedSound>();
        standIn->key = recipe.GetKey();
        standIn->length = recipe.GetLength();
        standIn->isStandIn = true;
        std::promise<void> done;
        done.set_value();
        standIn->made = done.get_future().share();
    }
    return standIn;
}

void SampleBaker::Forget() {
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(jobs, [this](Job& job) {
            job.isAbandoned = true;
            // Let go of here, so that the worker, which ends the job under way, never ends a sound: the device's
            // copies of samples are the main thread's. Until this, `made` held every sound that a job holds.
            job.sound.reset();
            return &job != working;
        });
        failed.clear();
    }
    made.clear();
    standIns.clear();
}

void SampleBaker::ReportFailures() {
    Jobs reported;
    {
        const std::scoped_lock lock(mutex);
        reported.splice(reported.end(), failed);
    }
    for (const Job& job : reported)
        Log::Error("{0}: its sound could not be made, so it plays as silence: {1}", job.clipName,
                   describe(job.failure));
}

void SampleBaker::enqueue(Jobs& asked) {
    {
        const std::scoped_lock lock(mutex);
        jobs.splice(jobs.end(), asked);
    }
    wake.notify_one();
    if (!worker.joinable())
        worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void SampleBaker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The wait holds when there are jobs even if a stop was asked for meanwhile.
    while (wake.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const Jobs::iterator job = std::ranges::min_element(jobs, {}, &Job::length);
        working = &*job;
        lock.unlock();
        const bool isOver = makePiece(*job);
        lock.lock();
        working = nullptr;
        if (isOver || job->isAbandoned)
            finish(job);
    }
}

bool SampleBaker::makePiece(Job& job) const {
    try {
        if (!job.render)
            job.render.emplace(start(job.recipe));
        return job.render->Advance(PieceSamples);
    } catch (...) {
        job.failure = std::current_exception();
    }
    return true;
}

void SampleBaker::finish(Jobs::iterator job) {
    const bool isFailed = job->failure && !job->isAbandoned;
    if (!job->isAbandoned && !isFailed)
        job->sound->samples = job->render->TakeSamples();
    // Only now, since whoever waits for the sound reads its samples as soon as it wakes.
    job->done.set_value();
    if (isFailed)
        failed.splice(failed.end(), jobs, job);
    else
        jobs.erase(job);
}

} // namespace gatewake
