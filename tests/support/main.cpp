// The game keeps its state in statics, so every test runs in a process of its own.
//
//     <folder>_tests [--gtest_filter=PATTERNS] [-j JOBS] [--timeout SECONDS] [-v] [--in-process] [--cores N]
//
// -v also prints the output of tests that pass; --in-process is for running one test in a debugger. --cores keeps the
// program on the first N processors that it may use and gives the software renderer as many threads, so that a small
// machine can be measured on a large one.

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "support/layout_check.hpp"
#include "support/test_folder.hpp"
#include "support/virtual_display.hpp"

namespace scoop {
namespace {

namespace fs = std::filesystem;

fs::path g_TestFolder;

struct Options {
    size_t jobs = 2;
    unsigned timeout = 300;
    bool verbose = false;
    bool inProcess = false;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "-v") {
            options.verbose = true;
        } else if (option == "--in-process") {
            options.inProcess = true;
        } else if (option == "--cores" && hasValue) {
            ++i;  // Taken by UseCores.
        } else if (option == "--timeout" && hasValue) {
            options.timeout = std::stoi(argv[++i]);
        } else if (option.starts_with("-j") && (option.size() > 2 || hasValue)) {
            options.jobs = std::max(1, std::stoi(option.size() > 2 ? option.substr(2) : argv[++i]));
        } else {
            throw std::invalid_argument("unknown option " + option);
        }
    }
    return options;
}

bool MatchesAny(const std::string& name, const std::string& patterns) {
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ':');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

std::vector<std::string> SelectedTests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t dash = filter.find('-');
    const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
    const std::string unwanted = dash == std::string::npos ? "" : filter.substr(dash + 1);

    std::vector<std::string> names;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const auto& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
            if (MatchesAny(name, wanted) && !MatchesAny(name, unwanted)) names.push_back(name);
        }
    }
    return names;
}

fs::path MakeScratchFolder() {
    std::string path = fs::temp_directory_path() / "scoop-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    fs::create_directory(fs::path(path) / "data");
    return path;
}

// The graphics driver and the libraries it needs are loaded with the program rather than when a test first draws.
// A library loaded later gets its thread-local storage from malloc, and LeakSanitizer (of clang 16) records such a
// block's bounds from its address alone: when the block starts 16 bytes past a page boundary, it reads the two words
// before it as the bounds, and under AddressSanitizer those belong to the allocator. About one process in a few
// hundred then crashes in the check at its end ("Tracer caught signal 11"). Storage of a library that comes with the
// program lies in the static block, which the sanitizer knows. Children that the tests start do not inherit this.
constexpr const char* kOuterPreload = "SCOOP_OUTER_LD_PRELOAD";

bool AreLoaded(const std::string& libraries) {
    std::istringstream list(libraries);
    for (std::string library; std::getline(list, library, ':');) {
        if (!dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD)) return false;
    }
    return true;
}

void LoadEarlyLibraries(char** argv) {
    if (const char* outer = std::getenv(kOuterPreload)) {
        *outer ? setenv("LD_PRELOAD", outer, 1) : unsetenv("LD_PRELOAD");
        unsetenv(kOuterPreload);
        return;
    }
    const std::string early = EarlyLibraries();
    if (early.empty() || AreLoaded(early)) return;
    const char* outer = std::getenv("LD_PRELOAD");
    setenv(kOuterPreload, outer ? outer : "", 1);
    setenv("LD_PRELOAD", outer && *outer ? fmt::format("{}:{}", early, outer).c_str() : early.c_str(), 1);
    execv("/proc/self/exe", argv);
    std::cerr << argv[0] << ": cannot restart with the graphics driver loaded: " << strerror(errno) << '\n';
    std::exit(2);
}

// Before the graphics driver is loaded, which reads its number of threads when it starts; a restart keeps both.
void UseCores(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) != "--cores") continue;
        const int wanted = std::stoi(argv[i + 1]);
        cpu_set_t allowed;
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) throw std::runtime_error("cannot read the processors");
        if (wanted < 1 || wanted > CPU_COUNT(&allowed))
            throw std::invalid_argument(
                fmt::format("--cores {}: {} processors may be used", wanted, CPU_COUNT(&allowed)));
        for (int cpu = 0, taken = 0; taken < wanted; ++cpu) {
            if (!CPU_ISSET(cpu, &allowed)) continue;
            CPU_SET(cpu, &chosen);
            ++taken;
        }
        if (sched_setaffinity(0, sizeof chosen, &chosen) != 0)
            throw std::runtime_error("cannot keep to the processors");
        setenv("LP_NUM_THREADS", std::to_string(wanted).c_str(), 1);
    }
}

