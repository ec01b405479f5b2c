#!/usr/bin/env python3
"""The layer check itself: on a small tree of its own it must pass what the order allows and name
every include that breaks it, between layers and between the engine's stages."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402


def tree(files):
    """A temporary source tree holding `files` ({relative path: text})."""
    folder = tempfile.TemporaryDirectory()
    for relative, text in files.items():
        path = Path(folder.name) / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    return folder


class LayerCheckTest(unittest.TestCase):
    def problems(self, files):
        with tree(files) as root:
            return check_layers.problems_in(root)

    def test_allowed_includes_pass(self):
        self.assertEqual(self.problems({
            "engine/run/src/Run.cpp": '#include "engine/classic/A.h"\n'
                                      '#include "engine/refined/B.h"\n'
                                      '#include "engine/run/C.h"\n#include "Steps.h"\n'
                                      '#include "model/Project.h"\n',
            "engine/refined/src/B.cpp": '#include "engine/resistance/P.h"\n'
                                        '#include "engine/planning/T.h"\n',
            "engine/inputs/include/engine/inputs/F.h": '#include "texts/Language.h"\n',
            "files/settings/S.cpp": '#include "engine/run/C.h"\n',
            "ui/main/W.cpp": '#include <QWidget>\n#include "settings/S.h"\n',
        }), [])

    def test_each_wrong_include_is_named(self):
        cases = [
            ("engine/classic/src/A.cpp", '#include "engine/refined/B.h"', "a peer stage"),
            ("engine/refined/src/B.cpp", '#include "engine/classic/A.h"', "a peer stage"),
            ("engine/resistance/src/R.cpp", '#include "engine/run/CalculationRun.h"',
             "a later stage"),
            ("engine/inputs/include/engine/inputs/F.h", '#include "engine/loads/L.h"',
             "a later stage"),
            ("engine/report/src/U.cpp", '#include "engine/CalculationRun.h"',
             "an engine header outside every stage"),
            ("engine/loads/src/L.cpp", '#include "rawdata/RawData.h"', "a layer above"),
            ("model/src/M.cpp", '#include "engine/inputs/F.h"', "a layer above"),
            ("engine/run/src/Y.cpp", "#include <QString>", "the Qt header QString"),
        ]
        for path, include, what in cases:
            with self.subTest(path=path, include=include):
                problems = self.problems({path: include + "\n"})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(path, problems[0])
                self.assertIn(what, problems[0])

    def test_engine_source_outside_a_stage(self):
        problems = self.problems({"engine/src/calc/Old.cpp": '#include "model/Project.h"\n'})
        self.assertEqual(problems, ["engine/src/calc/Old.cpp: lies in no stage of the engine"])


if __name__ == "__main__":
    unittest.main()
