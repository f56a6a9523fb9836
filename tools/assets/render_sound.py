"""Renders one sound source, a score or a book of recipes, to Ogg Vorbis clips: render_sound.py SOURCE OUTPUT_FOLDER

A score (.abc) holds tunes, each a clip named by its T: line. Beyond plain ABC:

    %%abc-include FILE      that file's text
    %%phrase NAME NOTES     notes that are played wherever $NAME stands
    V:cellos gain=-3        a voice is named after an instrument of ORCHESTRA (cellos2 for a second one); gain is in dB
    %%clip KEY=VALUE ...    the fields of Clip, and: pedal (quarter notes between the pedal's changes; a bar by
                            default) and takes=1 (every bar is a clip of its own: NAME_1, NAME_2, ...)
    %%finish EFFECTS        SoX effects

What stands before the first tune holds for all of them.

A book of recipes (.sox) is an INI file. Each section is a clip: the fields of Clip, and "layers", chains of SoX
effects that start from silence, one a line, which are mixed.
"""

import configparser
import math
import random
import re
import struct
import subprocess
import sys
import tempfile
from dataclasses import dataclass, replace
from pathlib import Path
from string import Template

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
RAW = ["-t", "f32", "-r", RATE, "-c", 2]
FRAME_BYTES = 8
HIGHEST_PEAK = -1.5  # dBFS; the encoder overshoots a little
QUARTER = 480  # abc2midi's ticks
FRESH_VOICE = "%%MIDI nobeataccents\n%%MIDI transpose 0\n%%MIDI trim 0/1"  # or it inherits from the voice before
MIDDLE_C = 60
DRUM_BANK, DRUM_CHANNEL = 128, 9


@dataclass
class Clip:
    name: str
    length: float = 0  # seconds, without the tail
    tail: float = 5  # seconds in which the sound dies away; a loop's tail is wrapped round to its start
    loop: float = 0  # 1 for a loop
    level: float = None  # dBFS RMS of the whole clip, or else...
    loudest: float = -18  # ...of its loudest moment
    finish: str = ""


@dataclass
class Instrument:
    bank: int
    program: int
    pan: float  # -1 is left
    gain: float  # dB that make it as loud as the others
    touch: str  # "pedalled" rings until the pedal changes, "struck" as written, "sung" is joined and swells
    attack: float = 0  # seconds that it needs to speak, and so plays early


ORCHESTRA = {
    "piano": Instrument(8, 0, 0, 3, "pedalled"),
    "grand": Instrument(0, 0, 0, 3, "pedalled"),
    "harp": Instrument(0, 46, -0.2, 2, "pedalled"),
    "celesta": Instrument(0, 8, 0.25, 4, "pedalled"),
    "glockenspiel": Instrument(0, 9, 0.35, 5, "pedalled"),
    "musicbox": Instrument(0, 10, 0.1, 11, "pedalled"),
    "vibraphone": Instrument(0, 11, -0.2, 2, "pedalled"),
    "bells": Instrument(0, 14, 0.2, 1, "pedalled"),
    "marimba": Instrument(0, 12, 0.3, 2, "struck"),
    "pizzicato": Instrument(0, 45, 0.2, 6, "struck"),
    "spiccato": Instrument(0, 48, -0.15, -2, "struck", 0.02),
    "timpani": Instrument(0, 47, -0.1, 5, "pedalled"),
    "taiko": Instrument(0, 116, 0.1, 1, "struck"),
    "drums": Instrument(DRUM_BANK, 48, 0, -3, "pedalled"),
    "violins": Instrument(21, 48, -0.35, -2, "sung", 0.04),
    "violas": Instrument(31, 48, 0.15, -2, "sung", 0.04),
    "cellos": Instrument(41, 48, 0.35, -2, "sung", 0.04),
    "basses": Instrument(51, 49, 0.2, -3, "sung", 0.08),
    "strings": Instrument(17, 49, 0, -2, "sung", 0.12),
    "tremolo": Instrument(17, 44, -0.2, 3, "sung", 0.04),
    "cello": Instrument(17, 42, 0.2, -7, "sung", 0.03),
    "flute": Instrument(17, 73, -0.15, -6, "sung", 0.02),
    "oboe": Instrument(17, 68, 0.1, -6, "sung", 0.01),
    "clarinet": Instrument(17, 71, 0.15, -2, "sung", 0.01),
    "horns": Instrument(17, 60, -0.25, -6, "sung", 0.04),
    "trombones": Instrument(17, 57, 0.3, -9, "sung", 0.02),
    "choir": Instrument(17, 52, 0, -1, "sung", 0.1),
    "voices": Instrument(17, 53, 0, -3, "sung", 0.05),
    "pad": Instrument(17, 89, 0, 3, "sung", 0.2),
    "glass": Instrument(17, 92, 0.1, 0, "sung", 0.15),
    "halo": Instrument(17, 94, -0.1, -3, "sung", 0.1),
}


