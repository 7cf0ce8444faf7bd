#!/usr/bin/env bash
# In a real window on a virtual display: clicks open the loadout tab and its hero change popup; Escape closes
# both (every open binding answers one press) and the game runs on; a second Escape asks "Quit the game?",
# and its confirm button quits with status 0. The player has reached the loadout: a first start, headless,
# past the story intro, then the shop's first unlock (the shop, the gear summon and the loadout) written
# into the saved progress, as the unlock flow records it, and the stat upgrade's tutorial marked seen.
#   window-back-key-test.sh GAME PACKAGE_DIR DATA_DIR
# Exits 77 (skipped) when xvfb-run, xdotool or python3 is missing; scripts/setup installs them.
set -uo pipefail
game=$1 package=$2 data=$3
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "window test skipped: $tool is not installed"; exit 77; }
done
rm -rf "$data" && mkdir -p "$data"
log=$data/game.log

"$game" --headless --frames 1800 --seed 7 --data-dir "$data" --package-dir "$package" >"$data/first-start.log" 2>&1 ||
  { echo "window test: the first start failed"; tail -n 20 "$data/first-start.log"; exit 1; }
python3 - "$data/qel_database.db" <<'PY' || { echo "window test: the saved progress could not be set up"; exit 1; }
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
(data,) = db.execute('select "db_data" from "DBGameData"').fetchone()
progress = json.loads(data)
features = progress.get("list_features_unlock") or {}
features.update({"Shop": 1, "Summon": 1, "SummonGear": 1, "Loadout": 1})
progress["list_features_unlock"] = features
# The stat upgrade's tutorial, which opens on the home screen before the loadout, is behind such a player.
properties = progress.get("user_property") or {}
properties["tut_MainUpgrade"] = "1"
properties.pop("tutorial_interrupted", None)
progress["user_property"] = properties
db.execute('update "DBGameData" set "db_data" = ?', (json.dumps(progress),))
db.commit()
PY

# Points in the 720 x 1280 window (top-left origin): the bottom bar's loadout tab, the loadout's change-hero
# button and the message box's right button.
loadout=(72 1230)
change_hero=(212 686)
confirm=(506 786)

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
set -u
game=$1 package=$2 data=$3 log=$4 lx=$5 ly=$6 hx=$7 hy=$8 cx=$9 cy=${10}
fail() { echo "window test: $*"; echo "--- game log (tail)"; tail -n 40 "$log"; kill "$pid" 2>/dev/null; exit 1; }
# waits up to $2 seconds for the text $1 in the log
await() { for _ in $(seq 1 $(($2 * 10))); do grep -qF -- "$1" "$log" && return 0; sleep 0.1; done; return 1; }
# The display stack (libdbus, the X client libraries SDL loads) leaks at exit in a sanitizer build; the
# game's own leaks are caught by the headless runs.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
  "$game" --data-dir "$data" --package-dir "$package" --seed 7 >"$log" 2>&1 &
pid=$!
win=""
for _ in $(seq 1 200); do
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || fail "no game window appeared"
eval "$(xdotool getwindowgeometry --shell "$win")"
await "Story fight 1-1-1 started" 90 || fail "the home scene did not open its fight"
sleep 3

xdotool mousemove $((X + lx)) $((Y + ly)) click 1
sleep 2
xdotool mousemove $((X + hx)) $((Y + hy)) click 1
sleep 2
xdotool key --window "$win" Escape
await "Back key clicks PopupChangeHero/" 10 || fail "Escape did not close the hero change popup"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the game stopped after the popup closed"
grep -qF "asking before quitting" "$log" && fail "the first Escape asked to quit"
grep -qF "Back key clicks UIBottomHome/" "$log" || fail "Escape did not close the loadout tab"

xdotool key --window "$win" Escape
await "asking before quitting" 10 || fail "the second Escape did not ask before quitting"
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "the game quit without asking"
xdotool mousemove $((X + cx)) $((Y + cy)) click 1
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "confirming did not quit"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status"
grep -qF "Quit confirmed" "$log" || fail "the game quit, but not by the confirm button"
echo "window test passed"
INNER
xvfb-run -a -s '-screen 0 1400x1400x24' bash "$inner" "$game" "$package" "$data" "$log" \
  "${loadout[@]}" "${change_hero[@]}" "${confirm[@]}"
