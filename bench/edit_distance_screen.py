"""The screen a user might reach for instead of vorud: every reading within
edit distance 1 of the candidate, by python3-levenshtein. Prints the
readings per second."""

import sys
import time

import Levenshtein


def main():
    candidate, path = sys.argv[1], sys.argv[2]
    start = time.perf_counter()
    readings = similar = 0
    with open(path, encoding="utf-8", errors="replace", newline="\n") as register:
        for line in register:
            line = line.rstrip("\r\n")
            if not line:
                continue
            fields = line.split("\t")
            reading = fields[1] if len(fields) > 1 else fields[0]
            readings += 1
            if Levenshtein.distance(candidate, reading) <= 1:
                similar += 1
    elapsed = time.perf_counter() - start
    print(f"{readings / elapsed:.0f} {similar}")


if __name__ == "__main__":
    main()