@dataclass
class Note:
    start: float
    end: float
    pitch: int
    force: float


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if result.returncode:
        raise ValueError(f"{command[0]} failed: {result.stderr}{result.stdout}")
    return result.stdout + result.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)


def frames(seconds):
    return round(seconds * RATE)


# Reading a score


def midi_tracks(data):
    """Yields each track of a MIDI file as a list of (tick, status, data); a meta event's data begins with its kind."""
    for chunk in data.split(b"MTrk")[1:]:
        stream, tick, events = iter(chunk[4:]), 0, []

        def number(value=0):
            byte = next(stream)
            return number(value << 7 | byte & 127) if byte & 128 else value << 7 | byte

        while not events or events[-1][1:] != (0xFF, b"\x2f"):
            tick += number()
            status = next(stream)
            if status == 0xFF:
                body = [next(stream)] + [next(stream) for _ in range(number())]
            else:
                body = [next(stream) for _ in range(1 if status >> 4 in (0xC, 0xD) else 2)]
            events.append((tick, status, bytes(body)))
        yield events


def notes_of(track):
    notes, sounding = [], {}
    for tick, status, body in track:
        if status >> 4 == 9:
            sounding[body[0]] = Note(round(tick / 20) * 20, tick, *body)
            notes.append(sounding[body[0]])
        elif status >> 4 == 8 and body[0] in sounding:
            sounding.pop(body[0]).end = tick
    return notes


