#include "engine/core/workers.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace scoop {
namespace {

constexpr std::size_t kMostThreads = 8;
// Workers give way to the threads that make a frame, the software renderer's among them, so that pictures fetched
// ahead take the time that frames leave rather than the frame's own. Nicer, a worker runs less often; but a thread that
// has just got a processor keeps it for its turn, whatever its niceness, and a renderer's thread that waits for it
// holds up the others at the end of the frame. So the frame's threads ask for turns shorter than the workers', and one
// of them that wakes takes the processor at once from a worker, or from another program's thread that takes the
// system's own turns. The workers still get their share: one that holds what the frame needs (a lock, the GL's helper
// context) is never kept waiting for long, as it would be if it ran only when nothing else wanted the processor.
constexpr int kWorkerNiceness = 10;
constexpr int kNicest = 19;
// About as long as a renderer's thread works at a time; the system's own turns are a few milliseconds.
constexpr std::uint64_t kFramesTurnNs = 1'000'000;

#ifdef __linux__
// What the system's call takes, in its first form; not every C library declares it.
struct SchedulingAttributes {
    std::uint32_t size = sizeof(SchedulingAttributes);
    std::uint32_t policy = SCHED_OTHER;
    std::uint64_t flags = 0;
    std::int32_t niceness = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtimeNs = 0;
    std::uint64_t deadlineNs = 0;
    std::uint64_t periodNs = 0;
};

int OwnNiceness() { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }

// The calling thread's niceness and the length of the turns that it asks for, 0 for the system's own. A system that
// knows no such length takes the niceness alone.
void SetTurns(int niceness, std::uint64_t turnNs) {
    const SchedulingAttributes attributes{.niceness = niceness, .runtimeNs = turnNs};
    if (syscall(SYS_sched_setattr, 0, &attributes, 0) != 0)
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
}
#endif

// More workers than the processors that the process may use would only make the frame's threads wait for one.
std::size_t MostThreads() {
#ifdef __linux__
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::clamp<std::size_t>(CPU_COUNT(&allowed), 1, kMostThreads);
#endif
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
}

struct Job {
    Action work;
    Action done;
};

// Threads are made as jobs need them, so that one slow job does not hold up the others.
struct Pool {
    ~Pool() { Join(); }

    void Serve() {
#ifdef __linux__
        // A thread starts as nice as the one that made it, and with the turns that it asked for.
        Workers::GiveWay();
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
    if (++pool.unfinished > pool.threads.size() && pool.threads.size() < MostThreads())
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

void Workers::TakeShortTurns() {
#ifdef __linux__
    SetTurns(OwnNiceness(), kFramesTurnNs);
#endif
}

void Workers::GiveWay() {
#ifdef __linux__
    SetTurns(std::min(OwnNiceness() + kWorkerNiceness, kNicest), 0);
#endif
}

std::size_t Workers::Processors() { return MostThreads(); }

void Workers::Start() { pool.mainThread = std::this_thread::get_id(); }

void Workers::RunPosted() {
    for (const Action& action : TakePosted()) RunCallback("a completion", action);
}

void Workers::Stop() {
    pool.Join();
    TakePosted();
}

}  // namespace scoop
