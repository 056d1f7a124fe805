// Start-up benchmark: runs the real window and its three stock-Qt floors in
// turn (program, empty window, three tabs, stock widgets, program, ...), each to its first
// frame, and reports medians of wall time and peak resident memory.
//
//   startup_runner [--runs N] [--platform offscreen|xcb] [--bin-dir DIR]
//
// Before timing it checks that the stock floor holds the same widgets as the
// real window (by class, tab page and visibility) and has the same size.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Command-line settings; runs defaults to 30, and parseOptions fills in an empty binDir or
// programPath.
struct Options {
    int runs = 30;
    std::string platform;
    std::string binDir;
    std::string programPath; // the program itself, for its command line
};

// One run's wall time in milliseconds, and its peak resident set as wait4 reports it in ru_maxrss
// (kilobytes on Linux).
struct Sample {
    double ms = 0;
    long rssKiB = 0;
};

// One executable to time: the label printed in the table, the path, and fixed arguments. samples
// gains one entry per round, so index i of every variant comes from the same round, which the
// ratio loops rely on.
struct Variant {
    const char *label;
    std::string path;
    std::vector<std::string> args;
    std::vector<Sample> samples;
};

// Every check in the runner ends here: the message goes to stderr and the process exits with
// status 1.
[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startup_runner: %s\n", message.c_str());
    std::exit(1);
}

// Runs one program to its end; its output goes to `outputFd` (or nowhere).
Sample runOnce(const Variant &v, const std::vector<std::string> &extra, int outputFd = -1)
{
    // argv[0] is the path itself, followed by the variant's fixed arguments and then this call's
    // extra ones, such as "--census".
    std::vector<std::string> args{v.path};
    args.insert(args.end(), v.args.begin(), v.args.end());
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char *> argv;
    // data() gives the mutable char* that execv wants; the strings in args stay alive until the
    // function returns, past the exec.
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    timespec start{}, end{};
    // The clock starts before fork, so the time covers process creation, exec, loading and the
    // whole run until the child exits.
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        // In the child, stdout goes to outputFd when one is given and to /dev/null otherwise;
        // stderr always goes to /dev/null.
        const int null = open("/dev/null", O_WRONLY);
        dup2(outputFd >= 0 ? outputFd : null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit avoids running the parent's copied exit handlers
        // and stdio buffers, and status 127 makes the parent stop below.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 both reaps the child and returns its resource usage; a wait interrupted by a signal
    // (EINTR) is retried instead of failing.
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR)
            fail("wait4 failed");
    clock_gettime(CLOCK_MONOTONIC, &end);
    // A nonzero exit or a death by signal stops the whole benchmark rather than recording that
    // run's time.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(v.path + " did not exit cleanly (status " + std::to_string(status) + ")");
    // Example: a start of 1.9 s and an end of 2.1 s give 1000 ms from the seconds and -800 ms from
    // the nanoseconds, 200 ms in all.
    return {double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6,
            usage.ru_maxrss};
}

std::string runForOutput(const Variant &v, const std::vector<std::string> &extra)
{
    // mkstemp replaces the six X's with a unique name and opens the file for reading and writing.
    char name[] = "/tmp/startup_runner_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        fail("cannot create a temporary file");
    // Unlinking at once keeps the open descriptor usable while leaving no file behind once it is
    // closed, even if runOnce calls fail.
    unlink(name);
    runOnce(v, extra, fd);
    std::string text;
    // The child wrote through the same open file description, so the shared offset sits at the end
    // of its output; it must be rewound before reading.
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(fd);
    return text;
}

// What a program prints under "--census": its window size and a count for each "scope class
// visibility" key.
struct Census {
    int width = 0, height = 0;
    std::map<std::string, int> counts;
};

