"""The README's play command works for a newcomer: scripts/play, started from another folder with
no --data and none of the test run's variables, builds (here: finds the build up to date, as the
test run built it first) and reaches the first screen."""
import os

import e2e

ROOT = os.path.dirname(os.path.dirname(os.environ["TC_E2E_DIR"]))
# The build under test: scripts/play re-checks it instead of setting up build/ beside it.
BUILD = os.path.dirname(os.path.dirname(os.path.abspath(e2e.PROGRAM)))

tree = e2e.first_screen_from_elsewhere([os.path.join(ROOT, "scripts", "play")], e2e.out_dir("readme_play"),
                                       env=e2e.bare_environment(BUILD_DIR=BUILD))
e2e.check_consent_screen(tree)
