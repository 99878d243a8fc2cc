/*
 * Stores players' results as raw binary records, one after another, and reads them back. There is
 * no header and no end mark, so writer and reader must agree on the field order and widths.
 */
#include "SimResultsFile.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Velkgame::Sim {

void WriteResultsFile(const std::filesystem::path& file, const IndexedResults& players)
{
    std::ofstream out(file, std::ios::binary);
    for (const auto& [index, result] : players) {
        const std::vector<double> numbers = Flatten(result);
        const auto count = static_cast<std::uint64_t>(numbers.size());
        out.write(reinterpret_cast<const char*>(&index), sizeof index);
        out.write(reinterpret_cast<const char*>(&count), sizeof count);
        out.write(reinterpret_cast<const char*>(numbers.data()), static_cast<std::streamsize>(count * sizeof(double)));
    }
    // Flushing before the test pushes out buffered bytes, so a full disk is noticed here and not
    // lost in the destructor.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void ReadResultsFile(const std::filesystem::path& file, IndexedResults& players)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("no results in " + file.string());
    int index = 0;
    std::uint64_t count = 0;
    // The end of the file ends the loop, and an empty file simply adds no players.
    while (in.read(reinterpret_cast<char*>(&index), sizeof index)) {
        // A count beyond what a year of hours can hold is damage, not a player.
        if (!in.read(reinterpret_cast<char*>(&count), sizeof count) || count > 100'000'000) {
            throw std::runtime_error("damaged results in " + file.string());
        }
        std::vector<double> numbers(count);
        in.read(reinterpret_cast<char*>(numbers.data()), static_cast<std::streamsize>(count * sizeof(double)));
        PlayerResult result;
        // A short read fails the stream, so a record cut off in its numbers is refused.
        if (!in || !Unflatten(numbers, result)) throw std::runtime_error("damaged results in " + file.string());
        players.emplace_back(index, std::move(result));
    }
}

}  // namespace Velkgame::Sim
