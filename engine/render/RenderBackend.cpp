/*
 * Tracks the most recently constructed back end as the active one; a destructor resets that only
 * if it is still itself active.
 */
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
RenderBackend* g_active = nullptr;
}

RenderBackend::RenderBackend() { g_active = this; }
RenderBackend::~RenderBackend() {
    if (g_active == this) {
        g_active = nullptr;
    }
}
RenderBackend* RenderBackend::active() { return g_active; }

bool RenderBackend::updateTextureRegion(Texture&, int, int, int, int, const uint8_t*) {
    return false;
}

}  // namespace engine
