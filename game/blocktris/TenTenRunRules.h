#pragma once
// Pure rules of a Blocktris run that the scene applies: experience from a score, the next
// crown target, the praise a clear earns, the tutorial's placement rule and the analytics
// milestones of finished runs. Plain functions, testable without a scene.
#include <string>

namespace tenten {

/// Best-score thresholds of the Blocktris crowns, lowest first.
constexpr int CROWN_THRESHOLDS[] = {500, 1000, 2000, 3000, 4000};
/// Points per experience point at the end of a run.
constexpr int POINTS_PER_XP = 100;

/// Experience earned by a run (integer division; never negative).
int xpForScore(int score);
/// The smallest crown threshold above the stored best; 0 when every crown is won.
int crownTarget(int highscore);

/// The picture a clear of `lines` lines at once shows (None below three lines).
enum class Praise { None, GOOD, NICE, GREAT, AMAZING, PHENOMENAL };
/// `goodNiceDraw` picks Good (odd) or Nice (even) for three lines.
Praise praiseFor(int lines, int goodNiceDraw);
/// Whether a clear of `lines` lines shows the banner behind the praise.
bool praiseHasBanner(int lines);
/// Sound effect id of the praise (-1 for none).
int praiseSound(int lines);
/// Seconds the highscore message waits after a clear of `lines` lines.
float highscoreDelay(int lines);

/// Stored tutorial step that means finished.
constexpr int TUTORIAL_DONE = 4;
/// The scene's step for a stored one: 4 (done) reads as 0.
int tutorialStepFromStored(int stored);
/// Whether the tutorial lets the piece of `slot` land with its box's lower-left cell at
/// (column, row); steps other than 1..3 allow everything.
bool tutorialAllows(int step, int slot, int column, int row);

/// The analytics event a finished run sends for the count of runs finished before it
/// (2 -> "blocks_3_gameover"); null for other counts.
const char* gameOverMilestone(int finishedBefore);

/// Board cell of a coordinate along one axis in board units (nearest cell corner).
int nearestCell(float boardCoordinate);

}  // namespace tenten
