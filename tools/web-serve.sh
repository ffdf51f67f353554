#!/bin/sh
# Serves build-web/ at http://localhost:${PORT:-8080}/ (a service worker needs localhost or https).
set -eu
cd "$(dirname "$0")/../build-web"
exec python3 -m http.server "${PORT:-8080}" --bind 127.0.0.1
