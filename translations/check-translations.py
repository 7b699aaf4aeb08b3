#!/usr/bin/env python3
"""Checks the program's translations (translations/sorvanta_*.ts).

    check-translations.py              both checks below, on every .ts file
    check-translations.py texts        what each translation keeps of its source
    check-translations.py complete     every text of the sources translated

texts: a translation keeps its source's placeholders (%1, %L1, %n), and its
accelerator (the letter after "&") exactly when the source has one; and no
two texts of one menu or dialog share an accelerator. A context (a window, a
menu's class) counts as one menu; MENUS joins the contexts whose texts meet
in one menu.

complete: runs lupdate on the sources into copies of the .ts files, as the
build's update_translations target does, then lrelease, and fails when a
language has an unfinished text or misses one: a text added or changed in the
sources since the .ts files were last brought up to date and translated.
`cmake --build build --target update_translations` brings them up to date.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
# The layers whose texts are translated, as the build's update_translations reads them.
SOURCE_DIRS = ["core", "ui", "platform", "app"]
LUPDATE_OPTIONS = ["-locations", "none", "-no-obsolete"]

# Contexts whose texts stand together in one menu or dialog.
MENUS = {
    "the tab bar's menu": ["sorvanta::TForm1", "sorvanta::EngineListActions", "sorvanta::ContextSearch",
                           "sorvanta::CompareRoom"],
    "the tray menu": ["sorvanta::TForm1", "sorvanta::KeywordHistoryPanel", "sorvanta::HistoryFolderRoom"],
    "the page's menu": ["sorvanta::BrowserPane", "sorvanta::ContextSearch"],
    "the statistics panel": ["sorvanta::KeywordHistoryPanel", "sorvanta::MonthBar", "sorvanta::HistoryKeepRoom"],
}

PLACEHOLDER = re.compile(r"%L?(\d+|n)")
# A translator comment with these words lets the translation pick among %1, %2, %3.
PICK_PLACEHOLDERS = "use the ones your language needs"


def accelerator(text):
    """The letter after a single "&", lower case; None without one ("&&" is an ampersand)."""
    i = 0
    while i < len(text) - 1:
        if text[i] == "&":
            if text[i + 1] == "&":
                i += 2
                continue
            if not text[i + 1].isspace():
                return text[i + 1].lower()
        i += 1
    return None


def placeholders(text):
    return sorted(set(m.group(1) for m in PLACEHOLDER.finditer(text)))


def messages(ts_path):
    """(context, source, comment, extracomment, [translations], finished) of every current message."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [f.text or "" for f in forms] if forms else [translation.text or "" if translation is not None else ""]
            yield (name, message.findtext("source") or "", message.findtext("comment") or "",
                   message.findtext("extracomment") or "", texts, kind != "unfinished" and all(texts))


def check_texts(ts_files):
    problems = []
    for ts in ts_files:
        language = ET.parse(ts).getroot().get("language")
        keys_by_context = {}
        for context, source, comment, extracomment, texts, finished in messages(ts):
            where = f"{ts.name}: {context}: {source!r}"
            if not finished:
                problems.append(f"{where}: not translated")
                continue
            wanted = set(placeholders(source))
            numerus = "n" in wanted
            for text in texts:
                have = set(placeholders(text))
                if PICK_PLACEHOLDERS in extracomment:
                    if not have or not have <= {"1", "2", "3"}:
                        problems.append(f"{where}: placeholders {sorted(have)} in {text!r}, not some of %1, %2, %3")
                # A plural form may leave the number out ("one tab"); every other placeholder stays.
                elif (have | {"n"} if numerus else have) != (wanted | ({"n"} if numerus else set())):
                    problems.append(f"{where}: placeholders {sorted(have)} instead of {sorted(wanted)} in {text!r}")
                if (accelerator(text) is None) != (accelerator(source) is None):
                    problems.append(f"{where}: the accelerator of {source!r} is lost or added in {text!r}")
                if context == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION" and text not in ("LTR", "RTL"):
                    problems.append(f"{where}: {text!r} is neither LTR nor RTL")
            for text in texts:
                key = accelerator(text)
                if key:
                    keys_by_context.setdefault(context, []).append((key, text))
        groups = {context: [context] for context in keys_by_context}
        groups.update(MENUS)
        for group, contexts in groups.items():
            seen = {}
            for context in contexts:
                for key, text in keys_by_context.get(context, []):
                    if key in seen and seen[key] != text:
                        problems.append(f"{ts.name} ({language}): in {group}, {seen[key]!r} and {text!r} "
                                        f"share the accelerator {key!r}")
                    seen.setdefault(key, text)
    return problems


