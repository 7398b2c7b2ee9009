#include "engine/core/workers.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace scoop {
namespace {

constexpr std::size_t kMostThreads = 8;
// Workers give way to the threads that make a frame, the software renderer's among them, so that pictures fetched
// ahead take the time that frames leave rather than the frame's own.
constexpr int kWorkerNiceness = 10;
constexpr int kNicest = 19;

struct Job {
    Action work;
    Action done;
};

// Threads are made as jobs need them, so that one slow job does not hold up the others.
struct Pool {
    ~Pool() { Join(); }

    void Serve() {
#ifdef __linux__
        // A thread starts as nice as the one that made it.
        const auto self = static_cast<id_t>(gettid());
        setpriority(PRIO_PROCESS, self, std::min(getpriority(PRIO_PROCESS, self) + kWorkerNiceness, kNicest));
#endif
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            RunCallback("background work", job.work);
            job.work = nullptr;
            lock.lock();
            if (job.done) posted.push_back(std::move(job.done));
            if (--unfinished == 0) idle.notify_all();
        }
    }

    void Join() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return unfinished == 0; });
        stopping = true;
        lock.unlock();
        wake.notify_all();
        for (std::thread& thread : std::exchange(threads, {})) thread.join();
        stopping = false;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::vector<Action> posted;
    std::vector<std::thread> threads;
    std::size_t unfinished = 0;
    bool stopping = false;
    std::thread::id mainThread = std::this_thread::get_id();
};

Pool pool;

std::vector<Action> TakePosted() {
    const std::lock_guard lock(pool.mutex);
    return std::exchange(pool.posted, {});
}

}  // namespace

void Workers::Run(Action work, Action done) {
    const std::lock_guard lock(pool.mutex);
    pool.jobs.push_back({std::move(work), std::move(done)});
    if (++pool.unfinished > pool.threads.size() && pool.threads.size() < kMostThreads)
        pool.threads.emplace_back(&Pool::Serve, &pool);
    pool.wake.notify_one();
}

void Workers::PostToMainThread(Action action) {
    const std::lock_guard lock(pool.mutex);
    pool.posted.push_back(std::move(action));
}

bool Workers::OnMainThread() { return std::this_thread::get_id() == pool.mainThread; }

void Workers::WaitUntilIdle() {
    std::unique_lock lock(pool.mutex);
    pool.idle.wait(lock, [] { return pool.unfinished == 0; });
}

bool Workers::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(pool.mutex);
    return pool.idle.wait_until(lock, deadline, [] { return pool.unfinished == 0; });
}

void Workers::Start() { pool.mainThread = std::this_thread::get_id(); }

void Workers::RunPosted() {
    for (const Action& action : TakePosted()) RunCallback("a completion", action);
}

void Workers::Stop() {
    pool.Join();
    TakePosted();
}

}  // namespace scoop
