#!/usr/bin/env bash
# Starts the game in a real window on a virtual screen, goes from the intro into level 1 with the mouse,
# picks up the axe and splits the planks with it. Each step is checked on the screen itself.
# Usage: first_item.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

# A fresh player, and no sound card needed.
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
# How the game ends is checked below. In the sanitized tree the leak check at exit would only report what the
# system's D-Bus library keeps for good, so it is left off; a memory fault still ends the game as one.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
"$build/morrowgate" >"$work/log" 2>&1 &
game=$!

window=$(xdotool search --sync --onlyvisible --name '^Morrowgate$' | head -1)
read -r left top < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
read -r width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}')

# Stage units, 800 by 480, to the screen's pixels.
px() { echo $((left + $1 * width / 800)) $((top + $2 * height / 480)); }
tap() {
    xdotool mousemove $(px "$1" "$2") && sleep 0.1 && xdotool click 1
    sleep "${3:-1}"
}
drag() {
    xdotool mousemove $(px "$1" "$2") mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(px $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8)))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 1.5
}
# A region of the stage, as a picture.
shot() { import -silent -window root -crop "$(($3 * width / 800))x$(($4 * height / 480))+$(px "$1" "$2" | tr ' ' '+')" "$work/$5.png"; }
# How far two pictures differ, from 0 to 1.
differ() { compare -metric RMSE "$work/$1.png" "$work/$2.png" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/'; }
expect() {
    if ! awk -v d="$(differ "$2" "$3")" -v op="$1" 'BEGIN { exit !(op == "differ" ? d > 0.08 : d < 0.04) }'; then
        echo "expected $2 and $3 to $1, but they differ by $(differ "$2" "$3")" >&2
        cat "$work/log" >&2
        exit 1
    fi
}
# Waits until the screen stops changing, for at most $1 seconds: a level has nothing that moves for ever.
settle() {
    import -silent -window root "$work/then.png"
    for ((i = 0; i < $1 * 4; i++)); do
        sleep 0.25
        import -silent -window root "$work/now.png"
        awk -v d="$(differ then now)" 'BEGIN { exit !(d < 0.002) }' && return
        mv "$work/now.png" "$work/then.png"
    done
}
alive() { kill -0 "$game" || { echo "the game stopped: $(cat "$work/log")" >&2; exit 1; }; }

sleep 6                      # the intro, which ends on the title
tap 397 430 2                # Play
tap 239 254 1                # level 1's button; the level loads and shows its start screen
settle 30
tap 398 412 1                # Start
settle 10
alive
tap 30 220                   # left, to the grotto
tap 584 359                  # the axe in the stump
shot 70 428 48 44 empty-slot
tap 426 185                  # pick it up
shot 70 428 48 44 held-slot
expect differ empty-slot held-slot
tap 768 84                   # close
tap 770 220                  # right, back to the gate hall
tap 139 132                  # the boarded-up niche
shot 250 160 300 160 planks
drag 94 450 400 240          # the axe onto the planks
sleep 2
shot 250 160 300 160 split
shot 70 428 48 44 spent-slot
expect differ planks split
expect match empty-slot spent-slot
alive

# SDL hands a SIGTERM to the game as the same quit event as the window's close button. The game must then end
# soon and cleanly: a fault while it shuts down, or one that a sanitizer found along the way, shows in how it ends.
kill -TERM "$game"
for ((i = 0; i < 80; i++)); do kill -0 "$game" 2>/dev/null || break; sleep 0.25; done
kill -0 "$game" 2>/dev/null && { echo "the game did not end when its window was closed" >&2; exit 1; }
ended=0
wait "$game" || ended=$?
if ((ended != 0)); then
    echo "the game ended with status $ended: $(cat "$work/log")" >&2
    exit 1
fi
echo "picked up the axe and split the planks in a real window"