class Tune:
    """One tune of a score: its settings, its clock, and each voice's notes, timed in ticks."""

    def __init__(self, common, text, work):
        self.name = re.search(r"^T:(\S+)", text, re.M)[1]
        both = common + text
        pairs = re.findall(r"(\w+)=(\S+)", " ".join(re.findall(r"^%%clip (.*)", both, re.M)))
        self.settings = {key: float(value) for key, value in pairs}
        self.finish = ["", *re.findall(r"^%%finish (.*)", both, re.M)][-1]
        beats, unit = re.findall(r"^M:(\d+)/(\d+)", both, re.M)[-1]
        self.bar = 4 * QUARTER * int(beats) // int(unit)
        self.pedal = self.settings.pop("pedal", 0) * QUARTER or self.bar
        self.instruments = []
        tracks = self.compile(common, text, work)
        changes = [(tick, body) for track in tracks for tick, status, body in track if status == 0xFF]
        tempos = {tick: int.from_bytes(body[1:], "big") for tick, body in changes if body[0] == 0x51}
        self.tempos = sorted(tempos.items())
        tracks = tracks[-len(self.instruments) :]
        self.voices = [notes_of(track) for track in tracks]
        ends = [track[-1][0] // 120 * 120 for track in tracks]
        if len(set(ends)) > 1:
            raise ValueError(f"{self.name}: the voices differ in length: {[end / self.bar for end in ends]} bars")
        self.end = ends[0]

    def compile(self, common, text, work):
        phrases = {}
        for name, notes in re.findall(r"^%%phrase (\w+) +(.*)", common + text, re.M):
            phrases[name] = Template(notes).substitute(phrases)
        fields = "".join(re.findall(r"^[MLQ]:.*\n", common, re.M))
        text = re.sub(r"^%%(phrase|clip|finish).*\n|^\n", "", text, flags=re.M)
        text = re.sub(r"^T:.*\n", lambda title: title[0] + fields, text, flags=re.M)
        text = re.sub(r"^V:([a-z]+)\d*(.*)", self.add_voice, Template(text).substitute(phrases), flags=re.M)
        (work / "tune.abc").write_text(text)
        report = run("abc2midi", work / "tune.abc", "-o", work / "tune.mid")
        if "Error" in report or "Warning" in report:
            raise ValueError(f"{self.name}: {report}")
        return list(midi_tracks((work / "tune.mid").read_bytes()))

    def add_voice(self, line):
        instrument, gain = ORCHESTRA[line[1]], re.search(r"gain=(\S+)", line[2])
        self.instruments.append(replace(instrument, gain=instrument.gain + (float(gain[1]) if gain else 0)))
        return f"V:{len(self.instruments)}{re.sub(r'gain=[^ ]+', '', line[2])}\n{FRESH_VOICE}"

    def seconds(self, tick):
        spans = zip(self.tempos, self.tempos[1:] + [(math.inf, 0)])
        return sum(max(0, min(tick, end) - start) * tempo for (start, tempo), (end, _) in spans) / QUARTER / 1e6

    def clips(self):
        """Yields each clip with the ticks at which it begins and ends."""
        settings = dict(self.settings)
        takes = settings.pop("takes", 0)
        step = self.bar if takes else self.end
        for number, first in enumerate(range(0, self.end, step), 1):
            name = f"{self.name}_{number}" if takes else self.name
            length = self.seconds(first + step) - self.seconds(first)
            yield Clip(name, length, finish=self.finish, **settings), first, first + step


# Playing it as musicians would


def damped_at(note, voice, pedal):
    """The pedal is changed on its beat; if the voice rests there, with its next note, or else on the beat after."""
    change = math.ceil(note.end / pedal) * pedal
    return next((later.start for later in voice if change <= later.start < change + pedal), change + pedal)


def interpret(tune, instrument, written, first, chance):
    """The written notes in seconds from the tick `first`: pedalled or joined, growing as they rise, never quite even."""
    played, latest = [], {}
    middle = sum(note.pitch for note in written) / max(1, len(written))
    for note in written:
        end = damped_at(note, written, tune.pedal) if instrument.touch == "pedalled" else note.end
        start, end = (tune.seconds(tick) - tune.seconds(first) for tick in (note.start, end))
        start = max(0, start - instrument.attack + chance.uniform(-0.006, 0.006))
        force = note.force + max(-7, min(7, 0.7 * (note.pitch - middle))) * (note.pitch >= MIDDLE_C)
        if instrument.touch != "sung":
            force += chance.uniform(-3, 3) + (4 if note.start % tune.bar == 0 else -4 if note.start % QUARTER else 0)
        if note.pitch in latest:
            latest[note.pitch].end = min(latest[note.pitch].end, start - 0.002)
        latest[note.pitch] = Note(start, end + (0.03 if instrument.touch != "struck" else 0), note.pitch, force)
        played.append(latest[note.pitch])
    return played


def breath(notes):
    """Yields (time, force): every note swells, and leads into the next one's dynamic."""
    for note, following in zip(notes, notes[1:] + [None]):
        joined = following and following.start < note.end
        length = (following.start if joined else note.end) - note.start
        goal = following.force if joined else note.force * 0.75
        for step in range(round(length / 0.04)):
            along = step * 0.04 / length
            swell = 1 + 0.1 * min(1, length / 2) * math.sin(math.pi * along)
            yield note.start + step * 0.04, (note.force + (goal - note.force) * along**2) * swell


def seven_bits(value):
    return max(1, min(127, round(value)))


def perform(tune, clip, first, last):
    """Yields the MIDI messages of one clip, each with its time."""
    chance = random.Random(clip.name)
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for instrument, written in zip(tune.instruments, tune.voices):
        channel = DRUM_CHANNEL if instrument.bank == DRUM_BANK else next(channels)
        control = 0xB0 | channel
        notes = interpret(tune, instrument, [note for note in written if first <= note.start < last], first, chance)
        yield -0.1, (control, 0, instrument.bank % DRUM_BANK)
        yield -0.1, (0xC0 | channel, instrument.program)
        yield -0.1, (control, 7, seven_bits(64 * 10 ** (instrument.gain / 40)))
        yield -0.1, (control, 10, seven_bits(64 + 63 * instrument.pan))
        yield -0.1, (control, 91, 90 if instrument.touch == "sung" else 60)
        if instrument.touch == "sung":
            yield from ((time, (control, 2, seven_bits(force))) for time, force in breath(notes))
        for note in notes:
            yield note.start, (0x90 | channel, note.pitch, seven_bits(note.force))
            yield note.end, (0x80 | channel, note.pitch, 0)
        yield clip.length + clip.tail, (control, 120, 0)


def midi_file(messages):
    """A MIDI file with a tick of one millisecond."""
    track, now = bytearray(), 0
    for time, message in sorted(messages, key=lambda timed: timed[0]):
        wait, now = round(time * 1000) - now, round(time * 1000)
        track += bytes([128 | wait >> 14, 128 | wait >> 7 & 127, wait & 127, *message])
    track += b"\0\xff\x2f\0"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def play_score(source, work):
    """Yields each clip once its sound is in dry.raw. One run plays them all, since the sound font is slow to load."""
    score = re.sub(r"%%abc-include (\S+)", lambda line: (source.parent / line[1]).read_text(), source.read_text())
    common, *texts = re.split(r"^(?=X:)", score, flags=re.M)
    messages, starts, now = [], [], 1
    for tune in (Tune(common, text, work) for text in texts):
        for clip, first, last in tune.clips():
            messages += [(now + time, message) for time, message in perform(tune, clip, first, last)]
            starts.append((clip, now))
            now += math.ceil(clip.length + clip.tail) + 2
    (work / "all.mid").write_bytes(midi_file(messages + [(now, (0xB0, 120, 0))]))
    hall = [f"-osynth.reverb.{setting}" for setting in ("room-size=0.8", "damp=0.4", "width=1", "level=0.6")]
    output = ["-r", RATE, "-T", "raw", "-O", "float", "-F", work / "all.raw"]
    run("fluidsynth", "-niq", "-C0", "-g0.8", *hall, *output, SOUND_FONT, work / "all.mid")
    with open(work / "all.raw", "rb") as sound:
        for clip, start in starts:
            sound.seek(frames(start) * FRAME_BYTES)
            (work / "dry.raw").write_bytes(sound.read(frames(clip.length + clip.tail) * FRAME_BYTES))
            yield clip


# Recipes


def mix(layers, output, *effects):
    inputs = [word for layer in layers for word in ("-v", 1, *RAW, layer)]
    sox(*(["-m"] if len(layers) > 1 else []), *inputs, *RAW, output, *effects)


def cook_recipes(source, work):
    """Yields each clip once its sound is in dry.raw."""
    book = configparser.ConfigParser(interpolation=configparser.ExtendedInterpolation())
    book.read_string(source.read_text())
    for name in book.sections():
        recipe = book[name]
        numbers = {key: float(recipe[key]) for key in ("length", "tail", "loop", "level", "loudest") if key in recipe}
        clip = Clip(name, finish=recipe.get("finish", ""), **numbers)
        whole = clip.length + clip.tail
        layers = {work / f"layer{index}.raw": line for index, line in enumerate(recipe["layers"].strip().splitlines())}
        for layer, effects in layers.items():
            fit = ["gain", -12, "pad", 0, whole, "trim", 0, whole]
            sox("-r", RATE, "-c", 2, "-n", *RAW, layer, *effects.split(), *fit)
        cross_fade = ["fade", "q", clip.tail, whole, clip.tail] if clip.loop else []
        mix(list(layers), work / "dry.raw", *cross_fade)
        yield clip


# Finishing


def gain_for(clip, sound):
    settling = 0.6 if clip.level is None else 0  # the meter overlooks its first five windows
    report = sox(*RAW, sound, "-n", "pad", settling, "stats", "-w", 0.1)
    peak, whole, loudest = (float(re.search(rf"{row} dB +(\S+)", report)[1]) for row in ("Pk lev", "RMS lev", "RMS Pk"))
    if peak < -90:
        raise ValueError(f"{clip.name} is silent")
    return min(HIGHEST_PEAK - peak, clip.loudest - loudest if clip.level is None else clip.level - whole)


def finish(clip, work, folder):
    sound = work / "wet.raw"
    fade = ["fade", "h", 0.002, f"{frames(clip.length + clip.tail)}s", clip.tail / 2]
    sox(*RAW, work / "dry.raw", *RAW, sound, "highpass", 28, *clip.finish.split(), *fade)
    if clip.loop:
        wet, join = sound.read_bytes(), frames(clip.length) * FRAME_BYTES
        (work / "body.raw").write_bytes(wet[:join])
        (work / "tail.raw").write_bytes(wet[join:])
        mix([work / "body.raw", work / "tail.raw"], sound)
    sox(*RAW, sound, "-C", 4, folder / f"{clip.name}.ogg", "gain", gain_for(clip, sound))


def main(source, folder):
    folder.mkdir(parents=True, exist_ok=True)
    render = play_score if source.suffix == ".abc" else cook_recipes
    with tempfile.TemporaryDirectory() as work:
        try:
            for clip in render(source, Path(work)):
                finish(clip, Path(work), folder)
        except (ValueError, KeyError) as error:
            sys.exit(f"{source}: {error}")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