// Only "size W H" and "count SCOPE CLASS VISIBILITY N" lines matter; any other line is ignored. A
// repeated key keeps its last count, and a missing size line leaves 0 x 0, which main takes as no
// census.
Census parseCensus(const std::string &text)
{
    Census c;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "size") {
            words >> c.width >> c.height;
        } else if (kind == "count") {
            std::string scope, cls, visibility;
            int n = 0;
            words >> scope >> cls >> visibility >> n;
            // E.g. "count p QLabel hidden 49" stores 49 under the key "p QLabel hidden".
            c.counts[scope + ' ' + cls + ' ' + visibility] = n;
        }
    }
    return c;
}

// Fails, listing the differences, unless the floor holds what the window holds.
void checkSameWidgets(const Census &program, const Census &floor)
{
    // Each key seen in either census maps to a pair of (window count, floor count); a side that
    // lacks the key keeps 0, so a class present on one side only shows as a difference.
    std::map<std::string, std::pair<int, int>> both;
    for (const auto &[key, n] : program.counts)
        both[key].first = n;
    for (const auto &[key, n] : floor.counts)
        both[key].second = n;
    int differences = 0;
    int total = 0;
    for (const auto &[key, n] : both) {
        // total counts the window's widgets only.
        total += n.first;
        if (n.first != n.second) {
            std::fprintf(stderr, "  %-50s program %4d  stock floor %4d\n", key.c_str(), n.first,
                         n.second);
            ++differences;
        }
    }
    // The differences have already been listed by this point, so a size mismatch still shows them
    // before exiting.
    if (program.width != floor.width || program.height != floor.height)
        fail("the stock floor's size differs from the window's");
    // total == 0 rejects a window census with no counts, which would otherwise match a floor with
    // none.
    if (differences > 0 || total == 0)
        fail("the stock floor does not hold the same widgets as the window");
    std::printf("widgets: %d in the window, the same classes, pages and visibility in the stock "
                "floor\n",
                total);
}

