#!/usr/bin/python3
"""Finds a small picture inside a larger one, pixel for pixel, and prints the top left corner of
each place where it is (one "X Y" a line). Both are raw 8-bit RGB files (ImageMagick's rgb:).

   find_picture.py WHOLE.rgb WIDTH PART.rgb PART_WIDTH
"""
import sys


def rows(data, width):
    stride = 3 * width
    return [data[i:i + stride] for i in range(0, len(data), stride)]


def main(whole_path, width, part_path, part_width):
    whole = rows(open(whole_path, "rb").read(), width)
    part = rows(open(part_path, "rb").read(), part_width)
    first = part[0]
    for y in range(len(whole) - len(part) + 1):
        start = whole[y].find(first)
        while start >= 0:
            if start % 3 == 0:
                x = start // 3
                if all(whole[y + i][3 * x:3 * (x + part_width)] == part[i] for i in range(len(part))):
                    print(x, y)
            start = whole[y].find(first, start + 1)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])))
