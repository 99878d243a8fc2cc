#!/bin/sh
# Runs the game and the floor program (bench/floor) at the same time in
# windows of one X display and prints, for each mode, both programs' CPU,
# frame rate and peak memory and the game's ratios to the floor.
#
#   bench/side_by_side.sh BUILD_DIR [SECONDS] [MODE...]
#
# Modes: idle (the home screen, nothing touched), popup (the offline popup
# open over it), novsync (idle with vsync turned off), software (idle with
# SDL_RENDER_DRIVER=software for both, and no GL behind the window's
# surface), gl (idle, both on SDL's OpenGL renderer), lean (idle, software
# renderer, beside the lean competitor bench/floor_sprites instead of the
# floor: a background and 39 sprites drawn whole every frame). Default: the
# first five, 30 s each.
# Without DISPLAY it starts Xvfb (package xvfb) on a free display number.
# Both programs are stopped with SIGINT, as closing the window would.
set -eu

build=${1:?usage: bench/side_by_side.sh BUILD_DIR [SECONDS] [MODE...]}
shift
seconds=30
if [ $# -gt 0 ]; then seconds=$1; shift; fi
modes=${*:-idle popup novsync software gl}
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

# A returning player who has claimed the new player's red packet (the popup
# of a first start): the home screen with nothing over it.
printf '200 down 360 720\n202 up 360 720\n300 down 360 985\n302 up 360 985\n' >"$work/claim.txt"
"$game" --headless --frames 400 --data-dir "$work/home" --input "$work/claim.txt" >"$work/claim.log" 2>&1 ||
    { echo "side_by_side: preparing the player failed:" >&2; tail -5 "$work/claim.log" >&2; exit 1; }

# "N frames in T s" -> frames per second.
fps() { sed -n 's/.*\] \([0-9]*\) frames in \([0-9.]*\) s.*/\1 \2/p' "$1" | awk '{ if ($2 > 0) printf "%.1f", $1 / $2 }'; }
# GNU time's "user system elapsed peakKB" -> CPU percent with a decimal, peak KB.
cpu() { tail -n 1 "$1" | awk '{ if ($3 > 0) printf "%.1f", ($1 + $2) * 100 / $3 }'; }
peak() { tail -n 1 "$1" | awk '{ print $4 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

printf '%-9s %-6s %8s %8s %10s\n' mode prog cpu% fps peakMB
for mode in $modes; do
    extra= envs= other=$floor
    case $mode in
        idle) ;;
        popup) extra="--open OfflineUI" ;;
        novsync) envs="SDL_RENDER_VSYNC=0 vblank_mode=0" ;;
        software) envs="SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0" ;;
        gl) envs="SDL_RENDER_DRIVER=opengl" ;;
        lean) envs="SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0" other="$lean $resources" ;;
        *) echo "side_by_side: unknown mode $mode" >&2; exit 2 ;;
    esac
    data="$work/data-$mode"
    cp -r "$work/home" "$data"
    # shellcheck disable=SC2086
    (env $envs timeout -s INT "$seconds" /usr/bin/time -f "%U %S %e %M" -o "$work/game.time" \
        "$game" --data-dir "$data" $extra >"$work/game.log" 2>&1) &
    pid_game=$!
    # shellcheck disable=SC2086
    (env $envs timeout -s INT "$seconds" /usr/bin/time -f "%U %S %e %M" -o "$work/floor.time" \
        $other >"$work/floor.log" 2>&1) &
    pid_floor=$!
    wait "$pid_game" "$pid_floor" || true
    for prog in game floor; do
        cpu=$(cpu "$work/$prog.time")
        kb=$(peak "$work/$prog.time")
        eval "${prog}_cpu=\$cpu ${prog}_kb=\$kb ${prog}_fps=\$(fps \"\$work/\$prog.log\")"
        printf '%-9s %-6s %8s %8s %10s\n' "$mode" "$prog" "$cpu" "$(eval echo \$${prog}_fps)" \
            "$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')"
    done
    printf '%-9s %-6s %8s %8s %10s\n' "$mode" ratio "$(ratio "$game_cpu" "$floor_cpu")" \
        "$(ratio "${game_fps:-0}" "${floor_fps:-0}")" "$(ratio "$game_kb" "$floor_kb")"
    printf '%-9s %-6s %29s\n' "$mode" "+MB" "$(awk -v a="$game_kb" -v b="$floor_kb" 'BEGIN { printf "%+.1f", (a - b) / 1024 }')"
done
