#!/usr/bin/env python3
"""Serves a folder on localhost with the headers the browser edition needs.

Threads in WebAssembly need cross-origin isolation: every response carries
Cross-Origin-Opener-Policy: same-origin and Cross-Origin-Embedder-Policy:
require-corp. A file is sent compressed when the browser takes it: its
pre-compressed copy (name.br, name.gz) where the folder has one, else
gzip made on the fly. Usage: serve.py FOLDER [PORT]; port 0 picks a free
one. Prints "serving http://127.0.0.1:PORT/" once it listens.

  --no-isolation   leaves the two headers out (how a plain static host serves)
"""
import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSIBLE = (".html", ".js", ".mjs", ".wasm", ".json", ".pack", ".css", ".svg", ".txt", ".LICENSE")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    isolation = True
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".data": "application/octet-stream",
        ".pack": "application/octet-stream",
        ".json": "application/json",
    }

    def end_headers(self):
        if self.isolation:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            if not self.path.split("?")[0].endswith("/") or not os.path.isfile(index):
                return super().send_head()
            path = index
        if not os.path.isfile(path) or not path.endswith(COMPRESSIBLE):
            return super().send_head()
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        body, encoding = None, None
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(path + suffix):
                with open(path + suffix, "rb") as f:
                    body, encoding = f.read(), name
                break
        if body is None:
            with open(path, "rb") as f:
                body = f.read()
            if "gzip" in accepted:
                body, encoding = gzip.compress(body, compresslevel=6), "gzip"
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):
        pass


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if "--no-isolation" in sys.argv:
        SiteHandler.isolation = False
    folder = args[0] if args else "."
    port = int(args[1]) if len(args) > 1 else 8000
    handler = functools.partial(SiteHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
