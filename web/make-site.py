#!/usr/bin/env python3
"""Makes the browser edition's site folder: the files a host publishes.

    make-site.py BUILD_WEB DATA_FOLDER SITE

Copies the page and the program from the browser build (BUILD_WEB), packs
the data folder in the order the reader needs it, writes data.json (where
each file is), and beside every file a gzip copy (name.gz) and, where the
brotli tool is installed, a brotli copy (name.br) that a host can send in
its place. Nothing else goes into SITE: it is emptied first.
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

# The page and the program, as the browser build leaves them.
PAGE_FILES = [
    "index.html", "mag-host.js", "mag-loader.js", "mag-page.js", "mag-sw.js", "mag-audio.worklet.js",
    "openmpt-worker.js", "mag.js", "mag.wasm", "mag.worker.js", "favicon.png",
    # The licences of everything in the folder.
    "LICENSE.txt", "copyright.txt",
]
# The music library and its licence, when npm's chiptune3 was installed.
OPTIONAL_FILES = ["libopenmpt.worklet.js", "libopenmpt.LICENSE"]

# The packs, in the order they are fetched. "options" comes before the
# options window is drawn; "start" holds everything the start-up reads
# (pictures, font, sounds, the introduction and its pictures, the first
# track), fetched while the options window is up; "more" the other articles
# and tracks.
PACKS = ["options", "start", "more"]


def pack_of(path):
    if path == "background.rgb":
        return "options"
    top = path.split("/")[0]
    if top == "articles":
        return "start" if path == "articles/intro.txt" or path in INTRO_PICTURES else "more"
    if top == "music":
        return "start" if path == FIRST_TRACK else "more"
    return "start"


FIRST_TRACK = ""
INTRO_PICTURES = set()


def intro_pictures(data):
    """The pictures the introduction shows, named in its text as
    data/articles/pictures/NAME.raw: they come with the start."""
    try:
        with open(os.path.join(data, "articles", "intro.txt"), "rb") as f:
            text = f.read().decode("latin-1")
    except OSError:
        return set()
    return {m[len("data/"):] for m in re.findall(r"data/articles/pictures/[A-Za-z0-9_.-]+\.raw", text)}


def first_track(data):
    """The module the reader starts with: the first of the music folder by name."""
    names = sorted(os.listdir(os.path.join(data, "music"))) if os.path.isdir(os.path.join(data, "music")) else []
    return "music/" + names[0] if names else ""


def compress(path, cache):
    """Writes path.gz and path.br; copies made before for the same bytes
    are taken from `cache` (brotli's best level takes its time)."""
    with open(path, "rb") as f:
        raw = f.read()
    key = os.path.join(cache, hashlib.sha256(raw).hexdigest())
    if not os.path.exists(key + ".gz"):
        os.makedirs(cache, exist_ok=True)
        with open(key + ".gz.part", "wb") as f:
            f.write(gzip.compress(raw, compresslevel=9, mtime=0))
        os.replace(key + ".gz.part", key + ".gz")
    shutil.copyfile(key + ".gz", path + ".gz")
    if shutil.which("brotli"):
        if not os.path.exists(key + ".br"):
            subprocess.run(["brotli", "-f", "-q", "11", "-o", key + ".br.part", path], check=True)
            os.replace(key + ".br.part", key + ".br")
        shutil.copyfile(key + ".br", path + ".br")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    build, data, site = sys.argv[1:]
    global FIRST_TRACK
    FIRST_TRACK = first_track(data)
    INTRO_PICTURES.update(intro_pictures(data))
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)
    for name in PAGE_FILES + OPTIONAL_FILES:
        source = os.path.join(build, name)
        if not os.path.exists(source):
            if name in OPTIONAL_FILES:
                continue
            sys.exit(f"make-site.py: {source} is missing")
        # Real files, never links: a host would follow a link off the site.
        shutil.copyfile(os.path.realpath(source), os.path.join(site, name))

    files = []
    for folder, _, names in os.walk(data):
        for name in names:
            full = os.path.join(folder, name)
            if os.path.isfile(full) and not os.path.islink(full):
                files.append(os.path.relpath(full, data).replace(os.sep, "/"))
    files.sort()
    # The sizes the page's progress bar counts against.
    program = {name: os.path.getsize(os.path.join(site, name))
               for name in ["mag.js", "mag.worker.js", "mag.wasm", "libopenmpt.worklet.js"]
               if os.path.exists(os.path.join(site, name))}
    index = {"program": program, "files": [], "packs": []}
    for pack in PACKS:
        offset = 0
        name = f"data-{pack}.pack"
        with open(os.path.join(site, name), "wb") as out:
            for path in files:
                if pack_of(path) != pack:
                    continue
                with open(os.path.join(data, path), "rb") as f:
                    raw = f.read()
                out.write(raw)
                index["files"].append({"path": path, "pack": pack, "offset": offset, "size": len(raw)})
                offset += len(raw)
        index["packs"].append({"name": name, "size": offset})
    with open(os.path.join(site, "data.json"), "w") as f:
        json.dump(index, f, separators=(",", ":"))

    for name in sorted(os.listdir(site)):
        if name != "favicon.png":
            compress(os.path.join(site, name), os.path.join(build, "compressed"))
    print(f"{site}: {len(os.listdir(site))} files")


if __name__ == "__main__":
    main()
