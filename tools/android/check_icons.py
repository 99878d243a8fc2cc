#!/usr/bin/env python3
"""Fails when a launcher icon the Android manifest names is missing at a
density, has the wrong size there, names a layer or colour that does not
exist, or differs from what tools/android/launcher_icons.py writes today.

  tools/android/check_icons.py REPO_ROOT
"""
import importlib
import pathlib
import re
import struct
import sys
import tempfile
import xml.etree.ElementTree as ET

ANDROID = "{http://schemas.android.com/apk/res/android}"


def load_writer(root):
    # A check leaves nothing behind in the source tree.
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(root / "tools" / "android"))
    return importlib.import_module("launcher_icons")


def png_size(path):
    head = path.read_bytes()[:24]
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def colours(res):
    names = set()
    for values in res.glob("values*/*.xml"):
        names |= {c.get("name") for c in ET.parse(values).getroot().iter("color")}
    return names


def check_mipmap(res, name, dp, densities, problems, what):
    for density, per_dp in densities.items():
        png = res / f"mipmap-{density}" / f"{name}.png"
        if not png.is_file():
            problems.append(f"{what}: no {png.relative_to(res)}")
            continue
        want = round(dp * per_dp)
        if png_size(png) != (want, want):
            problems.append(f"{what}: {png.relative_to(res)} is {png_size(png)}, not {want}x{want}")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1]).resolve()
    main_dir = root / "android" / "app" / "src" / "main"
    res = main_dir / "res"
    writer = load_writer(root)
    problems = []

    application = ET.parse(main_dir / "AndroidManifest.xml").getroot().find("application")
    named = {attr: application.get(ANDROID + attr) for attr in ("icon", "roundIcon")}
    if not named["icon"]:
        problems.append("the manifest's application names no android:icon")
    for attr, ref in named.items():
        if ref is None:
            continue
        m = re.fullmatch(r"@mipmap/(\w+)", ref)
        if not m:
            problems.append(f"android:{attr}={ref} is not a mipmap")
            continue
        name = m.group(1)
        check_mipmap(res, name, writer.LEGACY_DP, writer.DENSITIES, problems, f"android:{attr}")
        adaptive = res / "mipmap-anydpi-v26" / f"{name}.xml"
        if not adaptive.is_file():
            problems.append(f"android:{attr}: no adaptive icon {adaptive.relative_to(res)}")
            continue
        for layer in ("background", "foreground"):
            element = ET.parse(adaptive).getroot().find(layer)
            drawable = element.get(ANDROID + "drawable") if element is not None else None
            kind, _, layer_name = (drawable or "").lstrip("@").partition("/")
            if kind == "mipmap":
                check_mipmap(res, layer_name, writer.FOREGROUND_DP, writer.DENSITIES, problems, f"{name} {layer}")
            elif kind == "color":
                if layer_name not in colours(res):
                    problems.append(f"{name} {layer}: no colour {layer_name} in values/")
            else:
                problems.append(f"{name} {layer}: {drawable!r} is neither a mipmap nor a colour")

    # Written again from the logo: the committed icons are the script's.
    with tempfile.TemporaryDirectory(prefix="catmerge-icons-") as scratch:
        fresh_res = pathlib.Path(scratch)
        writer.write(fresh_res)
        for fresh in sorted(p for p in fresh_res.rglob("*") if p.is_file()):
            committed = res / fresh.relative_to(fresh_res)
            if not committed.is_file() or committed.read_bytes() != fresh.read_bytes():
                problems.append(f"{committed.relative_to(root)} differs from what launcher_icons.py writes")

    for line in problems:
        print(line)
    if problems:
        print("run tools/android/launcher_icons.py and commit what it writes")
        return 1
    print("launcher icons present at every density")
    return 0


if __name__ == "__main__":
    sys.exit(main())
