#include "Shipping.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Generator.h"
#include "MapFormat.h"

namespace mapgen {

namespace {

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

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
    for (auto& w : out.first) slots.push_back(&w);
    for (auto& w : out.second) slots.push_back(&w);
    std::vector<std::string> why(slots.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < slots.size(); i = next++)
            slots[i]->maps = generateWorld(*slots[i]->spec, seed, why[i]);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    for (const std::string& w : why)
        if (!w.empty()) out.faults.push_back(w);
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
