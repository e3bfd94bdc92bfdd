/*
 * Flattens a running game into integer settings keys and rebuilds it from them. Both save methods
 * gather the changed rows through `put`, then `commit` adds the version and game rows and writes
 * everything together. Both loads ask `stored` first and return nothing for another game or
 * version; a value that fails a check goes through `drop`, which logs and calls `clear`. Clearing
 * resets only the game key, so old rows stay in the store and the next save is compared with them.
 */
#include "game/progress/GameInProgress.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace {

using KeyValues = std::vector<std::pair<std::string, int>>;

// Every key of the state starts with this prefix, so that it never meets a progress key.
constexpr const char* VERSION_KEY = "resume.version";
constexpr const char* GAME_KEY = "resume.game";
constexpr const char* TT = "resume.tten.";
constexpr const char* TAN = "resume.tan.";
// A Tangram map has a few dozen pieces at most; a larger count is damage, not a map.
constexpr int MAX_TANGRAM_PIECES = 256;
constexpr int QUARTER_TURNS = 4;
constexpr int MAX_TUTORIAL_STEP = 3;

std::string key(const char* prefix, const std::string& name) { return prefix + name; }
// The prefix already ends in a dot: `indexed(TT, "cell", 7)` gives "resume.tten.cell.7", and the
// overload below appends one more dotted field.
std::string indexed(const char* prefix, const char* name, int index) {
    return prefix + std::string(name) + "." + std::to_string(index);
}
std::string indexed(const char* prefix, const char* name, int index, const char* field) {
    return indexed(prefix, name, index) + "." + field;
}

int read(const std::string& name) {
    return engine::Settings::getInstance()->getIntegerForKey(name, 0);
}

// Adds the value when it differs from the stored one: a placement changes a handful of cells,
// and the transaction stays small. A key not stored reads 0, which is also what it would say.
void put(KeyValues& changes, std::string name, int value) {
    if (read(name) != value) {
        changes.emplace_back(std::move(name), value);
    }
}

// After a `clear` the game row differs again, so it is written in the same transaction as the
// board rows. The state therefore becomes loadable only together with its values.
void commit(KeyValues& changes, GameInProgress::Game game) {
    put(changes, VERSION_KEY, GameInProgress::VERSION);
    put(changes, GAME_KEY, static_cast<int>(game));
    engine::Settings::getInstance()->setValuesTogether(changes);
}

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

// The version is checked before anything else is read. In an empty store it reads 0, which is not
// `VERSION`, so the result is NONE; an unknown game number also gives NONE.
GameInProgress::Game GameInProgress::stored() {
    if (read(VERSION_KEY) != VERSION) {
        return Game::NONE;
    }
    switch (read(GAME_KEY)) {
        case static_cast<int>(Game::BLOCKTRIS):
            return Game::BLOCKTRIS;
        case static_cast<int>(Game::TANGRAM):
            return Game::TANGRAM;
        default:
            return Game::NONE;
    }
}

void GameInProgress::saveBlocktris(const BlocktrisRun& run) {
    KeyValues changes;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        // 0 is an empty cell: looks are stored one up.
        put(changes, indexed(TT, "cell", i), run.looks[static_cast<std::size_t>(i)] + 1);
    }
    for (int slot = 0; slot < OFFER_SLOTS; ++slot) {
        const BlocktrisRun::Offer& offer = run.offers[static_cast<std::size_t>(slot)];
        // Types start at 1, so a stored type of 0 marks the slot as used and no extra key is
        // needed. Rotation and look are zeroed with it.
        put(changes, indexed(TT, "offer", slot, "type"), offer.used ? 0 : offer.type);
        put(changes, indexed(TT, "offer", slot, "rotation"), offer.used ? 0 : offer.rotation);
        put(changes, indexed(TT, "offer", slot, "look"), offer.used ? 0 : offer.look);
    }
    put(changes, key(TT, "score"), run.score);
    put(changes, key(TT, "beaten"), run.highscoreBeaten ? 1 : 0);
    put(changes, key(TT, "continued"), run.continued ? 1 : 0);
    put(changes, key(TT, "restrict"), run.restrictLarge ? 1 : 0);
    put(changes, key(TT, "tutorial"), run.tutorialStep);
    commit(changes, Game::BLOCKTRIS);
}

