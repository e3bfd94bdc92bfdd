#pragma once
// Ids of the sound effects played through CollectionDB::playSE; the id indexes the file table.

enum SoundEffectId : int {
    SE_NONE = -1,  ///< accepted by every play call and plays nothing
    SE_BUTTON_PRESS = 0,
    SE_LEVEL_START = 1,
    SE_LEVEL_SUCCESS = 2,
    SE_LEVEL_UP = 3,
    SE_BUTTON_BACK = 4,
    SE_PLACE_PIECE = 5,
    SE_1010_GAME_OVER = 6,
    SE_1010_PLACE_STONE = 7,
    SE_1010_STONE_POP = 8,
    SE_1010_TEXT1 = 9,
    SE_1010_TEXT2 = 10,
    SE_COUNT = 11,  ///< number of effects in the table
};