// Takes the vector by value, so sorting leaves the caller's copy untouched. An odd count gives the
// middle value; an even one gives the mean of the two middle values, e.g. {4,1,3,2} gives 2.5 for
// doubles but 2 for longs. Callers always have at least one sample, since runs is at least 1.
template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each flag needs a following value; an unknown flag, or a flag at the end with no value, prints
// the usage and exits.
Options parseOptions(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            o.runs = std::atoi(argv[++i]);
        else if (a == "--platform" && i + 1 < argc)
            o.platform = argv[++i];
        else if (a == "--bin-dir" && i + 1 < argc)
            o.binDir = argv[++i];
        else if (a == "--program" && i + 1 < argc)
            o.programPath = argv[++i];
        else
            fail("usage: startup_runner [--runs N] [--platform offscreen|xcb] [--bin-dir DIR] "
                 "[--program PATH]");
    }
    if (o.runs < 1)
        fail("--runs must be at least 1");
    // Without --bin-dir, the runner looks for the benchmarks beside itself. readlink does not
    // terminate the buffer, so the length n is used to build the path, e.g.
    // "/build/bench/startup_runner" becomes "/build/bench".
    if (o.binDir.empty()) {
        std::array<char, 4096> self{};
        const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
        std::string path = n > 0 ? std::string(self.data(), std::size_t(n)) : std::string(argv[0]);
        o.binDir = path.substr(0, path.find_last_of('/'));
    }
    if (o.programPath.empty())
        o.programPath = RP_PROGRAM_PATH;
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    Options options = parseOptions(argc, argv);
    // An explicit --platform wins; otherwise an existing QT_QPA_PLATFORM is kept and an unset one
    // becomes offscreen. The children inherit this environment through execv.
    if (!options.platform.empty())
        setenv("QT_QPA_PLATFORM", options.platform.c_str(), 1);
    else if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    Variant program{"program", options.binDir + "/startup_program", {}, {}};
    Variant empty{"empty window", options.binDir + "/startup_floor_empty", {}, {}};
    Variant tabs{"three tabs", options.binDir + "/startup_floor_tabs", {}, {}};
    Variant stock{"stock widgets", options.binDir + "/startup_floor_stock", {}, {}};
    // A saved 25-channel plan: opened in the window to its figures, and
    // reported as text by the program itself, with no window, as a script would.
    const std::string plan = options.binDir + "/data/25-channels.rplan";
    Variant opened{"open plan", options.binDir + "/startup_program", {"--open", plan}, {}};
    Variant text{"text report", options.programPath, {"--report", "text", plan}, {}};

    // The window's census is taken first because its size is passed to every floor as "--size W
    // H".
    const Census real = parseCensus(runForOutput(program, {"--census"}));
    if (real.width <= 0 || real.height <= 0)
        fail("no census from " + program.path);
    const std::vector<std::string> size{"--size", std::to_string(real.width),
                                        std::to_string(real.height)};
    empty.args = size;
    tabs.args = size;
    stock.args = size;
    // The stock floor must match class for class and in size, and the empty floor must match in
    // size; the three-tab floor is not checked.
    checkSameWidgets(real, parseCensus(runForOutput(stock, {"--census"})));
    const Census emptyCensus = parseCensus(runForOutput(empty, {"--census"}));
    if (emptyCensus.width != real.width || emptyCensus.height != real.height)
        fail("the empty floor's size differs from the window's");

    // Run once with its output captured, as a check that the plan file yields a report before
    // anything is timed.
    const std::string report = runForOutput(text, {});
    if (report.find("Total BitRate") == std::string::npos && report.find("25") == std::string::npos)
        fail("the text report of " + plan + " holds no figures");

    std::array<Variant *, 6> variants{&program, &empty, &tabs, &stock, &opened, &text};
    for (Variant *v : variants) // warm the page cache; not counted
        runOnce(*v, {});
    // Each round runs every variant once in turn, so a change in machine load falls on all of them
    // alike.
    for (int i = 0; i < options.runs; ++i)
        for (Variant *v : variants)
            v->samples.push_back(runOnce(*v, {}));

    // getenv cannot return null here, since the variable was set above if it was missing.
    std::printf("platform %s, window %dx%d, %d alternating runs of each\n",
                std::getenv("QT_QPA_PLATFORM"), real.width, real.height, options.runs);
    std::printf("%-14s %12s %12s %14s\n", "", "median ms", "min ms", "median peak KiB");
    for (Variant *v : variants) {
        std::vector<double> ms;
        std::vector<long> rss;
        for (const Sample &s : v->samples) {
            ms.push_back(s.ms);
            rss.push_back(s.rssKiB);
        }
        std::printf("%-14s %12.1f %12.1f %14ld\n", v->label, median(ms),
                    *std::min_element(ms.begin(), ms.end()), median(rss));
    }
    // Ratios of the program to each floor, taken within each round (they ran
    // side by side), then the median over the rounds.
    for (Variant *floor : {&empty, &tabs, &stock}) {
        std::vector<double> time, memory;
        for (int i = 0; i < options.runs; ++i) {
            // Each ratio pairs samples from the same round, e.g. a program run of 300 ms against a
            // floor run of 200 ms in that round gives 1.500x.
            time.push_back(program.samples[i].ms / floor->samples[i].ms);
            memory.push_back(double(program.samples[i].rssKiB) / double(floor->samples[i].rssKiB));
        }
        std::printf("program / %-13s time %.3fx  peak memory %.3fx\n", floor->label, median(time),
                    median(memory));
    }
    // The plan's two paths against the window's own start-up with no plan
    // (the goal) and against the empty window, round by round.
    for (Variant *path : {&opened, &text}) {
        // The goal note is printed only for the comparison with the window's own start-up.
        for (Variant *base : {&program, &empty}) {
            std::vector<double> time;
            for (int i = 0; i < options.runs; ++i)
                time.push_back(path->samples[i].ms / base->samples[i].ms);
            std::printf("%-11s / %-13s time %.3fx%s\n", path->label, base->label, median(time),
                        base == &program ? "  (goal: within 1.5x)" : "");
        }
    }
    return 0;
}
