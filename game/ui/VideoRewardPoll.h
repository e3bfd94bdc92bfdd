#pragma once
// The rewarded-video check that the title, the Tangram top bar and Blocktris each run every
// frame: one rule, so what a finished video gives and what its pop-up says is the same on
// every screen.

/// Hints credited by one poll.
struct VideoRewardCredit {
    int onBoard = 0;  ///< for a video of the in-game offer (the gift box)
    int video = 0;    ///< for any other video: the hints waiting for it, else one
    bool any() const { return onBoard > 0 || video > 0; }
};

class VideoRewardPoll {
public:
    /// Hints a video of the in-game offer gives.
    static constexpr int ON_BOARD_HINTS = 2;
    /// Hints any other video gives when none are waiting for it.
    static constexpr int VIDEO_HINTS = 1;
    /// Pop-up texts: a video always reads as "+1", whatever was waiting for it.
    static constexpr const char* ON_BOARD_TEXT = "+2";
    static constexpr const char* VIDEO_TEXT = "+1";

    /// Which rewards a pop-up confirms: the title confirms only the in-game offer's.
    enum class Popups { ALL, ON_BOARD_ONLY };

    /// Asks the host once about each kind of video, credits the hints (the store's waiting
    /// hints are used up) and shows the pop-ups over the running scene.
    static VideoRewardCredit poll(Popups popups);
};
