"""Renders one art source, an SVG or a generator, to PNG files: render_art.py SOURCE OUTPUT_FOLDER"""

import runpy
import subprocess
import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"


def pictures_of(source):
    if source.suffix == ".svg":
        return {source.stem: source.read_text()}
    sys.dont_write_bytecode = True
    sys.path[:0] = [str(source.parent), str(ART)]
    runpy.run_path(str(source), run_name="__main__")
    import svgkit

    return svgkit.pictures


def main(source, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, svg in pictures_of(source).items():
        result = subprocess.run(["rsvg-convert", "-o", folder / f"{name}.png"], input=svg.encode(), check=False)
        if result.returncode:
            sys.exit(f"{source}: cannot render the picture '{name}'")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
