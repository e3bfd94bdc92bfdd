#!/usr/bin/env python3
"""The layering check itself: it passes on the repository and names each kind of wrong include."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


class CheckLayering(unittest.TestCase):
    def test_repository_follows_its_layers(self):
        run = subprocess.run([sys.executable, check_layering.__file__, ROOT],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_wrong_includes_are_named(self):
        wrong = [
            ("engine/core/Node.cpp", '#include "game/ui/TitleArt.h"'),
            ("engine/render/Sprite.h", '#include "app/DesktopApp.h"'),
            ("engine/platform/Audio.cpp", '#include "engine/render/Sprite.h"'),
            ("engine/core/Node.cpp", '#include "engine/ui/Menu.h"'),
            ("game/i18n/LanguageManager.cpp", '#include "game/ui/TitleArt.h"'),
            ("game/ui/TitleArt.cpp", '#include "app/DesktopApp.h"'),
            ("game/ui/TitleArt.cpp", '#include "engine/platform/internal/GlCheck.h"'),
            ("engine/render/Sprite.h", '#include "engine/platform/internal/GlCheck.h"'),
            ("engine/render/Sprite.h", "#include <SDL.h>"),
            ("engine/platform/Window.h", "#include <GLES2/gl2.h>"),
            ("tools/mapgen/Cutting.cpp", '  #  include "game/ui/TitleArt.h"'),
        ]
        for rel, line in wrong:
            with self.subTest(rel=rel, line=line):
                self.assertEqual(len(check_layering.check_file(rel, line + "\n")), 1)

    def test_allowed_includes_pass(self):
        fine = [
            ("engine/render/Sprite.cpp", '#include "engine/platform/internal/GlCheck.h"'),
            ("engine/render/internal/GlRenderBackend.h", '#include "engine/render/RenderBackend.h"'),
            ("engine/platform/internal/GlCheck.h", "#include <GLES2/gl2.h>"),
            ("engine/platform/Window.cpp", "#include <SDL.h>"),
            ("game/ui/TitleArt.cpp", '#include "engine/render/Sprite.h"'),
            ("app/DesktopApp.cpp", '#include "game/shell/AppShell.h"'),
            ("tools/mapgen/Cutting.cpp", '#include "Geometry.h"'),
        ]
        for rel, line in fine:
            with self.subTest(rel=rel, line=line):
                self.assertEqual(check_layering.check_file(rel, line + "\n"), [])


    def test_cycles_of_game_folders_are_found(self):
        edges = {"game/a": {"game/b"}, "game/b": {"game/c"}, "game/c": {"game/a"},
                 "game/d": {"game/a"}}
        self.assertEqual(check_layering.cycles_in(edges), {("game/a", "game/b", "game/c")})
        self.assertEqual(check_layering.cycles_in({"game/a": {"game/b"}, "game/b": set()}), set())
        two = {"game/progress": {"game/tangram"}, "game/tangram": {"game/progress"}}
        self.assertEqual(check_layering.cycles_in(two), {("game/progress", "game/tangram")})

    def test_game_folders_form_a_one_way_graph(self):
        edges = check_layering.game_folder_edges(ROOT)
        self.assertIn("game/tangram", edges.get("game/shell", set()))
        self.assertEqual(check_layering.cycles_in(edges), set())


if __name__ == "__main__":
    unittest.main()
