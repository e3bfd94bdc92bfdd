/*
 * Hands out one heap-allocated record that is never deleted.
 */
#include "game/ui/ZelCrossPromoData.h"

ZelCrossPromoData* ZelCrossPromoData::getInstance() {
    static ZelCrossPromoData* data = new ZelCrossPromoData();
    return data;
}
