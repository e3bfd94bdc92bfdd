#pragma once
// What the web page of the browser build offers the program in place of a desktop's: the
// page's frame loop, its persistent storage and its back button. On a desktop every call is a
// no-op or answers as a desktop would, so callers need no build switches of their own.
#include <functional>
#include <future>
#include <string>

namespace engine::BrowserPage {

/// True when the program runs in a web page.
bool isBrowser();

/// Hands `frame` to the page, which calls it once per display frame from then on; in a page
/// this does not return to its caller. No effect on a desktop.
void runFrameLoop(std::function<void()> frame);
/// Stops calling the frame function (the program has ended).
void stopFrameLoop();

/// Copies the save folder to the browser's storage after a durable write, so it survives a
/// reload. A copy asked while one is running starts again when that one ends.
void persistSaves();

/// Called when the page's back button (browser history back) is used.
void setBackHandler(std::function<void()> handler);
/// What the page's script gets when it asks for the screen's content (tests and maintainers
/// read the node tree there, as the desktop's script runner prints it).
void setSceneDumper(std::function<std::string()> dumper);

/// The address, relative to the page, at which the server offers the shipped file `path` (the
/// page's asset folder is served as "assets/" beside it); empty for any other path, and on a
/// desktop. A page cannot open a file address.
std::string servedAddressOf(const std::string& path);

/// How background work starts: a page has no worker threads, so there the work runs when its
/// result is first asked for.
std::launch workerLaunch();

}  // namespace engine::BrowserPage
