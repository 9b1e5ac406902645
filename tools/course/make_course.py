#!/usr/bin/env python3
"""Builds the lesson course of all six layouts into data/.

For every layout, into data/library/<library folder>/<lessons folder>/:
  lesNN_1.rtf  Information (the same English text as under system/eng/Lessons/)
  lesNN_2.pt2  Adaptation drill, one line of at most 100 characters
  lesNN_4.txt  Realization text, 300-600 symbols in lines of at most 60 characters
  les14_3.txt  for eng and uk only: the shipped Improvisation of the bracket lesson
and data/system/eng/Lessons/<guide>/lesNN_1.rtf, data/system/eng/00_learn.rtf,
data/system/learn.rtf, data/system/eng/rich_p3.rtf and data/system/rich_p3.rtf.

Texts are written in the layout's code page (Windows-1251 for the Russian layout,
Windows-1252 otherwise) with CR LF line ends. A Realization text of lesson N uses only
the characters of lessons 1..N, their capitals and the space; its words come from the
Debian word lists, with pronounceable letter groups where the learned letters make too
few real words. Output is deterministic: rerunning gives the same bytes.

Regenerating needs the word lists, which the build and the tests never need:
    apt-get install wamerican wbritish wfrench wngerman hunspell-ru
Run from anywhere:  python3 tools/course/make_course.py [--show LAYOUT]
Python 3 standard library only.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import guides  # noqa: E402
import keyboard as kb  # noqa: E402
import texts  # noqa: E402
import wordlists  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data")
SHIPPED_IMPROVISATION = {0, 4}  # eng and uk type their bracket lesson from the program folder


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def encode_lines(lines, layout):
    # No line end after the last line: the typing screen would show an empty line.
    return "\r\n".join(lines).encode(kb.CODEPAGES[layout])


def check_text(lines, lesson):
    text = "".join(lines)
    bad = sorted(set(text) - lesson.allowed)
    assert not bad, "lesson %d of %s uses %r" % (lesson.n, kb.SUFFIXES[lesson.layout], bad)
    assert 300 <= len(text) <= 600, (kb.SUFFIXES[lesson.layout], lesson.n, len(text))
    assert all(len(x) <= texts.MAX_LINE and x == x.strip() for x in lines)


def words_by_lesson(layout, words):
    """Each word under the first lesson whose learned characters can write it."""
    first = {" ": 1}
    for n in range(21, 0, -1):
        for c in kb.allowed_chars(layout, n):
            first[c] = n
    groups = [[] for _ in range(22)]
    for w in words:
        n = max((first.get(c, 99) for c in w), default=99)
        if n <= 21:
            groups[n].append(w)
    return groups


def build_layout(layout, words, show):
    groups = words_by_lesson(layout, words)
    usable = []
    library = os.path.join(DATA, "library", kb.LIBRARY[layout], kb.LESSONS[layout])
    guide = os.path.join(DATA, "system", "eng", "Lessons", kb.GUIDES[layout])
    for n in range(1, 22):
        usable += groups[n]
        lesson = texts.Lesson(layout, n, sorted(usable))
        name = "les%02d" % n
        lines = texts.best_realization(lesson)
        check_text(lines, lesson)
        write(os.path.join(library, name + "_4.txt"), encode_lines(lines, layout))
        drill = texts.adaptation(lesson)
        assert len(drill) <= 100 and set(drill) <= lesson.allowed
        write(os.path.join(library, name + "_2.pt2"), drill.encode(kb.CODEPAGES[layout]))
        info = guides.information(layout, n)
        write(os.path.join(library, name + "_1.rtf"), info)
        write(os.path.join(guide, name + "_1.rtf"), info)
        if n == 14 and layout in SHIPPED_IMPROVISATION:
            practice = texts.bracket_practice(lesson)
            assert set("".join(practice)) <= lesson.allowed
            write(os.path.join(library, name + "_3.txt"), encode_lines(practice, layout))
        if show:
            print("--- %s lesson %d (%d symbols, %.0f%% letter groups) adaptation: %s" %
                  (kb.SUFFIXES[layout], n, len("".join(lines)), 100 * texts.pseudo_share_for(lesson), drill))
            print("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--show", action="append", default=[], help="print the texts of a layout (eng, rus, ...)")
    parser.add_argument("--only", action="append", default=[], help="build only these layouts")
    args = parser.parse_args()
    wordlists.check_sources()
    cache = {}
    for layout, suffix in enumerate(kb.SUFFIXES):
        if args.only and suffix not in args.only:
            continue
        language = kb.LANGUAGES[layout]
        if language not in cache:
            words = wordlists.load_words(language)
            common = set(wordlists.common_words(language, set(words)))
            fam = wordlists.family(language)
            cache[language] = [w for w in words if texts.plausible(w, fam, common)]
        build_layout(layout, cache[language], suffix in args.show)
    learn = guides.learn_explanation()
    write(os.path.join(DATA, "system", "eng", "00_learn.rtf"), learn)
    write(os.path.join(DATA, "system", "learn.rtf"), learn)
    p3 = guides.realization_explanation()
    write(os.path.join(DATA, "system", "eng", "rich_p3.rtf"), p3)
    write(os.path.join(DATA, "system", "rich_p3.rtf"), p3)


if __name__ == "__main__":
    main()
