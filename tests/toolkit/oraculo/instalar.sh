#!/usr/bin/env bash
# Installs the reference engine (npm package epanet-js 0.9.x) for the toolkit's differential
# tests into this folder, only when it is missing. A test tool only.
set -euo pipefail
DIR="$(cd "$(dirname "$0")" && pwd)"
if [ -f "$DIR/node_modules/epanet-js/package.json" ]; then
  exit 0
fi
command -v npm >/dev/null 2>&1 || { echo "npm not found: reference engine not installed."; exit 1; }
cd "$DIR"
npm install --no-save --no-audit --no-fund --silent --prefix "$DIR" "epanet-js@~0.9.0"
