#!/usr/bin/python3
"""Puts a gzip and a brotli copy beside every file of the page's folder (FILE.gz, FILE.br), for a
web server that sends the precompressed copy a browser asks for (nginx's gzip_static and
brotli_static, Apache's content negotiation): the best compression each has, made once here
instead of at every request. A copy newer than its file is kept; a copy whose file is gone is
removed.

    precompress.py SITE_DIR
"""
import gzip
import os
import sys

import brotli

COPIES = {
    ".gz": lambda data: gzip.compress(data, compresslevel=9, mtime=0),
    ".br": lambda data: brotli.compress(data, quality=11),
}


def main(folder):
    names = set(os.listdir(folder))
    for name in sorted(names):
        path = os.path.join(folder, name)
        ending = os.path.splitext(name)[1]
        if ending in COPIES:
            if name[:-len(ending)] not in names:
                os.remove(path)
            continue
        if not os.path.isfile(path) or ending == ".part":
            continue
        data = None
        for ending, compress in COPIES.items():
            copy = path + ending
            if os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(path):
                continue
            if data is None:
                with open(path, "rb") as file:
                    data = file.read()
            with open(copy + ".part", "wb") as file:
                file.write(compress(data))
            os.replace(copy + ".part", copy)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