void GameInProgress::saveTangram(const TangramRun& run) {
    KeyValues changes;
    put(changes, key(TAN, "page"), run.page);
    put(changes, key(TAN, "pack"), run.pack);
    put(changes, key(TAN, "entry"), run.entry);
    put(changes, key(TAN, "map"), run.map);
    put(changes, key(TAN, "fingerprint"), run.fingerprint);
    // The count bounds what a load reads. When a map of 9 pieces follows one of 12, the rows 9 to
    // 11 stay in the store but are not looked at.
    put(changes, key(TAN, "pieces"), static_cast<int>(run.pieces.size()));
    for (std::size_t i = 0; i < run.pieces.size(); ++i) {
        const TangramRun::Piece& piece = run.pieces[i];
        const int index = static_cast<int>(i);
        // Packs two flags into one number: 0 is not placed, 1 placed without a hint, 2 placed by a
        // hint. `byHint` is lost for a piece that is not placed.
        const int state = !piece.placed ? 0 : piece.byHint ? 2 : 1;
        put(changes, indexed(TAN, "piece", index, "id"), piece.id);
        put(changes, indexed(TAN, "piece", index, "state"), state);
        put(changes, indexed(TAN, "piece", index, "x"), piece.placed ? piece.x : 0);
        put(changes, indexed(TAN, "piece", index, "y"), piece.placed ? piece.y : 0);
        // Stored one up, so that the 0 of a key never written reads as "not kept".
        put(changes, indexed(TAN, "piece", index, "colour"), std::max(piece.colour, -1) + 1);
        // A negative seed is stored as 0, which the load takes as "not kept", just like a colour
        // row of 0.
        put(changes, indexed(TAN, "piece", index, "look"), std::max(piece.lookSeed, 0));
    }
    put(changes, key(TAN, "tray"), static_cast<int>(run.tray.size()));
    for (std::size_t i = 0; i < run.tray.size(); ++i) {
        put(changes, indexed(TAN, "tray", static_cast<int>(i)), run.tray[i]);
    }
    put(changes, key(TAN, "undo"), static_cast<int>(run.undo.size()));
    for (std::size_t i = 0; i < run.undo.size(); ++i) {
        put(changes, indexed(TAN, "undo", static_cast<int>(i)), run.undo[i]);
    }
    commit(changes, Game::TANGRAM);
}

void GameInProgress::clear() {
    if (read(GAME_KEY) != static_cast<int>(Game::NONE)) {
        engine::Settings::getInstance()->setIntegerForKey(GAME_KEY, static_cast<int>(Game::NONE));
    }
}

void GameInProgress::drop(const char* reason) {
    // The reason is part of the log key, so different reasons are logged separately.
    engine::logOnce(std::string("resume:") + reason,
                    std::string("the game in progress is dropped: ") + reason);
    clear();
}

std::optional<GameInProgress::BlocktrisRun> GameInProgress::loadBlocktris() {
    if (stored() != Game::BLOCKTRIS) {
        return std::nullopt;
    }
    BlocktrisRun run;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        // Undoes the shift made when saving: 0 becomes -1, an empty cell, and 5 becomes look 4.
        run.looks[static_cast<std::size_t>(i)] = read(indexed(TT, "cell", i)) - 1;
    }
    for (int slot = 0; slot < OFFER_SLOTS; ++slot) {
        BlocktrisRun::Offer& offer = run.offers[static_cast<std::size_t>(slot)];
        offer.type = read(indexed(TT, "offer", slot, "type"));
        offer.used = offer.type == 0;
        offer.rotation = read(indexed(TT, "offer", slot, "rotation"));
        offer.look = read(indexed(TT, "offer", slot, "look"));
        // A used slot gets type 1 back, the default of `Offer`, because 0 lies outside the type
        // range. The type it had before it was placed is not restored.
        if (offer.used) {
            offer.type = 1;
        } else if (!inRange(offer.rotation, 0, QUARTER_TURNS - 1)) {
            drop("a Blocktris piece's rotation is out of range");
            return std::nullopt;
        }
    }
    run.score = read(key(TT, "score"));
    run.highscoreBeaten = read(key(TT, "beaten")) != 0;
    run.continued = read(key(TT, "continued")) != 0;
    run.restrictLarge = read(key(TT, "restrict")) != 0;
    run.tutorialStep = read(key(TT, "tutorial"));
    if (run.score < 0 || !inRange(run.tutorialStep, 0, MAX_TUTORIAL_STEP)) {
        drop("the Blocktris score or tutorial step is out of range");
        return std::nullopt;
    }
    return run;
}

