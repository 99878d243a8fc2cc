#!/bin/sh
# Runs the game beside reference programs at the same time in windows of one
# X display and prints their CPU, frame rate and peak memory and the game's
# ratios to them. The player has a played board of twelve cats, levels 1 to
# 12, and has claimed the new player's red packet.
#
#   bench/side_by_side.sh BUILD_DIR [SECONDS] [MODE...]
#
# Mode table (the default): on SDL's software renderer in 540x960 windows,
# the game idle, with the offline popup open, in scripted active play
# (drags over the board and taps on the buy button, at the full rate), and
# with the lucky wheel spun again and again (at the full rate while it
# turns), each beside both the floor program (bench/floor: a frame cleared
# and presented at 60 Hz) and the lean competitor (bench/floor_sprites: a
# background and 39 of the game's cat pictures drawn whole and scaled every
# frame at 60 Hz); it prints the CPU and its ratios to both, and the idle
# peak memory against both.
# Other modes, beside the floor (720x1280) only: idle, popup, active,
# novsync (idle with vsync turned off), software (idle with
# SDL_RENDER_DRIVER=software for both, and no GL behind the window's
# surface), gl (idle, both on SDL's OpenGL renderer), lean (idle, software
# renderer, beside the lean competitor instead of the floor).
# Without DISPLAY it starts Xvfb (package xvfb) on a free display number.
# Every program is stopped with SIGINT, as closing the window would.
set -eu

build=${1:?usage: bench/side_by_side.sh BUILD_DIR [SECONDS] [MODE...]}
shift
seconds=30
if [ $# -gt 0 ]; then seconds=$1; shift; fi
modes=${*:-table}
game=$build/app/catmerge
floor=$build/bench/catmerge_floor
lean=$build/bench/catmerge_floor_sprites
resources=$(cd "$(dirname "$0")/../resources" && pwd)
for program in "$game" "$floor" "$lean"; do
    [ -x "$program" ] || { echo "side_by_side: no $program (build catmerge, catmerge_floor, catmerge_floor_sprites)" >&2; exit 2; }
done
command -v /usr/bin/time >/dev/null || { echo "side_by_side: needs GNU time (/usr/bin/time)" >&2; exit 2; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "side_by_side: no DISPLAY and no Xvfb" >&2; exit 2; }
    number=90
    while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 1600x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=":$number"
    sleep 1
fi
export SDL_AUDIODRIVER=dummy

# A returning player with twelve cats, levels 1 to 12, who has claimed the
# new player's red packet (the popup of a first start): the home screen
# with nothing over it.
mkdir -p "$work/home/Save/user1"
pool='' seen=''
for level in 1 2 3 4 5 6 7 8 9 10 11 12; do
    pool="$pool${pool:+,}\"$level\":$level" seen="$seen${seen:+,}\"$level\":1"
done
printf '{"CatPool":{%s},"TopIndex":13,"CatLevel":12,"DisplayCatId":12,"CatHistoryNumDict":{%s}}' "$pool" "$seen" \
    >"$work/home/Save/user1/Cat"
printf '{"Num":1e9,"Acc":1e9}' >"$work/home/Save/user1/Gold"
printf '200 down 360 720\n202 up 360 720\n300 down 360 985\n302 up 360 985\n' >"$work/claim.txt"
"$game" --headless --frames 400 --data-dir "$work/home" --input "$work/claim.txt" >"$work/claim.log" 2>&1 ||
    { echo "side_by_side: preparing the player failed:" >&2; tail -5 "$work/claim.log" >&2; exit 1; }

# Active play for the whole run (window frames, design pixels): a drag over
# the board every 40 frames, from one cat's place to another's, and a tap on
# the buy button every 120.
awk -v frames=$((seconds * 70)) 'BEGIN {
    split("260 420 360 400 460 430 250 560 360 560 470 560 250 700 360 700 470 700 300 860 420 860", p, " ")
    n = 11
    for (f = 60; f < frames; f += 40) {
        a = int(f / 40) % n; b = (a + 4) % n
        x0 = p[2 * a + 1]; y0 = p[2 * a + 2]; x1 = p[2 * b + 1]; y1 = p[2 * b + 2]
        printf "%d down %d %d\n", f, x0, y0
        for (i = 1; i <= 12; i++) printf "%d move %d %d\n", f + i, x0 + (x1 - x0) * i / 12, y0 + (y1 - y0) * i / 12
        printf "%d up %d %d\n", f + 13, x1, y1
        if (f % 120 == 60) printf "%d down 360 1205\n%d up 360 1205\n", f + 20, f + 22
    }
}' >"$work/active.txt"
# The lucky wheel: a tap on its spin button (free, then by video) every
# 240 frames, about once a spin of 3.5 s and its prize.
awk -v frames=$((seconds * 70)) 'BEGIN {
    for (f = 60; f < frames; f += 240) printf "%d down 360 1083\n%d up 360 1083\n", f, f + 2
}' >"$work/wheel.txt"

