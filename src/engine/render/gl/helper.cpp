/*
 * Runs GL work on worker threads in a context of its own and lets callers poll or wait for each
 * job. Run counts the job and queues it; the worker takes the context lock, binds, works, unbinds,
 * and then finishes the job and lowers the count on which the destructor waits.
 */
#include "engine/render/gl/helper.hpp"

#include <GLES3/gl3.h>

#include "engine/core/frame_profile.hpp"
#include "engine/core/workers.hpp"

namespace scoop {
namespace {

GlHelper* current = nullptr;

}  // namespace

bool GlHelper::Job::Done() const {
    const std::lock_guard lock(m_Mutex);
    return m_Done;
}

bool GlHelper::Job::Wait() const {
    const FrameProfile::Scope waiting(FrameProfile::Part::Waiting);
    std::unique_lock lock(m_Mutex);
    m_Finished.wait(lock, [&] { return m_Done; });
    return m_Worked;
}

void GlHelper::Job::Finish(bool worked) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Done = true;
        m_Worked = worked;
    }
    m_Finished.notify_all();
}

GlHelper::GlHelper(std::function<bool(bool)> bind) : m_Shared(std::make_shared<Shared>()) {
    m_Shared->bind = std::move(bind);
}

GlHelper::~GlHelper() {
    if (current == this) current = nullptr;
    std::unique_lock lock(m_Shared->mutex);
    m_Shared->idle.wait(lock, [&] { return m_Shared->unfinished == 0; });
}

GlHelper* GlHelper::Current() { return current; }

void GlHelper::SetCurrent(GlHelper* helper) { current = helper; }

std::shared_ptr<const GlHelper::Job> GlHelper::Run(std::function<void()> work) {
    auto job = std::make_shared<Job>();
    {
        const std::lock_guard lock(m_Shared->mutex);
        ++m_Shared->unfinished;
    }
    // The job holds Shared itself: it still releases the locks in it after the destructor may have
    // seen the count reach zero.
    Workers::Run([shared = m_Shared, job, work = std::move(work)] {
        const auto finish = [&](bool worked) {
            job->Finish(worked);
            const std::lock_guard lock(shared->mutex);
            --shared->unfinished;
            shared->idle.notify_all();
        };
        const std::lock_guard context(shared->context);
        if (!shared->bind(true)) {
            finish(false);
            return;
        }
        try {
            work();
            // The drawing context sees the texture as it is once the GL is done with it here.
            glFinish();
        } catch (...) {
            // Finished before the exception goes on, or Wait and the destructor would block
            // forever. The context is let go first, so that the next job's thread can bind it.
            shared->bind(false);
            finish(false);
            throw;
        }
        shared->bind(false);
        finish(true);
    });
    return job;
}

}  // namespace scoop