std::optional<GameInProgress::TangramRun> GameInProgress::loadTangram() {
    if (stored() != Game::TANGRAM) {
        return std::nullopt;
    }
    TangramRun run;
    run.page = read(key(TAN, "page"));
    run.pack = read(key(TAN, "pack"));
    run.entry = read(key(TAN, "entry"));
    run.map = read(key(TAN, "map"));
    run.fingerprint = read(key(TAN, "fingerprint"));
    const int count = read(key(TAN, "pieces"));
    const int undoCount = read(key(TAN, "undo"));
    // Both counts are checked before the loops below use them as limits. The undo history may not
    // be longer than the piece list: 5 pieces with 6 undo steps are refused.
    if (!inRange(run.page, 0, 1) || run.pack < 0 || run.entry < 0 || run.map < 0 ||
        !inRange(count, 0, MAX_TANGRAM_PIECES) || !inRange(undoCount, 0, count)) {
        drop("the Tangram selection or piece count is out of range");
        return std::nullopt;
    }
    for (int i = 0; i < count; ++i) {
        TangramRun::Piece piece;
        const int state = read(indexed(TAN, "piece", i, "state"));
        if (!inRange(state, 0, 2)) {
            drop("a Tangram piece's state is out of range");
            return std::nullopt;
        }
        piece.id = read(indexed(TAN, "piece", i, "id"));
        piece.placed = state != 0;
        piece.byHint = state == 2;
        piece.x = piece.placed ? read(indexed(TAN, "piece", i, "x")) : 0;
        piece.y = piece.placed ? read(indexed(TAN, "piece", i, "y")) : 0;
        // Looks out of range cost no progress: the map draws that piece's look afresh.
        piece.colour = read(indexed(TAN, "piece", i, "colour")) - 1;
        piece.lookSeed = read(indexed(TAN, "piece", i, "look"));
        // Colour and seed are kept or discarded as a pair: a stored colour row of 4 with seed 0
        // gives -1 and 0, not colour 3 with no seed.
        if (piece.colour < 0 || piece.lookSeed <= 0) {
            piece.colour = -1;
            piece.lookSeed = 0;
        }
        run.pieces.push_back(piece);
    }
    // Likewise a tray order that does not fit is left out and drawn afresh.
    const int trayCount = read(key(TAN, "tray"));
    // Where the tray key was never written the count reads 0, so a map with pieces keeps an empty
    // tray and still loads.
    if (trayCount == count) {
        for (int i = 0; i < trayCount; ++i) {
            run.tray.push_back(read(indexed(TAN, "tray", i)));
        }
    }
    for (int i = 0; i < undoCount; ++i) {
        const int id = read(indexed(TAN, "undo", i));
        // Needs the complete piece list, so this loop must stay after the one that fills it. An id
        // that is unknown, or whose piece has state 0, rejects the whole state, since undo could
        // not take that piece back.
        const auto named = std::find_if(run.pieces.begin(), run.pieces.end(),
                                        [id](const TangramRun::Piece& p) { return p.id == id; });
        if (named == run.pieces.end() || !named->placed) {
            drop("the Tangram undo history names a piece that is not placed");
            return std::nullopt;
        }
        run.undo.push_back(id);
    }
    return run;
}
