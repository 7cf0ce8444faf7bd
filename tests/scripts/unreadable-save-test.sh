#!/usr/bin/env bash
# The game over a progress row that cannot be read: the start stops with the saved-state message and exit
# status 1, and the rows stay byte for byte as they were. Usage: unreadable-save-test.sh VEXBOLT PACKAGE DIR
set -euo pipefail
game=$1 package=$2 data=$3
rm -rf "$data"
"$game" --headless --frames 90 --seed 7 --data-dir "$data" --package-dir "$package" >/dev/null 2>&1
rows() {
  python3 - "$data/qel_database.db" <<'PY'
import hashlib, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = [db.execute(f'select * from "{t}" order by rowid').fetchall() for t in ("DBPlayer", "DBGameData")]
print(hashlib.sha256(repr(rows).encode()).hexdigest(), len(rows[0]), len(rows[1]))
PY
}
python3 - "$data/qel_database.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("""update "DBGameData" set "db_data" = '{"rune": "many"'""")
db.commit()
PY
before=$(rows)
status=0
output=$("$game" --headless --frames 120 --data-dir "$data" --package-dir "$package" 2>&1) || status=$?
after=$(rows)
if [[ $status -ne 1 ]]; then echo "exit status $status, expected 1"; exit 1; fi
if ! grep -q "could not be read" <<<"$output"; then echo "no saved-state message"; exit 1; fi
if [[ "$before" != "$after" ]]; then echo "rows changed: $before -> $after"; exit 1; fi
echo "start stopped on the unreadable save; rows unchanged ($after)"
