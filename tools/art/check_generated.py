#!/usr/bin/env python3
"""Fails when the committed pictures and screen templates differ from what
the scripts in tools/art/ write today.

The scripts write beside the tools/ folder they sit in, so a copy of tools/
(with the tables the scripts read) in a temporary folder writes a fresh
resources/ there; every file written is compared with the committed one.

  tools/art/check_generated.py REPO_ROOT
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

SCRIPTS = ["make_ui_art.py", "home_art.py", "panels_art.py", "cats.py", "board.py",
           "home_layout.py", "panels_layout.py", "wheel_screens.py", "withdraw_art.py", "withdraw_layout.py",
           "bonus_art.py", "bonus_layout.py"]
INPUTS = ["resources/TableDatas"]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    repo = pathlib.Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory(prefix="catmerge-art-") as scratch:
        work = pathlib.Path(scratch)
        shutil.copytree(repo / "tools", work / "tools")
        for folder in INPUTS:
            shutil.copytree(repo / folder, work / folder)
        before = {p for p in (work / "resources").rglob("*") if p.is_file()}
        for script in SCRIPTS:
            run = subprocess.run([sys.executable, str(work / "tools" / "art" / script)], cwd=work,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{script} failed:\n{run.stdout}{run.stderr}")
                return 1
        written = sorted(p for p in (work / "resources").rglob("*") if p.is_file() and p not in before)
        if not written:
            print("the scripts wrote nothing")
            return 1
        stale = []
        for fresh in written:
            relative = fresh.relative_to(work)
            committed = repo / relative
            if not committed.is_file():
                stale.append(f"not committed: {relative}")
            elif committed.read_bytes() != fresh.read_bytes():
                stale.append(f"differs from its script's output: {relative}")
        for line in stale:
            print(line)
        if stale:
            print("run the scripts in tools/art/ and commit what they write")
            return 1
        print(f"{len(written)} generated files match")
        return 0


if __name__ == "__main__":
    sys.exit(main())
