#!/usr/bin/env bash
# Covers scripts/check-deps: the real tree and the fixture tree pass; each planted include that breaks a
# layer rule (engine, platform, or the game's layer table with its feature order and listed exceptions)
# fails the check and is printed with its file and line; a table line that places files apart is refused;
# scripts/layers reports the rooms that reach each other.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
check="$repo/scripts/check-deps"
layers="$repo/scripts/layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! out=$("$check" "$repo/src" 2>&1); then fail "the real tree breaks the rules: $out"; fi
if ! out=$("$check" "$here/deps-fixture/src" 2>&1); then fail "the fixture tree breaks the rules: $out"; fi
if "$check" "$work/absent" >/dev/null 2>&1; then fail "a missing tree passes"; fi

# file | planted line | must fail
cases=(
  'engine/core/Clock.h|#include "game/quests/QuestBoard.h"|yes'
  'engine/core/Clock.h|#include "platform/http/Client.h"|yes'
  'engine/core/Planted.cpp|#include <game/core/Log.h>|yes'
  'platform/http/Client.h|#include "game/core/Log.h"|yes'
  'game/database/records/QuestRow.h|#include "game/quests/QuestBoard.h"|yes'
  'game/database/records/QuestRow.h|  #  include "game/ui/Popup.h"|yes'
  'game/database/Service.h|#include "game/server/Reply.h"|yes'
  'game/database/Service.cpp|#include "game/quests/QuestBoard.h"|yes'
  'game/core/Log.h|#include "game/database/records/QuestRow.h"|yes'
  'game/server/Client.cpp|#include "game/ui/Popup.h"|yes'
  'game/liveops/Season.h|#include "game/quests/QuestBoard.h"|yes'
  'game/quests/QuestBoard.h|#include "game/liveops/Season.h"|no'
  'game/quests/QuestBoard.h|#include "game/screens/quests/QuestPopup.h"|yes'
  'game/screens/quests/QuestPopup.h|#include "game/home/HomeScene.h"|no'
  'game/quests/QuestBoard.cpp|#include "game/home/HomeScene.h"|no'
  'game/quests/QuestBoard.h|#include "game/home/HomeScene.h"|yes'
  'game/ui/Popup.h|#include "game/server/Client.h"|no'
  'game/database/records/QuestRow.h|#include "game/core/Log.h"|no'
  'game/database/records/QuestRow.h|// #include "game/quests/QuestBoard.h"|no'
  'game/quests/QuestBoard.h|#include "game/database/records/Models.h"|no'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line mustFail <<<"$c"
  tree="$work/tree"
  rm -rf "$tree"
  cp -r "$here/deps-fixture/src" "$tree"
  mkdir -p "$(dirname "$tree/$file")"
  echo "$line" >>"$tree/$file"
  lineNo=$(wc -l <"$tree/$file")
  out=$("$check" "$tree" 2>&1)
  rc=$?
  if [[ $mustFail == yes ]]; then
    if ((rc != 1)); then
      fail "$file: '$line' passed (exit $rc)"
    elif ! grep -qF "$file:$lineNo:$line (" <<<"$out"; then
      fail "$file: '$line' not printed with its place; got: $out"
    fi
  elif ((rc != 0)); then
    fail "$file: '$line' failed the check: $out"
  fi
done

# A folder the table does not place fails the check by name.
tree="$work/tree"
rm -rf "$tree"
cp -r "$here/deps-fixture/src" "$tree"
mkdir -p "$tree/game/unplaced"
echo '#include "game/core/Log.h"' >"$tree/game/unplaced/Thing.h"
if out=$("$check" "$tree" 2>&1); then
  fail "a folder without a table line passed"
elif ! grep -qF "game/unplaced: no line in layers.txt" <<<"$out"; then
  fail "the unplaced folder was not named; got: $out"
fi

# A table line that names files (placing them apart from their folder) is refused by name.
rm -rf "$tree"
cp -r "$here/deps-fixture/src" "$tree"
echo 'quests/QuestBoard* 7' >>"$tree/game/layers.txt"
if out=$("$check" "$tree" 2>&1); then
  fail "a table line naming files passed"
elif ! grep -qF "'quests/QuestBoard*' names files" <<<"$out"; then
  fail "the file line was not named; got: $out"
fi

# The picture names the rooms (top folders, and each feature's folder under screens/) that reach each other,
# the include lines between them, and the rooms below the screens that lie on a cycle; the check names the
# group too.
rm -rf "$tree"
cp -r "$here/deps-fixture/src" "$tree"
echo '#include "game/home/HomeScene.h"' >>"$tree/game/quests/QuestBoard.cpp"
echo '#include "game/screens/quests/QuestPopup.h"' >>"$tree/game/home/HomeScene.h"
out=$("$layers" "$tree" 2>&1)
for expected in "group 1: 3 rooms, 3 include lines inside" "members: home quests screens/quests" \
  "quests -> home: 1" "rooms of layers 1-6 on a cycle: 1 (quests)" \
  "1 listed exceptions covering 1 include lines"; do
  grep -qF "$expected" <<<"$out" || fail "the picture lacks '$expected'; got: $out"
done
if out=$("$check" "$tree" 2>&1); then
  fail "rooms that reach each other passed the check"
elif ! grep -qF "rooms that reach each other: home quests screens/quests" <<<"$out"; then
  fail "the check does not name the group; got: $out"
fi

# Screen rooms that reach each other pass only as the one listed group (at most six rooms, all screens).
rm -rf "$tree"
cp -r "$here/deps-fixture/src" "$tree"
mkdir -p "$tree/game/screens/liveops"
echo 'screens/liveops 7' >>"$tree/game/layers.txt"
echo '#include "game/screens/quests/QuestPopup.h"' >"$tree/game/screens/liveops/SeasonPopup.h"
echo '#include "game/screens/liveops/SeasonPopup.h"' >>"$tree/game/screens/quests/QuestPopup.h"
if "$check" "$tree" >/dev/null 2>&1; then fail "two screen rooms that reach each other passed unlisted"; fi
echo 'group screens/liveops screens/quests: the fixture popups open each other' >>"$tree/game/layer-exceptions.txt"
if ! out=$("$check" "$tree" 2>&1); then fail "the listed group failed the check: $out"; fi
echo 'group home screens/quests: not screens only' >>"$tree/game/layer-exceptions.txt"
if out=$("$check" "$tree" 2>&1); then
  fail "a listed group with a room that is no screen passed"
elif ! grep -qF "all under screens/" <<<"$out"; then
  fail "the bad group line was not explained; got: $out"
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "check-deps: all cases behave"