int RunHere(const fs::path& scratch) {
    g_TestFolder = scratch / "data";
    setenv("XDG_DATA_HOME", (scratch / "home").c_str(), 1);  // No test may reach the developer's own save.
    setenv("XDG_CONFIG_HOME", (scratch / "home").c_str(), 1);
    setenv("TZ", "UTC", 1);
    tzset();
    return RUN_ALL_TESTS();
}

// Runs tests side by side and reports each as it ends.
class Runner {
public:
    explicit Runner(Options options) : m_Options(options) {}

    // The findings of this program's shots are replaced by those of this run, then joined with the other programs'.
    int Run(const std::vector<std::string>& names) {
        std::error_code ignored;
        fs::remove_all(LayoutFindingsFolder(), ignored);
        for (const std::string& name : names) {
            if (m_Running.size() == m_Options.jobs) FinishOne();
            Start(name);
        }
        while (!m_Running.empty()) FinishOne();
        GatherLayoutFindings();
        for (const std::string& name : m_Failed) fmt::print("FAILED {}\n", name);
        fmt::print("{} passed, {} failed\n", names.size() - m_Failed.size(), m_Failed.size());
        return m_Failed.empty() && !names.empty() ? 0 : 1;
    }

private:
    struct Job {
        std::string name;
        fs::path scratch;
    };

    void Start(const std::string& name) {
        const Job job{name, MakeScratchFolder()};
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        if (child == 0) RunInChild(job);
        m_Running[child] = job;
    }

    [[noreturn]] void RunInChild(const Job& job) const {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        alarm(m_Options.timeout);
        const int output = open((job.scratch / "output").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        GTEST_FLAG_SET(filter, job.name);
        std::exit(RunHere(job.scratch));
    }

    void FinishOne() {
        int status = 0;
        const pid_t child = wait(&status);
        const auto entry = m_Running.extract(child);
        if (entry.empty()) return;
        kill(-child, SIGKILL);  // Whatever the test started and left behind.

        const Job& job = entry.mapped();
        if (status != 0) m_Failed.push_back(job.name);
        if (status != 0 || m_Options.verbose) PrintOutput(job, status);
        std::error_code ignored;
        fs::remove_all(job.scratch, ignored);
    }

    void PrintOutput(const Job& job, int status) const {
        fmt::print("---- {}\n", job.name);
        std::ifstream output(job.scratch / "output");
        for (std::string line; std::getline(output, line);) {
            if (!IsBoilerplate(line)) fmt::print("{}\n", line);
        }
        if (!WIFSIGNALED(status)) return;
        if (WTERMSIG(status) == SIGALRM) {
            fmt::print("Timed out after {} s\n", m_Options.timeout);
        } else {
            fmt::print("Ended by signal: {}\n", strsignal(WTERMSIG(status)));
        }
    }

    static bool IsBoilerplate(const std::string& line) {
        return line.empty() || MatchesAny(line,
                                          "Note? Google Test*:\\[=====*:\\[-----*:\\[ RUN *:\\[  PASSED *:"
                                          "\\[  FAILED *: 1 FAILED TEST");
    }

    Options m_Options;
    std::map<pid_t, Job> m_Running;
    std::vector<std::string> m_Failed;
};

}  // namespace

const std::filesystem::path& TestFolder() { return g_TestFolder; }

}  // namespace scoop

// No library is ever unloaded: what the graphics driver holds would look like a leak once it was gone.
extern "C" int dlclose(void*) { return 0; }

// SDL leaves a D-Bus buffer behind when it finds no session bus.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// A race fails the test that meets it, when the process ends. Those within libraries that were built without the
// sanitizer, which it cannot follow, are left out by the file that the test build names; the game that a test starts
// is told the same.
#ifdef SCOOP_THREAD_SUPPRESSIONS
constexpr const char* kThreadSanitizerOptions = "suppressions=" SCOOP_THREAD_SUPPRESSIONS;
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" const char* __tsan_default_options() { return kThreadSanitizerOptions; }
#endif

int main(int argc, char** argv) try {
#ifdef SCOOP_THREAD_SUPPRESSIONS
    setenv("TSAN_OPTIONS", kThreadSanitizerOptions, 0);
#endif
    scoop::UseCores(argc, argv);
    scoop::LoadEarlyLibraries(argv);
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const scoop::Options options = scoop::ParseOptions(argc, argv);
    if (!options.inProcess) return scoop::Runner(options).Run(scoop::SelectedTests());

    const auto scratch = scoop::MakeScratchFolder();
    const int result = scoop::RunHere(scratch);
    std::filesystem::remove_all(scratch);
    return result;
} catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 2;
}
