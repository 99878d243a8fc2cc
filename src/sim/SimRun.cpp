/*
 * Runs the commands that simulate and merge: it plays the chosen players, groups their results by
 * profile and has them written. PlayPlayers plays in this process or forks workers, whose results
 * return through scratch files while a pipe carries progress. Simulating and merging share
 * ByProfile and WriteReport, and both run inside Guarded, which turns exceptions into exit codes.
 */
#include "SimRun.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "Log.h"
#include "SimPlayer.h"
#include "SimReport.h"
#include "SimResultsFile.h"

namespace Velkgame::Sim {
namespace {

PlayerResult PlayOne(const SimConfig& config, const SimTables& tables, int index, const SimPlayer::DayDone& dayDone)
{
    const SimProfile& profile = config.profiles[ProfileOfPlayer(config, index)];
    return SimPlayer(config, tables, profile, index).Run(dayDone);
}

// The children each play every workers-th player and write their results
// to a file; a byte per player-day on the shared pipe drives the progress.
IndexedResults PlayInWorkers(const SimConfig& config, const SimTables& tables, const std::vector<int>& players,
                             int workers, const Progress& progress)
{
    // The process id in the name keeps simulations running at the same time on one machine apart.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("catmerge-sim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("cannot make a pipe for the workers");
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        // The child starts with a copy of the parent's memory, so the configuration, the tables
        // and the player list need no passing.
        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("cannot start worker process " + std::to_string(w));
        if (pid == 0) {
            ::close(pipeFds[0]);
            int code = 0;
            try {
                IndexedResults mine;
                // With 3 workers and 8 players, worker 0 takes positions 0, 3 and 6, worker 1
                // takes 1, 4 and 7, and worker 2 takes 2 and 5.
                for (std::size_t j = w; j < players.size(); j += workers) {
                    mine.emplace_back(players[j], PlayOne(config, tables, players[j], [fd = pipeFds[1]](int) {
                                          const char tick = 1;
                                          // The result is dropped on purpose: a lost tick only
                                          // affects the progress shown, not the player's results.
                                          [[maybe_unused]] const ssize_t n = ::write(fd, &tick, 1);
                                      }));
                }
                // The file is named by the worker's number, which is how the parent finds it after
                // the wait.
                WriteResultsFile(scratch / std::to_string(w), mine);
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
    // Reading must come before waiting: with a full pipe the children would block in write and
    // never exit. The loop ends when every copy of the write end is closed, which is why the
    // parent has closed its own; a crashed child closes its copy too.
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Each byte is one player-day, and one read may collect many.
        done += n;
        if (progress) progress(done, static_cast<long>(players.size()) * config.days);
    }
    ::close(pipeFds[0]);
    bool failed = false;
    // Every child is waited for even after one has failed, so none is still writing when the
    // scratch folder is removed.
    for (const pid_t pid : children) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        // A child ended by a signal has no exit code and counts as failed too.
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    IndexedResults results;
    try {
        // Thrown inside the try so that this failure also removes the scratch folder.
        if (failed) throw std::runtime_error("a simulation worker failed");
        for (int w = 0; w < workers; ++w) ReadResultsFile(scratch / std::to_string(w), results);
    } catch (...) {
        std::filesystem::remove_all(scratch);
        throw;
    }
    std::filesystem::remove_all(scratch);
    // The files come back worker by worker, as 0, 3, 6, 1, 4 and so on; sorting makes the order
    // independent of the number of workers.
    std::sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return results;
}

// The cores this process may run on: a batch engine's task (a Slurm task,
// a shard under taskset) is often given fewer than the machine has.
int UsableCores()
{
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency may answer 0 when it cannot tell, hence the lower bound of 1.
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

// The progress line on `err`, once a percent.
Progress ProgressLine(std::ostream& err, const std::string& what)
{
    // lastPercent lives in the closure and starts at -1 so that 0% is shown too. Of 300
    // player-days, the 3rd prints 1% and the 4th and 5th print nothing.
    return [&err, what, lastPercent = -1](long done, long total) mutable {
        const auto percent = static_cast<int>(done * 100 / std::max(1L, total));
        if (percent == lastPercent) return;
        lastPercent = percent;
        err << "\r" << what << ": " << percent << "%" << std::flush;
    };
}

// Runs `body`, answering 0, or 2 for refused input (nothing written) and 1
// for a failure on the way, with the reason on `err`.
int Guarded(const char* command, std::ostream& err, const std::function<void()>& body)
{
    try {
        body();
        return 0;
    } catch (const SimInputError& e) {
        // The body may fail while its own log sink, which holds a reference to err, is still set;
        // clearing it keeps that reference from outliving the command.
        Engine::Log::SetSink({});
        err << "\n" << command << ": " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        Engine::Log::SetSink({});
        err << "\n" << command << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace

IndexedResults PlayPlayers(const SimConfig& config, const SimTables& tables, const std::vector<int>& players,
                           int workers, const Progress& progress)
{
    // 16 workers for 3 players become 3, so no worker is left without a player. An empty list
    // still gives 1, as clamp needs an upper bound no lower than the lower one.
    workers = std::clamp(workers, 1, std::max(1, static_cast<int>(players.size())));
    if (workers > 1) return PlayInWorkers(config, tables, players, workers, progress);
    IndexedResults results;
    long done = 0;
    const long total = static_cast<long>(players.size()) * config.days;
    for (const int i : players) {
        // Played in this process, so an exception reaches the caller directly, and the results
        // follow the order of the given list.
        results.emplace_back(i, PlayOne(config, tables, i, [&](int) {
                                 if (progress) progress(++done, total);
                             }));
    }
    return results;
}

ResultsByProfile ByProfile(const SimConfig& config, IndexedResults players)
{
    // Each profile gets an entry, if only an empty one, because WriteReport looks them up by the
    // profile's position. Within a profile the players keep their incoming order.
    ResultsByProfile results(config.profiles.size());
    for (auto& [index, result] : players) results[ProfileOfPlayer(config, index)].push_back(std::move(result));
    return results;
}

ResultsByProfile PlayAll(const SimConfig& config, const SimTables& tables, int workers, const Progress& progress)
{
    std::vector<int> players(static_cast<std::size_t>(config.players));
    std::iota(players.begin(), players.end(), 0);
    return ByProfile(config, PlayPlayers(config, tables, players, workers, progress));
}

int RunSimulation(const std::filesystem::path& file, const std::filesystem::path& outDir, const std::string& shardText,
                  std::ostream& out, std::ostream& err)
{
    return Guarded("--simulate", err, [&] {
        // The shard text, configuration and tables are all read before the output folder is
        // created, so input refused here leaves nothing on disk.
        const std::optional<Shard> shard =
            shardText.empty() ? std::nullopt : std::optional<Shard>(ParseShard(shardText));
        const SimConfig config = LoadSimConfig(file);
        const SimTables tables(config.tables);
        std::vector<int> players;
        for (int i = 0; i < config.players; ++i) {
            if (!shard || shard->Has(i)) players.push_back(i);
        }
        std::filesystem::create_directories(outDir);
        // The models log at debug level on every merge; only errors say
        // something an operator must see.
        Engine::Log::SetSink([&err](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) err << "\n" << line << "\n";
        });
        const int cores = UsableCores();
        std::string what =
            "simulating " + std::to_string(players.size()) + " player(s) x " + std::to_string(config.days) + " days";
        if (shard) what += " (shard " + std::to_string(shard->index) + "/" + std::to_string(shard->count) + ")";
        // Returns only when all players are done, so the sink can be cleared right after; the
        // newline then ends the progress line, which has none of its own.
        IndexedResults results = PlayPlayers(config, tables, players, cores, ProgressLine(err, what));
        Engine::Log::SetSink({});
        err << "\n";
        if (shard) {
            WriteShard(outDir, config, *shard, results);
            out << "shard " << shard->index << "/" << shard->count << " written to " << outDir.string()
                << " (merge the shards with --merge)\n";
        } else {
            WriteReport(config, ByProfile(config, std::move(results)), outDir);
            out << "simulation written to " << outDir.string() << "\n";
        }
    });
}

int RunMerge(const std::vector<std::filesystem::path>& shardDirs, const std::filesystem::path& outDir,
             std::ostream& out, std::ostream& err)
{
    return Guarded("--merge", err, [&] {
        // The configuration comes from the shards themselves, and nothing is played again. They
        // are read before the output folder is made.
        auto [config, players] = ReadShards(shardDirs);
        std::filesystem::create_directories(outDir);
        WriteReport(config, ByProfile(config, std::move(players)), outDir);
        out << "merged " << shardDirs.size() << " shard(s) into " << outDir.string() << "\n";
    });
}

}  // namespace Velkgame::Sim
