#include "SimRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "Log.h"
#include "SimPlayer.h"
#include "SimReport.h"

namespace Velkgame::Sim {
namespace {

long TotalDays(const SimConfig& config) { return static_cast<long>(config.players) * config.days; }

PlayerResult PlayOne(const SimConfig& config, const SimTables& tables, int index, const SimPlayer::DayDone& dayDone)
{
    const SimProfile& profile = config.profiles[ProfileOfPlayer(config, index)];
    return SimPlayer(config, tables, profile, index).Run(dayDone);
}

void Keep(ResultsByProfile& results, const SimConfig& config, int index, PlayerResult result)
{
    results[ProfileOfPlayer(config, index)].push_back(std::move(result));
}

// A worker's results file: for each player its index, the count of its
// numbers and the numbers.
void WriteWorkerFile(const std::filesystem::path& file, const std::vector<std::pair<int, std::vector<double>>>& players)
{
    std::ofstream out(file, std::ios::binary);
    for (const auto& [index, numbers] : players) {
        const auto count = static_cast<std::uint64_t>(numbers.size());
        out.write(reinterpret_cast<const char*>(&index), sizeof index);
        out.write(reinterpret_cast<const char*>(&count), sizeof count);
        out.write(reinterpret_cast<const char*>(numbers.data()), static_cast<std::streamsize>(count * sizeof(double)));
    }
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void ReadWorkerFile(const std::filesystem::path& file, const SimConfig& config, ResultsByProfile& results)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("a worker left no results in " + file.string());
    int index = 0;
    std::uint64_t count = 0;
    while (in.read(reinterpret_cast<char*>(&index), sizeof index)) {
        if (!in.read(reinterpret_cast<char*>(&count), sizeof count)) break;
        std::vector<double> numbers(count);
        in.read(reinterpret_cast<char*>(numbers.data()), static_cast<std::streamsize>(count * sizeof(double)));
        PlayerResult result;
        if (!in || index < 0 || index >= config.players || !Unflatten(numbers, result)) {
            throw std::runtime_error("damaged worker results in " + file.string());
        }
        Keep(results, config, index, std::move(result));
    }
}

// The children each play every workers-th player and write their results
// to a file; a byte per player-day on the shared pipe drives the progress.
ResultsByProfile PlayInWorkers(const SimConfig& config, const SimTables& tables, int workers, const Progress& progress)
{
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("catmerge-sim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("cannot make a pipe for the workers");
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("cannot start worker process " + std::to_string(w));
        if (pid == 0) {
            ::close(pipeFds[0]);
            int code = 0;
            try {
                std::vector<std::pair<int, std::vector<double>>> mine;
                for (int i = w; i < config.players; i += workers) {
                    const PlayerResult result = PlayOne(config, tables, i, [fd = pipeFds[1]](int) {
                        const char tick = 1;
                        [[maybe_unused]] const ssize_t n = ::write(fd, &tick, 1);
                    });
                    mine.emplace_back(i, Flatten(result));
                }
                WriteWorkerFile(scratch / std::to_string(w), mine);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "simulation worker %d: %s\n", w, e.what());
                code = 1;
            }
            // The child leaves at once: the parent's statics are not its to tear down.
            ::_exit(code);
        }
        children.push_back(pid);
    }
    ::close(pipeFds[1]);
    long done = 0;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
        if (progress) progress(done, TotalDays(config));
    }
    ::close(pipeFds[0]);
    bool failed = false;
    for (const pid_t pid : children) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    ResultsByProfile results(config.profiles.size());
    try {
        if (failed) throw std::runtime_error("a simulation worker failed");
        for (int w = 0; w < workers; ++w) ReadWorkerFile(scratch / std::to_string(w), config, results);
    } catch (...) {
        std::filesystem::remove_all(scratch);
        throw;
    }
    std::filesystem::remove_all(scratch);
    return results;
}

}  // namespace

ResultsByProfile PlayAll(const SimConfig& config, const SimTables& tables, int workers, const Progress& progress)
{
    workers = std::clamp(workers, 1, config.players);
    if (workers > 1) return PlayInWorkers(config, tables, workers, progress);
    ResultsByProfile results(config.profiles.size());
    long done = 0;
    for (int i = 0; i < config.players; ++i) {
        Keep(results, config, i, PlayOne(config, tables, i, [&](int) {
                 if (progress) progress(++done, TotalDays(config));
             }));
    }
    return results;
}

int RunSimulation(const std::filesystem::path& file, const std::filesystem::path& outDir, std::ostream& out,
                  std::ostream& err)
{
    try {
        const SimConfig config = LoadSimConfig(file);
        const SimTables tables(config.tables);
        std::filesystem::create_directories(outDir);
        // The models log at debug level on every merge; only errors say
        // something an operator must see.
        Engine::Log::SetSink([&err](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) err << "\n" << line << "\n";
        });
        const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
        int lastPercent = -1;
        const ResultsByProfile results = PlayAll(config, tables, cores, [&](long done, long total) {
            const auto percent = static_cast<int>(done * 100 / total);
            if (percent == lastPercent) return;
            lastPercent = percent;
            err << "\rsimulating " << config.players << " player(s) x " << config.days << " days: " << percent << "%"
                << std::flush;
        });
        Engine::Log::SetSink({});
        err << "\n";
        WriteReport(config, results, outDir);
        out << "simulation written to " << outDir.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        Engine::Log::SetSink({});
        err << "\n--simulate: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace Velkgame::Sim
