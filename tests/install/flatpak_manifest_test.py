#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# flatpak_manifest_test.py <manifest> <app id> <version>: what Flathub's
# review asks of the manifest, short of building it (which needs the
# network): the app id, the game built from this version's release tag,
# the KDE 6 runtime, every downloaded source pinned by its checksum, and the
# smallest sandbox that plays: a window on Wayland or X11, sound, and no file
# system, network or device access.
import sys

import yaml

manifest_path, app_id, version = sys.argv[1], sys.argv[2], sys.argv[3]
with open(manifest_path, encoding="utf-8") as f:
    manifest = yaml.safe_load(f)
failures = []


def expect(what, ok):
    if not ok:
        failures.append(what)


expect("the id is the app id", manifest.get("id") == app_id)
expect("the KDE runtime", manifest.get("runtime") == "org.kde.Platform")
expect("a Qt 6 runtime", str(manifest.get("runtime-version", "")).startswith("6."))
expect("the command is the launcher", manifest.get("command") == "quorvale")
expect(
    "the sandbox is a window, sound and nothing else",
    sorted(manifest.get("finish-args", []))
    == ["--share=ipc", "--socket=fallback-x11", "--socket=pulseaudio", "--socket=wayland"],
)
names = [m.get("name") for m in manifest.get("modules", [])]
expect("SDL2_mixer is built before the game", names == ["SDL2_mixer", "quorvale"])
for module in manifest.get("modules", []):
    for source in module.get("sources", []):
        if source.get("type") in ("archive", "file"):
            digest = source.get("sha256", "")
            expect(
                f"{module['name']}'s {source.get('url')} is pinned by its sha256",
                len(digest) == 64 and all(c in "0123456789abcdef" for c in digest),
            )
        elif source.get("type") == "git":
            expect(f"{module['name']} is built from a tag or a commit", "tag" in source or "commit" in source)
            if module["name"] == "quorvale":
                expect(f"the game is built from its release tag v{version}", source.get("tag") == f"v{version}")

for failure in failures:
    print(f"flatpak manifest: not so: {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
