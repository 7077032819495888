#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/BakedSound.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>

namespace gatewake {

GATEWAKE_COMPONENT(AudioClip);

namespace {

/// Makes samples on a thread of its own, one recipe after another, so that a long piece of music never holds up a
/// frame. Only the queue is shared with that thread.
class Baker {
public:
    std::shared_ptr<BakedSound> Find(const SoundRecipe& recipe) {
        std::string key = recipe.GetKey();
        if (const auto known = made.find(key); known != made.end())
            return known->second;
        auto sound = std::make_shared<BakedSound>();
        sound->key = key;
        sound->length = recipe.GetLength();
        Job job{sound, recipe, {}};
        sound->made = job.done.get_future().share();
        made.emplace(std::move(key), sound);
        enqueue(std::move(job));
        return sound;
    }

    void Forget() { made.clear(); }

private:
    struct Job {
        std::shared_ptr<BakedSound> sound;
        SoundRecipe recipe;
        std::promise<void> done;
    };

    void enqueue(Job job) {
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
        if (!worker.joinable())
            worker = std::jthread([this](std::stop_token stop) { work(stop); });
    }

    void work(std::stop_token stop) {
        while (true) {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [this] { return !jobs.empty(); }))
                return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job.sound->samples = Synth::Render(job.recipe);
            job.done.set_value();
        }
    }

    /// Main thread only.
    std::unordered_map<std::string, std::shared_ptr<BakedSound>> made;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> jobs;
    /// Last, so that it is stopped and joined before the queue goes.
    std::jthread worker;
};

Baker baker;
const StaticReset reset{[] { baker.Forget(); }};

} // namespace

BakedSound::~BakedSound() {
    AudioDevice::DeleteBuffer(buffer, bufferOpening);
}

void AudioClip::Describe(Fields& fields) {
    recipe.Describe(fields);
}

void AudioClip::Prepare() {
    if (!baked || baked->key != recipe.GetKey())
        baked = baker.Find(recipe);
}

bool AudioClip::IsReady() {
    Prepare();
    return baked->IsReady();
}

std::span<const float> AudioClip::GetSamples() {
    Prepare();
    baked->made.wait();
    return baked->samples;
}

const std::shared_ptr<BakedSound>& AudioClip::GetBaked() {
    Prepare();
    return baked;
}

} // namespace gatewake
