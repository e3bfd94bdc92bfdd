/*
 * Builds menu packs: `create` makes an empty one, and both `pushPackageID` overloads append
 * entries in call order, the short one by calling the long one with defaults.
 */
#include "game/progress/CollectionPackage.h"

#include <utility>

std::unique_ptr<CollectionPackage> CollectionPackage::create(int gameID, int index,
                                                             std::string name) {
    // The constructor is private, which `std::make_unique` cannot reach, so the object is made
    // with `new` here.
    std::unique_ptr<CollectionPackage> pack(new CollectionPackage());
    pack->gameID = gameID;
    pack->index = index;
    pack->name = std::move(name);
    return pack;
}

void CollectionPackage::pushPackageID(int worldIndex, std::string name) {
    pushPackageID(worldIndex, std::move(name), std::string(), 0, 0);
}

void CollectionPackage::pushPackageID(int worldIndex, std::string name, std::string subtitle,
                                      int starsRequired, int page) {
    ColPackNameID entry;
    entry.starsRequired = starsRequired;
    entry.page = page;
    entry.worldIndex = worldIndex;
    entry.subtitle = std::move(subtitle);
    entry.name = std::move(name);
    entries.push_back(std::move(entry));
}
