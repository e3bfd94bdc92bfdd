/*
 * Builds the maps of all catalogue worlds and writes them out as register and map files.
 * generateAll makes one slot per world, fills the slots on several threads, redraws repeated maps
 * on the calling thread and finally orders each world in parallel. Every parallel job writes only
 * to its own slot, so the thread count cannot change the result. writeAll then takes that result
 * and stops at the first file it cannot write.
 */
#include "Shipping.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Generator.h"
#include "MapFormat.h"
#include "MapIdentity.h"

namespace mapgen {

namespace {

// Binary mode keeps newlines as they are in the text, so the files have the same bytes on every
// platform.
bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// How often a map that repeats an earlier one is drawn again before the generator gives up.
constexpr int REPEAT_ROUNDS = 64;

// Runs `job(i)` for every slot on `threads` threads.
template <typename Job>
void inParallel(size_t slots, int threads, const Job& job) {
    // The shared counter hands each index to exactly one thread. Jobs run at the same time without
    // locks, so a job may only change data belonging to its own slot.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < slots; i = next++) job(i);
    };
    std::vector<std::thread> pool;
    // A thread count of zero or less still starts one worker, otherwise no job would run.
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
}

// Draws again, in register order, every map that repeats one before it, so the outcome never
// depends on which world a thread finished first.
void replaceRepeats(const std::vector<GeneratedWorld*>& worlds, uint64_t seed,
                    std::vector<std::string>& faults) {
    RepeatRegister seen;
    for (GeneratedWorld* w : worlds)
        for (size_t i = 0; i < w->maps.size(); ++i) {
            const MapRef ref{w->spec->name, static_cast<int>(i)};
            int round = 0;
            // A redrawn map is claimed again, because it may repeat yet another earlier map.
            while (seen.claim(ref, w->maps[i])) {
                std::optional<MapData> again;
                // The round counter carries on across redraws of the same map, so the limit covers
                // them together: if round 1 yields nothing and round 2 gives a repeat, the next
                // draw is round 3.
                while (!again && ++round <= REPEAT_ROUNDS)
                    again = generateMap(*w->spec, ref.index, seed, round);
                if (!again) {
                    faults.push_back("world " + ref.world + " map " + mapName(ref.index) +
                                     ": every new draw repeats another map");
                    break;
                }
                w->maps[i] = std::move(*again);
            }
        }
}

// Names maps by position, just as writeAll does for the file paths, so register entries and files
// match.
std::vector<RegisterWorld> registerOf(const std::vector<GeneratedWorld>& worlds) {
    std::vector<RegisterWorld> reg;
    for (const GeneratedWorld& w : worlds) {
        RegisterWorld r{w.spec->name, {}};
        for (size_t i = 0; i < w.maps.size(); ++i) r.maps.push_back(mapName(static_cast<int>(i)));
        reg.push_back(std::move(r));
    }
    return reg;
}

}  // namespace

std::string mapPath(const std::string& dir, const std::string& world, const std::string& map) {
    return dir + "/tangramaps/" + world + "_" + map + ".mdata";
}

Generated generateAll(uint64_t seed, int threads) {
    Generated out;
    std::vector<GeneratedWorld*> slots;
    for (const WorldSpec& w : firstRegisterWorlds()) out.first.push_back({&w, {}});
    for (const WorldSpec& w : secondRegisterWorlds()) out.second.push_back({&w, {}});
    // Pointers are taken only after both lists are complete, since a later push_back could move
    // the elements.
    for (auto& w : out.first) slots.push_back(&w);
    for (auto& w : out.second) slots.push_back(&w);
    std::vector<std::string> why(slots.size());
    inParallel(slots.size(), threads,
               [&](size_t i) { slots[i]->maps = generateWorld(*slots[i]->spec, seed, why[i]); });
    for (const std::string& w : why)
        if (!w.empty()) out.faults.push_back(w);
    // A failed world ends the run here with maps unchecked for repeats and unordered, so callers
    // must look at the faults first.
    if (!out.faults.empty()) return out;
    replaceRepeats(slots, seed, out.faults);
    inParallel(slots.size(), threads,
               [&](size_t i) { orderWorld(*slots[i]->spec, slots[i]->maps); });
    return out;
}

bool writeAll(const Generated& generated, const std::string& dir, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(dir + "/tangramaps", ec);
    if (ec) {
        why = "cannot create " + dir + "/tangramaps: " + ec.message();
        return false;
    }
    const std::pair<const char*, const std::vector<GeneratedWorld>*> files[] = {
        {"tangramReg", &generated.first}, {"tangramReg2", &generated.second}};
    for (const auto& [name, worlds] : files) {
        if (!writeText(dir + "/" + name, writeRegisterText(registerOf(*worlds)))) {
            why = std::string("cannot write ") + name;
            return false;
        }
        for (const GeneratedWorld& w : *worlds)
            for (size_t i = 0; i < w.maps.size(); ++i) {
                const std::string path = mapPath(dir, w.spec->name, mapName(static_cast<int>(i)));
                if (!writeText(path, writeMapText(w.maps[i]))) {
                    why = "cannot write " + path;
                    return false;
                }
            }
    }
    return true;
}

}  // namespace mapgen
