#!/usr/bin/env bash
# Plays the same seeded runs with two builds of the game (the project's
# libstdc++ build and the libc++ one, the NDK's library) and fails when
# anything they write differs: headless screenshots of two seeds, a replayed
# first minute with a night away, and two simulations (one player for 30
# days, a small crowd for a week). Records are compared without their save
# times, which are the machine's clock.
#
#   tools/libcxx/compare_stdlibs.sh BINARY_A BINARY_B [WORK_DIR]
#
# e.g. build/debug/app/catmerge and build/libcxx/app/catmerge (the libcxx
# preset: cmake --preset libcxx && cmake --build --preset libcxx).
set -euo pipefail
if [ $# -lt 2 ]; then
  sed -n '2,12p' "$0" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${3:-$(mktemp -d -t catmerge-stdlibs-XXXXXX)}
mkdir -p "$work"

cat > "$work/replay.txt" <<'SCRIPT'
# the popups answered, a night away, the offline award taken, cats bought
200 down 360 985
202 up 360 985
400 down 628 187
402 up 628 187
500 down 628 187
502 up 628 187
560 down 360 1190
562 up 360 1190
760 down 300 600
765 move 330 650
770 move 360 700
775 up 400 720
900 background 3600
1000 down 225 890
1002 up 225 890
1100 down 360 1190
1102 up 360 1190
1150 down 360 1190
1152 up 360 1190
1200 down 360 1190
1202 up 360 1190
SCRIPT
python3 - "$root" "$work" <<'PY'
import json, sys
root, work = sys.argv[1], sys.argv[2]
crowd = json.load(open(f"{root}/resources/Simulation/crowd.json"))
crowd.update(tables=f"{root}/resources/TableDatas", players=24, days=7, seed=5)
json.dump(crowd, open(f"{work}/crowd_small.json", "w"), indent=1)
PY

play() {  # binary out
  local bin=$1 out=$2
  rm -rf "$out" && mkdir -p "$out"
  for seed in 3 11; do
    "$bin" --seed $seed --headless --frames 900 --data-dir "$out/data_s$seed" --screenshot "$out/shot_s$seed.png" \
      > "$out/run_s$seed.log" 2>&1
  done
  "$bin" --seed 5 --headless --frames 1400 --data-dir "$out/data_replay" --input "$work/replay.txt" \
    --screenshot "$out/replay.png" > "$out/replay.log" 2>&1
  "$bin" --simulate "$root/resources/Simulation/active.json" --out "$out/sim_active" > "$out/sim_active.log" 2>&1
  "$bin" --simulate "$work/crowd_small.json" --out "$out/sim_crowd" > "$out/sim_crowd.log" 2>&1
  # Save times are the machine's clock, not the seed's.
  find "$out" -path '*/data_*/Save/*' -type f -exec sed -i -E 's/"(LastUpdateTicks|[A-Za-z]*Ticks)":[0-9]+/"\1":T/g' {} +
}

play "$1" "$work/a"
play "$2" "$work/b"
compared=$(cd "$work/a" && find . -type f ! -name '*.log' | sort)
different=0
for file in $compared; do
  if ! cmp -s "$work/a/$file" "$work/b/$file"; then
    echo "differs: $file"
    different=1
  fi
done
if [ "$(cd "$work/b" && find . -type f ! -name '*.log' | sort)" != "$compared" ]; then
  echo "the two builds wrote different files"
  different=1
fi
echo "$(echo "$compared" | wc -l) files compared in $work"
exit $different
