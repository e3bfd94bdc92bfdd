"""`cmake --install` makes a copy that stands on its own: installed under a prefix that is then
moved, with the build folder hidden (a private mount over it), the program starts from another
folder with no --data and reaches the first screen. The menu entry and the AppStream metainfo
pass their validators and the icon is there at every theme size and as SVG."""
import os
import shutil
import struct
import subprocess
import tempfile

import e2e

APP_ID = "org.tangramcollection.TangramCollection"
ICON_SIDES = (48, 64, 128, 256, 512)
BUILD = os.path.dirname(os.path.dirname(os.path.abspath(e2e.PROGRAM)))
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def install_moved(out):
    """Installs the build under one prefix, then moves the prefix; returns the new one."""
    staged, moved = os.path.join(out, "staged"), os.path.join(out, "moved")
    run = subprocess.run(["cmake", "--install", BUILD, "--prefix", staged], capture_output=True, text=True)
    e2e.check(run.returncode == 0, f"cmake --install failed:\n{run.stdout[-2000:]}\n{run.stderr[-2000:]}")
    os.rename(staged, moved)
    return moved


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    e2e.check(header[:8] == PNG_SIGNATURE, f"{path} is no PNG")
    return struct.unpack(">II", header[16:24])


def check_desktop_files(share):
    for side in ICON_SIDES:
        icon = os.path.join(share, "icons", "hicolor", f"{side}x{side}", "apps", APP_ID + ".png")
        e2e.check(os.path.isfile(icon), f"no {side} px icon at {icon}")
        e2e.check(png_size(icon) == (side, side), f"{icon} is {png_size(icon)}, not {side}x{side}")
    svg = os.path.join(share, "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")
    e2e.check(os.path.isfile(svg) and b"<svg" in open(svg, "rb").read(200), f"no scalable icon at {svg}")
    e2e.check(not os.path.exists(os.path.join(share, "tangram-collection", "CMakeFiles")), "build files were installed")
    validators = [["desktop-file-validate", os.path.join(share, "applications", APP_ID + ".desktop")],
                  ["appstreamcli", "validate", "--no-net", os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")]]
    for command in validators:
        e2e.check(shutil.which(command[0]), f"{command[0]} is missing: scripts/install-deps installs it")
        check = subprocess.run(command, capture_output=True, text=True)
        e2e.check(check.returncode == 0, f"{' '.join(command)}:\n{check.stdout}{check.stderr}")


def without_build_folder(program):
    """`program` run with an empty folder mounted over the build folder, in a private mount
    namespace; where the machine allows none, the program as it is (it looks in its own share/
    before the build tree, so the moved copy still has to find its data there)."""
    hide = ["unshare", "--map-root-user", "--mount", "sh", "-c", 'mount -t tmpfs none "$0" && exec "$@"', BUILD]
    if subprocess.run(hide + ["true"], capture_output=True).returncode != 0:
        print("no private mount namespace here: the build folder stays visible")
        return [program]
    return hide + [program]


# Outside the build folder, which the run cannot see.
out = tempfile.mkdtemp(prefix="tc-installed-copy-")
try:
    prefix = install_moved(out)
    check_desktop_files(os.path.join(prefix, "share"))
    command = without_build_folder(os.path.join(prefix, "bin", "tangram-collection"))
    e2e.check_consent_screen(e2e.first_screen_from_elsewhere(command, os.path.join(out, "run")))
finally:
    shutil.rmtree(out, ignore_errors=True)