def qt_tool(name, given):
    if given:
        return given
    found = shutil.which(name)
    if found:
        return found
    for qtpaths in ("qtpaths6", "qtpaths"):
        if shutil.which(qtpaths):
            bins = subprocess.run([qtpaths, "--query", "QT_HOST_BINS"], capture_output=True, text=True).stdout.strip()
            if bins and (pathlib.Path(bins) / name).exists():
                return str(pathlib.Path(bins) / name)
    sys.exit(f"{name} not found: install qt6-l10n-tools, or name it with --{name}")


def check_complete(ts_files, source_root, source_dirs, lupdate, lrelease):
    problems = []
    sources = [str(p) for d in source_dirs for pattern in ("*.cpp", "*.h")
               for p in sorted((source_root / d).glob(pattern))]
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = pathlib.Path(scratch) / ts.name
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, "-silent", *LUPDATE_OPTIONS, "-I", str(source_root), *sources,
                                  "-ts", str(copy)], capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{ts.name}: lupdate failed: {run.stderr.strip()}")
                continue
            run = subprocess.run([lrelease, str(copy), "-qm", str(copy.with_suffix(".qm"))],
                                 capture_output=True, text=True)
            output = run.stdout + run.stderr
            counts = re.search(r"\((\d+) finished and (\d+) unfinished\)", output)
            ignored = re.search(r"Ignored (\d+) untranslated", output)
            if run.returncode != 0 or not counts:
                problems.append(f"{ts.name}: lrelease failed: {output.strip()}")
                continue
            unfinished = int(counts.group(2)) + (int(ignored.group(1)) if ignored else 0)
            print(f"{ts.name}: {counts.group(1)} finished, {unfinished} unfinished")
            if unfinished:
                todo = [f"  {context}: {source!r}" for context, source, _, _, _, finished in messages(copy)
                        if not finished]
                problems.append(f"{ts.name}: {unfinished} unfinished text(s):\n" + "\n".join(todo))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("check", nargs="?", choices=["texts", "complete", "all"], default="all")
    parser.add_argument("ts", nargs="*", type=pathlib.Path, help="the .ts files (default: every one beside this script)")
    parser.add_argument("--lupdate")
    parser.add_argument("--lrelease")
    parser.add_argument("--source-root", type=pathlib.Path, default=ROOT)
    parser.add_argument("--source-dirs", nargs="+", default=SOURCE_DIRS)
    args = parser.parse_args()
    ts_files = args.ts or sorted(HERE.glob("sorvanta_*.ts"))
    if not ts_files:
        sys.exit("no .ts files")
    problems = []
    if args.check in ("texts", "all"):
        problems += check_texts(ts_files)
    if args.check in ("complete", "all"):
        problems += check_complete(ts_files, args.source_root, args.source_dirs,
                                   qt_tool("lupdate", args.lupdate), qt_tool("lrelease", args.lrelease))
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} problem(s). After changing texts: cmake --build build --target update_translations, "
              "then translate what is unfinished (linguist translations/sorvanta_xx.ts).", file=sys.stderr)
        return 1
    print(f"{len(ts_files)} translation(s) checked.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