# "N frames in T s" -> frames per second.
fps() { sed -n 's/.*\] \([0-9]*\) frames in \([0-9.]*\) s.*/\1 \2/p' "$1" | awk '{ if ($2 > 0) printf "%.1f", $1 / $2 }'; }
# GNU time's "user system elapsed peakKB" -> CPU percent with a decimal, peak KB.
cpu() { tail -n 1 "$1" | awk '{ if ($3 > 0) printf "%.1f", ($1 + $2) * 100 / $3 }'; }
peak() { tail -n 1 "$1" | awk '{ print $4 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# Runs NAME=COMMAND... at once for the run's length, each under GNU time
# with the environment in $envs; NAME.time and NAME.log land in $work.
run_together() {
    pids=
    for entry in "$@"; do
        name=${entry%%=*} command=${entry#*=}
        # shellcheck disable=SC2086
        (env $envs timeout -s INT "$seconds" /usr/bin/time -f "%U %S %e %M" -o "$work/$name.time" \
            $command >"$work/$name.log" 2>&1) &
        pids="$pids $!"
    done
    # shellcheck disable=SC2086
    wait $pids || true
}

# The game's arguments for a mode, on a fresh copy of the player's records
# (verbose: the frame count is a debug line).
game_args() {
    data="$work/data-$1"
    rm -rf "$data"
    cp -r "$work/home" "$data"
    case $1 in
        popup) echo "--verbose --data-dir $data --open OfflineUI" ;;
        active) echo "--verbose --data-dir $data --input $work/active.txt" ;;
        wheel) echo "--verbose --data-dir $data --open LuckyWheelUI --input $work/wheel.txt" ;;
        *) echo "--verbose --data-dir $data" ;;
    esac
}

software="SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"
table() {
    envs=$software
    printf '%-8s %8s %8s %9s %9s\n' figure game% fps /floor /lean
    for figure in idle popup active wheel; do
        run_together "game=$game $(game_args $figure)" "floor=$floor 540x960" "lean=$lean $resources"
        if [ "$figure" = idle ]; then
            idle_kb=$(peak "$work/game.time") idle_floor_kb=$(peak "$work/floor.time")
            idle_lean_kb=$(peak "$work/lean.time")
        fi
        printf '%-8s %8s %8s %9s %9s\n' "$figure" "$(cpu "$work/game.time")" "$(fps "$work/game.log")" \
            "$(ratio "$(cpu "$work/game.time")" "$(cpu "$work/floor.time")")" \
            "$(ratio "$(cpu "$work/game.time")" "$(cpu "$work/lean.time")")"
        printf '%-8s %8s %8s %9s %9s\n' "" "" "floor/lean:" "$(cpu "$work/floor.time")" "$(cpu "$work/lean.time")"
    done
    printf 'idle peak memory: game %s MB, floor + %s MB, lean + %s MB\n' "$(mb "$idle_kb")" \
        "$(mb $((idle_kb - idle_floor_kb)))" "$(mb $((idle_kb - idle_lean_kb)))"
}

for mode in $modes; do
    if [ "$mode" = table ]; then
        table
        continue
    fi
    envs='' other=$floor
    case $mode in
        idle | popup | active) ;;
        novsync) envs="SDL_RENDER_VSYNC=0 vblank_mode=0" ;;
        software) envs=$software ;;
        gl) envs="SDL_RENDER_DRIVER=opengl" ;;
        lean) envs=$software other="$lean $resources" ;;
        *) echo "side_by_side: unknown mode $mode" >&2; exit 2 ;;
    esac
    case $mode in popup | active) args=$(game_args "$mode") ;; *) args=$(game_args idle) ;; esac
    [ -n "${printed_header:-}" ] || printf '%-9s %-6s %8s %8s %10s\n' mode prog cpu% fps peakMB
    printed_header=1
    run_together "game=$game $args" "floor=$other"
    for prog in game floor; do
        cpu=$(cpu "$work/$prog.time")
        kb=$(peak "$work/$prog.time")
        eval "${prog}_cpu=\$cpu ${prog}_kb=\$kb ${prog}_fps=\$(fps \"\$work/\$prog.log\")"
        printf '%-9s %-6s %8s %8s %10s\n' "$mode" "$prog" "$cpu" "$(eval echo \$${prog}_fps)" "$(mb "$kb")"
    done
    printf '%-9s %-6s %8s %8s %10s\n' "$mode" ratio "$(ratio "$game_cpu" "$floor_cpu")" \
        "$(ratio "${game_fps:-0}" "${floor_fps:-0}")" "$(ratio "$game_kb" "$floor_kb")"
    printf '%-9s %-6s %29s\n' "$mode" "+MB" "$(awk -v a="$game_kb" -v b="$floor_kb" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')"
done
