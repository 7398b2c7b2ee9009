#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace scoop {

// A second GL context that shares its textures with the one that draws, in which workers do what takes the GL long and
// draws nothing, such as making room for a large texture, while the frames go on. What a job changes shows to the
// drawing context once the job is done and the texture is bound again. Its jobs are the workers' own, so that waiting
// for the workers waits for them too.
class GlHelper {
public:
    class Job {
    public:
        bool Done() const;
        // False if the context could not be made current, and nothing was done.
        bool Wait() const;

    private:
        friend class GlHelper;
        void Finish(bool worked);

        mutable std::mutex m_Mutex;
        mutable std::condition_variable m_Finished;
        bool m_Done = false;
        bool m_Worked = false;
    };

    // `bind(true)` makes the context current on the calling thread and `bind(false)` lets go of it; each is true if it
    // could.
    explicit GlHelper(std::function<bool(bool)> bind);
    // Waits for the jobs given.
    ~GlHelper();
    GlHelper(const GlHelper&) = delete;
    GlHelper& operator=(const GlHelper&) = delete;

    // The helper of the context that draws, if it has one.
    static GlHelper* Current();
    static void SetCurrent(GlHelper* helper);

    // One job at a time has the context, so jobs are done one after the other, though not always in the order given.
    std::shared_ptr<const Job> Run(std::function<void()> work);

private:
    struct Shared {
        std::function<bool(bool)> bind;
        std::mutex context;
        std::mutex mutex;
        std::condition_variable idle;
        int unfinished = 0;
    };
    std::shared_ptr<Shared> m_Shared;
};

}  // namespace scoop
