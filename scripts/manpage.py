#!/usr/bin/env python3
"""Writes the manual page gelatower(6) from the options the executable itself lists with --help, so that
the page never falls behind the program. Usage: manpage.py <gelatower> <output file>"""
import subprocess
import sys

game, output = sys.argv[1], sys.argv[2]
version = subprocess.run([game, "--version"], check=True, capture_output=True, text=True).stdout.split()[-1]
help_lines = subprocess.run([game, "--help"], check=True, capture_output=True, text=True).stdout.splitlines()


def roff(text):
    """Text safe in a roff line: backslashes and hyphens escaped, no line starting with a control dot."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


# --help lists the options, then a blank line and what a player presses ("keys and gestures:").
blank = help_lines.index("") if "" in help_lines else len(help_lines)
if help_lines[blank + 1:blank + 2] != ["keys and gestures:"]:
    sys.exit("manpage.py: --help lists no keys and gestures after its options")
controls = []
for line in help_lines[blank + 2:]:
    usage, meaning = line[:22].strip(), line[22:].strip()
    if not line.startswith("  ") or not usage or not meaning:
        sys.exit(f"manpage.py: not a key line of --help: '{line}'")
    controls.append(f".TP\n.B {roff(usage)}\n{roff(meaning)}")

options = []
for line in help_lines[1:blank]:
    if not line.startswith("  --"):
        sys.exit(f"manpage.py: not an option line of --help: '{line}'")
    usage, meaning = line[:22].strip(), line[22:].strip()
    name, _, argument = usage.partition(" ")
    options.append(f".TP\n.B {roff(name)}" + (f" \\fI{roff(argument)}\\fR" if argument else "") +
                   f"\n{roff(meaning)}")

page = f""".TH GELATOWER 6 "" "gelatower {version}" "Games"
.SH NAME
gelatower \\- portrait one\\-finger arcade game of ice\\-cream cones
.SH SYNOPSIS
.B gelatower
[\\fIoption\\fR ...]
.SH DESCRIPTION
A runner pushes a growing row of ice\\-cream cones along a curved road.
Machines top the cones with cream and chocolate, gates evolve or sell them, saws, spikes and guillotines
cut the row, and at the end a big head eats the stack and rises.
.PP
The runner starts on the first press.
Drag left and right with the mouse or a finger, or hold the arrow keys, to steer.
Bring at least one cone to the end to complete the level.
Escape pauses the level.
.SH OPTIONS
{chr(10).join(options)}
.SH KEYS AND GESTURES
{chr(10).join(controls)}
.SH ENVIRONMENT
.TP
.B GELATOWER_ASSETS
The assets folder, when \\fB\\-\\-assets\\fR does not name one.
Without either, the game uses the data folder installed with it,
\\fI../share/gelatower/assets\\fR relative to the folder of the executable.
.TP
.B GELATOWER_VERBOSE
Set to 1, the game prints its information lines on standard error too, as \\fB\\-\\-verbose\\fR does;
warnings and errors are always printed.
.TP
.B XDG_DATA_HOME
The progress and the stored preferences are kept in \\fI$XDG_DATA_HOME/gelatower\\fR,
else in \\fI~/.local/share/gelatower\\fR.
.SH EXIT STATUS
0 when the run ended normally, 1 when it failed (a missing or incomplete assets folder,
a problem that \\fB\\-\\-validate\\fR found, an error that ended the run), 2 for a bad option or a missing file.
"""
with open(output, "w") as out:
    out.write(page)
