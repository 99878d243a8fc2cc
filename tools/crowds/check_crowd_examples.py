#!/usr/bin/env python3
"""Runs the crowd examples of the docs as they are written, on a small crowd.

    check_crowd_examples.py CATMERGE SOURCE_DIR

Three examples shard the shipped crowd and merge the shards: GNU parallel on
one machine (the tables' README), a Slurm array job and a Kubernetes indexed
Job (docs/crowds/). Each is run with its own command lines, taken from the
docs: the README's code block with real GNU parallel, the submission lines
of the Slurm script's header through a stand-in `sbatch`, and the `kubectl`
lines of the Job's header through a stand-in `kubectl` that runs the Job's
pods here (the image's /app and the volume's mount path become folders).
A stand-in `taskset` keeps the README's pinning to the cores this machine
has. The crowd is resources/Simulation/crowd.json with fewer players and one
day. Each merged output must equal one whole run of the same crowd, byte for
byte. Prints what failed and exits 1, or exits 0 silently.
"""
import filecmp
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import yaml

PLAYERS = 20
DAYS = 1


class Failure(Exception):
    pass


def run(script, cwd, env, what):
    """Runs a bash script; its output is shown only when it fails."""
    done = subprocess.run(["bash", "-c", script], cwd=cwd, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        raise Failure(f"{what}: exit {done.returncode}\n{done.stdout}{done.stderr}")


def header_commands(file, start):
    """The commands of a file's header comment: its lines indented past "#"
    that begin with `start`."""
    commands = []
    for line in file.read_text().splitlines():
        if not line.startswith("#"):
            break
        text = line[1:].strip()
        if line.startswith("#   ") and re.match(start, text):
            commands.append(text)
    if not commands:
        raise Failure(f"{file}: no command lines found in the header")
    return commands


def readme_block(readme, first):
    """The README's indented code block from its line that contains `first`,
    as a script."""
    lines = readme.read_text().splitlines()
    for i, line in enumerate(lines):
        if line.startswith("    ") and first in line:
            block = []
            for code in lines[i:]:
                if not code.startswith("    "):
                    break
                block.append(code[4:])
            return "\n".join(block)
    raise Failure(f"{readme}: no code block with {first!r}")


def same_tree(a, b, what):
    names_a = sorted(p.name for p in a.iterdir())
    names_b = sorted(p.name for p in b.iterdir())
    if names_a != names_b:
        raise Failure(f"{what}: the merged files {names_b} are not the whole run's {names_a}")
    _, mismatch, errors = filecmp.cmpfiles(a, b, names_a, shallow=False)
    if mismatch or errors:
        raise Failure(f"{what}: the merged files differ from the whole run's: {mismatch + errors}")


def make_tree(root, binary, source):
    """A folder as a studio's submit folder or image holds it: the game (a
    wrapper calling the built binary), the tables, the small crowd, the docs."""
    root.mkdir(parents=True)
    game = root / "catmerge"
    game.write_text(f'#!/bin/sh\nexec "{binary}" "$@"\n')
    game.chmod(0o755)
    (root / "resources" / "Simulation").mkdir(parents=True)
    (root / "resources" / "TableDatas").symlink_to(source / "resources" / "TableDatas")
    crowd = json.loads((source / "resources" / "Simulation" / "crowd.json").read_text())
    crowd["players"] = PLAYERS
    crowd["days"] = DAYS
    (root / "resources" / "Simulation" / "crowd.json").write_text(json.dumps(crowd, indent=2))
    shutil.copytree(source / "docs" / "crowds", root / "docs" / "crowds")


# The stand-ins, called as `check_crowd_examples.py --as NAME ARGS...`.

def fake_sbatch(args):
    """Runs the script's array tasks one after the other, each task's output
    to its --output file (whose folder must exist, as Slurm requires); a
    dependency is met by running in order. --parsable prints a job id."""
    parsable = "--parsable" in args
    script = Path([a for a in args if not a.startswith("--")][-1])
    directives = dict(re.findall(r"^#SBATCH --([\w-]+)=(\S+)", script.read_text(), re.M))
    low, high = (int(n) for n in directives.get("array", "0-0").split("-"))
    for task in range(low, high + 1):
        output = Path(directives.get("output", "slurm-%a.out").replace("%a", str(task)))
        if not output.parent.is_dir():
            sys.exit(f"sbatch: task {task} of {script} fails: Slurm does not make the folder of {output}")
        env = dict(os.environ, SLURM_ARRAY_TASK_ID=str(task))
        with output.open("w") as log:
            if subprocess.run(["bash", str(script)], env=env, stdout=log, stderr=subprocess.STDOUT).returncode:
                sys.exit(f"sbatch: task {task} of {script} failed (see {output})")
    print("4242" if parsable else "Submitted batch job 4242")


def fake_kubectl(args):
    """`apply -f JOB` runs the Job's pods here, in index order; `wait` finds
    them done (apply returns only when they are). The image's /app and each
    volume's mount path are the folders CROWD_APP and CROWD_VOLUME."""
    if args[0] == "wait":
        return
    if args[:2] != ["apply", "-f"]:
        sys.exit(f"kubectl: {args} is not an example's command")
    job = yaml.safe_load(Path(args[2]).read_text())
    body = job["spec"]
    container = body["template"]["spec"]["containers"][0]
    places = {"/app": os.environ["CROWD_APP"]}
    for mount in container.get("volumeMounts", []):
        places[mount["mountPath"]] = os.environ["CROWD_VOLUME"]
    def here(text):
        for place, folder in places.items():
            text = re.sub(re.escape(place) + r"(?=/|\s|$)", folder, text)
        return text
    command = [here(part) for part in container.get("command", []) + container.get("args", [])]
    indexes = range(body["completions"]) if body.get("completionMode") == "Indexed" else [None]
    for index in indexes:
        env = dict(os.environ, **{e["name"]: str(e["value"]) for e in container.get("env", [])})
        if index is not None:
            env["JOB_COMPLETION_INDEX"] = str(index)
        if subprocess.run(command, env=env).returncode:
            sys.exit(f"kubectl: pod {index} of {job['metadata']['name']} failed")


def fake_taskset(args):
    """taskset -c LIST COMMAND...: pinned to the listed cores this machine has
    (to all of its own when it has none of them)."""
    if args[0] != "-c" or len(args) < 3:
        sys.exit(f"taskset: {args} is not `taskset -c LIST COMMAND`")
    cores = set()
    for part in args[1].split(","):
        low, _, high = part.partition("-")
        cores.update(range(int(low), int(high or low) + 1))
    usable = cores & os.sched_getaffinity(0)
    if usable:
        os.sched_setaffinity(0, usable)
    os.execvp(args[2], args[2:])


def check(binary, source, tmp):
    tools = tmp / "bin"
    tools.mkdir()
    for name in ("sbatch", "kubectl", "taskset", "catmerge"):
        tool = tools / name
        target = f'"{binary}"' if name == "catmerge" else f'"{sys.executable}" "{Path(__file__).resolve()}" --as {name}'
        tool.write_text(f'#!/bin/sh\nexec {target} "$@"\n')
        tool.chmod(0o755)
    env = dict(os.environ, PATH=f"{tools}:{os.environ['PATH']}", PARALLEL="--will-cite")
    whole = "catmerge --simulate resources/Simulation/crowd.json --out whole"

    # GNU parallel on one machine, from the submit folder.
    local = tmp / "parallel"
    make_tree(local, binary, source)
    run(whole, local, env, "the whole run")
    run(readme_block(source / "resources" / "TableDatas" / "README.md", "parallel -j4"), local, env,
        "the README's GNU parallel example")
    same_tree(local / "whole", local / "sim-crowd", "GNU parallel")

    # The Slurm array job and its merge, submitted as its header says.
    slurm = tmp / "slurm"
    make_tree(slurm, binary, source)
    run(whole, slurm, env, "the whole run")
    # The submission's lines share one shell: the second uses the job id.
    submit = header_commands(source / "docs" / "crowds" / "crowd-array.slurm", r"(mkdir|jobid=|sbatch)")
    run("set -e\n" + "\n".join(submit), slurm, env, "the Slurm submission")
    same_tree(slurm / "whole", slurm / "sim-crowd", "Slurm")

    # The Kubernetes indexed Job and its merge Job, applied as its header says.
    image = tmp / "image"
    make_tree(image, binary, source)
    volume = tmp / "volume"
    volume.mkdir()
    k8s_env = dict(env, CROWD_APP=str(image), CROWD_VOLUME=str(volume))
    run(f"catmerge --simulate {image}/resources/Simulation/crowd.json --out {tmp}/k8s-whole", tmp, env,
        "the whole run")
    apply = header_commands(source / "docs" / "crowds" / "crowd-job.yaml", r"kubectl")
    run("set -e\n" + "\n".join(apply), image, k8s_env, "the Kubernetes Jobs")
    same_tree(tmp / "k8s-whole", volume / "crowd", "Kubernetes")


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--as":
        {"sbatch": fake_sbatch, "kubectl": fake_kubectl, "taskset": fake_taskset}[sys.argv[2]](sys.argv[3:])
        return 0
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    binary, source = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory(prefix="catmerge-crowds-") as tmp:
        try:
            check(binary, source, Path(tmp))
        except Failure as failure:
            print(failure, file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
