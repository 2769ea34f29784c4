#!/usr/bin/env bash
# Release check: builds the Debian package in its own folder (build-release),
# unpacks it into a temporary root (the machine's installed packages are not
# touched), validates the desktop entry and the metainfo, then starts the
# unpacked program on the real X11 platform under Xvfb with a window manager
# (openbox), at 1024 x 768 and at 1920 x 1080. Through the menus (keyboard:
# Alt, arrows, Return, as xdotool types them) it opens every full-size page
# and every viewer, takes a screenshot of each and fails if a window is
# missing, blank, cut by the screen's edge (its title bar or any of its
# content) or not at the expected factor. Under the window manager it also
# closes a viewer with the manager's close and brings a minimised viewer back
# through a page's menu, and coming back to the limit lesson (a viewer
# opened over it during an animation, a click on the lesson) must leave its
# window as it was. With the keyboard alone it opens
# Ficheiro with F10 and with Alt+F, the limit lesson with Alt+L, steps it
# with Page Down (each step must change the window) and closes it with Alt+F F.
# At 1920 x 1080 it also tries the
# projector mode: F11 on the point-limit page, the page as tall as the
# screen, Desenhar, a curve at least 3 pixels wide, F11 back to the window.
# The screenshots stay in build-release/release-check/ to be looked at.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --packages-only

out=build-release
shots=$out/release-check
mkdir -p "$out"
if [ ! -f "$out/build.ninja" ]; then
  # Installing builds only what the package holds, not the tests.
  cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTARI_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
fi
cmake --build "$out" --target zentari zentari_icons
rm -f "$out"/zentari_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
deb=$(ls "$out"/zentari_*.deb)
echo "== Package: $deb"
dpkg-deb -I "$deb" | sed -n '/Depends/p'

root=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  for pid in $app_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$root"

echo "== Desktop entry and metainfo"
desktop-file-validate "$root/usr/share/applications/pt.zentari.Zentari.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/pt.zentari.Zentari.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/pt.zentari.Zentari.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || { echo "icon $icon"; exit 1; }
done

rm -rf "$shots"
mkdir -p "$shots"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The active window's id, once it is a window other than `$1` (empty if none
# appears within a few seconds).
wait_for_new_active() {
  local before=$1 id=""
  for _ in $(seq 1 50); do
    id=$(xdotool getactivewindow 2>/dev/null || true)
    if [ -n "$id" ] && [ "$id" != "$before" ]; then echo "$id"; return; fi
    sleep 0.1
  done
}

# Checks a window: on the screen whole (with its frame), not blank, its
# client width the design width times the factor; saves a screenshot.
check_window() {
  local id=$1 name=$2 design_width=$3 factor=$4 screen_w=$5 screen_h=$6
  local info x y w h left right top bottom
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  : "${left:=0}" "${right:=0}" "${top:=0}" "${bottom:=0}"
  local file="$shots/${screen_w}x${screen_h}-$name.png"
  import -window "$id" "$file" 2>/dev/null || { fail "$name: no screenshot"; return; }
  # The title bar and the client area must be on the screen; a border may
  # leave it (the continuity lesson is 1023 pixels wide on a 1024 screen),
  # and so may a strip of the client's own empty margin.
  if [ $((y - top)) -lt 0 ] || [ "$x" -lt 0 ]; then
    fail "$name at ${screen_w}x${screen_h}: title bar or left edge off the screen (${w}x${h}+${x}+${y})"
  fi
  local over_x=$((x + w - screen_w)) over_y=$((y + h - screen_h))
  if [ "$over_x" -gt 0 ] && [ "$(convert "$file" -gravity east -crop "${over_x}x${h}+0+0" -format %k info:)" -gt 1 ]; then
    fail "$name at ${screen_w}x${screen_h}: ${over_x} columns cut at the right (${w}x${h}+${x}+${y})"
  fi
  if [ "$over_y" -gt 0 ] && [ "$(convert "$file" -gravity south -crop "${w}x${over_y}+0+0" -format %k info:)" -gt 1 ]; then
    fail "$name at ${screen_w}x${screen_h}: ${over_y} rows cut at the bottom (${w}x${h}+${x}+${y})"
  fi
  local expected
  expected=$(awk -v d="$design_width" -v f="$factor" 'BEGIN { printf "%d", d * f + 0.5 }')
  if [ $((w - expected)) -gt 2 ] || [ $((expected - w)) -gt 2 ]; then
    fail "$name at ${screen_w}x${screen_h}: width $w, expected $expected (factor $factor)"
  fi
  local colours
  colours=$(identify -format '%k' "$file")
  if [ "$colours" -lt 16 ]; then fail "$name at ${screen_w}x${screen_h}: blank ($colours colours)"; fi
  echo "   $name: ${w}x${h}+${x}+${y}, $colours colours"
}

# Alt opens the menu bar's keyboard navigation on its first item; `steps`
# Right arrows reach an item; Return opens it.
menu_item() {
  local window=$1 steps=$2
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 0.3
  # Escape first: an Alt released over the window (after Alt+F4 on another,
  # or Alt+F F) may have left its menu bar in keyboard navigation, which the
  # next Alt would leave instead of entering.
  xdotool key Escape
  sleep 0.1
  xdotool key --clearmodifiers alt
  sleep 0.2
  for _ in $(seq 1 "$steps"); do xdotool key Right; done
  xdotool key Return
}

# Whether a window is mapped (shown, not minimised and not closed).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# No lost windows under the window manager: its close key (Alt+F4, what the
# close button does) closes the active viewer; a viewer minimised over a page
# comes back when the page's menu opens it again.
windows_kept() {
  local title=$1 screen_w=$2 screen_h=$3 viewer page again
  viewer=$(xdotool getactivewindow)
  xdotool key --clearmodifiers alt+F4
  sleep 0.5
  if viewable "$viewer"; then fail "the window manager's close left a viewer open at ${screen_w}x${screen_h}"; fi
  # Limite num ponto, then Sintaxe from its menu bar (Ficheiro, Conceito de
  # limite, Conceito de continuidade, Limites infinitos, Instruções,
  # Comentários, Sintaxe).
  menu_item "$title" 3
  page=$(wait_for_new_active "$title")
  if [ -z "$page" ]; then fail "ponto did not open for the windows check"; return; fi
  sleep 0.5
  menu_item "$page" 6
  viewer=$(wait_for_new_active "$page")
  if [ -z "$viewer" ]; then fail "Sintaxe did not open from the page"; return; fi
  sleep 0.3
  xdotool windowminimize --sync "$viewer" 2>/dev/null || true
  sleep 0.3
  if viewable "$viewer"; then fail "the viewer did not minimise at ${screen_w}x${screen_h}"; fi
  menu_item "$page" 6
  sleep 0.8
  if ! viewable "$viewer"; then fail "a minimised viewer did not come back through the menu at ${screen_w}x${screen_h}"; fi
  import -window root "$shots/${screen_w}x${screen_h}-viewer-back.png" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  sleep 0.3
  menu_item "$page" 0
  sleep 0.2
  xdotool key Return
  sleep 0.5
}

# The number of pixels that differ between two screenshots.
pixels_changed() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# The keyboard alone, on the title page `$1`: F10 then Down opens Ficheiro,
# Alt+F opens it by its mnemonic, Alt+L opens the limit lesson, whose steps
# Page Down turns (each changes the lesson's window: the step label, the
# picture), and Alt+F F closes it again.
keyboard_checks() {
  local title=$1 screen_w=$2 screen_h=$3
  local at="${screen_w}x${screen_h}"
  xdotool windowactivate --sync "$title" 2>/dev/null || true
  sleep 0.3
  import -window root "$shots/$at-keys-closed.png"
  xdotool key F10
  sleep 0.2
  xdotool key Down
  sleep 0.5
  import -window root "$shots/$at-keys-f10.png"
  [ "$(pixels_changed "$shots/$at-keys-closed.png" "$shots/$at-keys-f10.png")" -gt 100 ] ||
    fail "F10 and Down did not open Ficheiro at $at"
  xdotool key Escape Escape
  sleep 0.3
  xdotool key alt+f
  sleep 0.5
  import -window root "$shots/$at-keys-alt-f.png"
  [ "$(pixels_changed "$shots/$at-keys-closed.png" "$shots/$at-keys-alt-f.png")" -gt 100 ] ||
    fail "Alt+F did not open Ficheiro at $at"
  xdotool key Escape
  sleep 0.3
  xdotool key alt+l
  local lesson
  lesson=$(wait_for_new_active "$title")
  if [ -z "$lesson" ]; then fail "Alt+L did not open the limit lesson at $at"; return; fi
  sleep 0.5
  import -window "$lesson" "$shots/$at-keys-lesson-0.png"
  local step
  for step in 1 2; do
    xdotool key Next
    sleep 0.5
    import -window "$lesson" "$shots/$at-keys-lesson-$step.png"
    [ "$(pixels_changed "$shots/$at-keys-lesson-$((step - 1)).png" "$shots/$at-keys-lesson-$step.png")" -gt 100 ] ||
      fail "Page Down did not step the limit lesson to step $step at $at"
  done
  xdotool key alt+f
  sleep 0.3
  xdotool key f
  sleep 0.5
  [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$title" ] ||
    fail "Alt+F F did not close the limit lesson at $at"
  echo "   keyboard: F10, Alt+F, Alt+L, Page Down twice, Alt+F F"
}

# The red, green and blue of every pixel of one row (`row` y) or one column
# (`column` x) of a screenshot, a line "position r g b" each.
pixels() {
  local file=$1 kind=$2 at=$3 crop
  if [ "$kind" = row ]; then crop="$(identify -format %w "$file")x1+0+$at"; else crop="1x$(identify -format %h "$file")+$at+0"; fi
  convert "$file" -crop "$crop" +repage -depth 8 txt:- |
    awk -F'[,:() ]+' -v kind="$kind" 'NR > 1 { print (kind == "row" ? $1 : $2), $3, $4, $5 }'
}

# F11 on the point-limit page at 1920 x 1080: full screen, the page's client
# (its graph window found by its white) as tall as the screen holds it; then
# Desenhar, and the curve x+1 at least 3 pixels tall where it crosses x = -5;
# F11 again gives the window back at its size. The screenshots are kept.
projector_check() {
  local title=$1 factor=$2 page info file x0 y0 run k
  menu_item "$title" 3
  page=$(wait_for_new_active "$title")
  if [ -z "$page" ]; then fail "projector: the point-limit page did not open"; return; fi
  sleep 0.5
  xdotool key F11
  sleep 2
  file="$shots/1920x1080-projector.png"
  import -window root "$file"
  # The graph window: the first white pixel of the row 400, then the white
  # run through that row down its column a few pixels further in (left of
  # the axes' ends), 627 design pixels long.
  # (awk reads to the end: an early exit would break the pipe under pipefail)
  x0=$(pixels "$file" row 400 | awk 'x0 == "" && $2 == 255 && $3 == 255 && $4 == 255 { x0 = $1 } END { print x0 }')
  if [ -z "$x0" ]; then fail "projector: no graph window in $file"; return; fi
  read -r y0 run < <(pixels "$file" column $((x0 + 4)) |
    awk '{ white = $2 == 255 && $3 == 255 && $4 == 255 }
         white && start == "" { start = $1 }
         !white && start != "" && found == "" { if (start <= 400 && $1 > 400) found = start " " ($1 - start); start = "" }
         END { print found }')
  k=$(awk -v r="$run" 'BEGIN { printf "%.4f", r / 627 }')
  # The client is 710 design pixels tall from 78 above the graph's client.
  awk -v y0="$y0" -v k="$k" 'BEGIN { top = y0 - 78 * k; bottom = top + 710 * k;
      exit !(bottom <= 1080 + 3 && bottom >= 1080 - 12 && top <= 60) }' ||
    fail "projector: the page does not fill the screen's height (graph at $x0,$y0, factor $k)"
  echo "   projector: factor $k (program $factor), graph window at $x0,$y0"
  # Desenhar: the first button of Opções, its centre at 689,676 of the
  # client, the graph's client at 6,78.
  xdotool mousemove "$(awk -v x="$x0" -v k="$k" 'BEGIN { printf "%d", x + 683 * k }')"                     "$(awk -v y="$y0" -v k="$k" 'BEGIN { printf "%d", y + 598 * k }')" click 1
  sleep 1.5
  file="$shots/1920x1080-projector-drawn.png"
  import -window root "$file"
  local column row tall
  column=$(awk -v x="$x0" -v k="$k" 'BEGIN { printf "%d", x + (12.96 - 5) / 25.92 * 627 * k }')
  row=$(awk -v y="$y0" -v k="$k" 'BEGIN { printf "%d", y + (12.96 + 4) / 25.92 * 627 * k }')
  tall=$(pixels "$file" column "$column" |
    awk -v r="$row" '$1 >= r - 10 && $1 <= r + 10 { run = ($2 == 0 && $3 == 0 && $4 == 255) ? run + 1 : 0; if (run > best) best = run }
                     END { print best + 0 }')
  if [ "$tall" -lt 3 ]; then fail "projector: the curve is $tall pixels tall at x = -5 (column $column)"; fi
  echo "   projector: the curve $tall pixels tall at x = -5"
  xdotool key F11
  sleep 2
  local w expected
  page=$(xdotool getactivewindow 2>/dev/null || echo "$page")
  w=$(xwininfo -id "$page" | sed -n 's/.*Width: *//p')
  expected=$(awk -v f="$factor" 'BEGIN { printf "%d", 1016 * f + 0.5 }')
  if [ $((w - expected)) -gt 2 ] || [ $((expected - w)) -gt 2 ]; then
    fail "projector: after F11 again the page is $w wide, expected $expected"
  fi
  check_window "$page" projector-after "1016" "$factor" 1920 1080
}

# Coming back to the limit lesson under the window manager keeps its window:
# step 3's animation, slowed down with the speed bar, is held with Escape;
# Sintaxe opens over the lesson (Alt+S) and a click on the lesson's graph
# window (where the viewer leaves it uncovered) brings it back: the lesson's
# window must be as before, guide lines and all. Resumed, the same again
# while it runs; at its end the window must be what step 3 typed into the
# step box shows at once. The screenshots are kept.
lesson_comes_back() {
  local title=$1 screen_w=$2 screen_h=$3 factor=$4
  local at="${screen_w}x${screen_h}" lesson viewer changed
  xdotool windowactivate --sync "$title" 2>/dev/null || true
  sleep 0.3
  # Escape first, as menu_item does: the title page's menu bar out of keyboard navigation.
  xdotool key Escape
  sleep 0.1
  xdotool key --clearmodifiers alt+l
  lesson=$(wait_for_new_active "$title")
  if [ -z "$lesson" ]; then fail "coming back: the limit lesson did not open at $at"; return; fi
  sleep 0.5
  # The speed bar (Tab from Seguinte) three steps slower; steps 1, 2, then 3.
  xdotool key Tab Left Left Left Next Next
  sleep 0.5
  xdotool key Next
  sleep 1.5
  xdotool key Escape
  sleep 0.5
  import -window "$lesson" "$shots/$at-comeback-held.png"
  # A click on the lesson: its graph window, at its left, middle or right
  # near the bottom, where the viewer does not cover it.
  back_to_lesson() {
    xdotool key --clearmodifiers alt+s
    viewer=$(wait_for_new_active "$lesson")
    if [ -z "$viewer" ]; then fail "coming back: Sintaxe did not open over the lesson at $at"; return 1; fi
    sleep 0.5
    local li vi lx ly lw lh vx vy vw vh px py found=""
    li=$(xwininfo -id "$lesson"); vi=$(xwininfo -id "$viewer")
    lx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$li"); ly=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$li")
    lw=$(sed -n 's/.*Width: *//p' <<<"$li"); lh=$(sed -n 's/.*Height: *//p' <<<"$li")
    vx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$vi"); vy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$vi")
    vw=$(sed -n 's/.*Width: *//p' <<<"$vi"); vh=$(sed -n 's/.*Height: *//p' <<<"$vi")
    for dx in 30 320 600; do
      px=$(awk -v x="$lx" -v d="$dx" -v f="$factor" 'BEGIN { printf "%d", x + d * f }')
      py=$(awk -v y="$ly" -v h="$lh" -v f="$factor" 'BEGIN { printf "%d", y + h - 30 * f }')
      # Outside the viewer and its frame (a margin of 30 pixels).
      if [ "$px" -lt $((vx - 30)) ] || [ "$px" -gt $((vx + vw + 30)) ] ||
         [ "$py" -lt $((vy - 40)) ] || [ "$py" -gt $((vy + vh + 30)) ]; then found=1; break; fi
    done
    if [ -z "$found" ]; then fail "coming back: the viewer covers the lesson's graph window at $at"; return 1; fi
    xdotool mousemove "$px" "$py" click 1
    sleep 1
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$lesson" ] ||
      { fail "coming back: a click did not bring the lesson back at $at"; return 1; }
  }
  back_to_lesson || return
  import -window "$lesson" "$shots/$at-comeback-held-back.png"
  changed=$(pixels_changed "$shots/$at-comeback-held.png" "$shots/$at-comeback-held-back.png")
  [ "$changed" -eq 0 ] || fail "coming back to the held animation changed $changed pixels of the lesson at $at"
  # Resumed, and the viewer over the lesson again while the walk runs.
  xdotool key Escape
  sleep 0.3
  back_to_lesson || return
  sleep 12
  import -window "$lesson" "$shots/$at-comeback-end.png"
  # Step 2, then step 3 at once, typed into the step box.
  xdotool key 2 Return
  sleep 0.5
  xdotool key 3 Return
  sleep 1
  import -window "$lesson" "$shots/$at-comeback-at-once.png"
  changed=$(pixels_changed "$shots/$at-comeback-end.png" "$shots/$at-comeback-at-once.png")
  [ "$changed" -eq 0 ] || fail "after coming back mid-walk, step 3 ended $changed pixels away from step 3 shown at once at $at"
  echo "   coming back: the held walk and the walk's end as before"
  # The viewer closed (its window manager's close), the lesson closed.
  xdotool windowactivate --sync "$viewer" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  sleep 0.3
  menu_item "$lesson" 0
  sleep 0.2
  xdotool key Return
  sleep 0.5
}

run_at() {
  local screen_w=$1 screen_h=$2 factor=$3 display=:$4
  echo "== ${screen_w}x${screen_h}: expected factor $factor"
  Xvfb "$display" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  DISPLAY=$display openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
  DISPLAY=$display QT_QPA_PLATFORM=xcb env -u QT_SCALE_FACTOR -u ZENTARI_ESCALA "$root/usr/bin/zentari" >"$shots/log-$screen_w.txt" 2>&1 &
  app_pid=$!
  export DISPLAY=$display
  local title
  title=$(wait_for_new_active "")
  if [ -z "$title" ]; then
    fail "no title page at ${screen_w}x${screen_h}"
  else
    check_window "$title" title 1016 "$factor" "$screen_w" "$screen_h"
    keyboard_checks "$title" "$screen_w" "$screen_h"
    # The title page's menu bar: Ficheiro, Conceito de limite, Conceito de
    # continuidade, Limite num ponto, Limites infinitos, Instruções,
    # Comentários, Sintaxe, Funções definidas.
    local pages=("1 limite 1016" "2 continuidade 1023" "3 ponto 1016" "4 infinitos 1016")
    for entry in "${pages[@]}"; do
      read -r steps name width <<<"$entry"
      menu_item "$title" "$steps"
      local page
      page=$(wait_for_new_active "$title")
      if [ -z "$page" ]; then fail "$name did not open"; continue; fi
      sleep 0.5
      check_window "$page" "$name" "$width" "$factor" "$screen_w" "$screen_h"
      # Ficheiro, then its first item, "Fechar esta página", back to the title page.
      menu_item "$page" 0
      sleep 0.2
      xdotool key Return
      sleep 0.5
    done
    local viewers=("5 instrucoes" "6 comentarios" "7 sintaxe" "8 funcoes")
    for entry in "${viewers[@]}"; do
      read -r steps name <<<"$entry"
      menu_item "$title" "$steps"
      local viewer
      viewer=$(wait_for_new_active "$title")
      if [ -z "$viewer" ]; then fail "viewer $name did not open"; continue; fi
      sleep 0.5
      local width=613
      [ "$name" = sintaxe ] && width=484
      [ "$name" = funcoes ] && width=483
      check_window "$viewer" "viewer-$name" "$width" "$factor" "$screen_w" "$screen_h"
    done
    windows_kept "$title" "$screen_w" "$screen_h"
    lesson_comes_back "$title" "$screen_w" "$screen_h" "$factor"
    if [ "$screen_w" = 1920 ]; then projector_check "$title" "$factor"; fi
  fi
  kill "$app_pid" "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$app_pid" "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  app_pid="" wm_pid="" xvfb_pid=""
}

run_at 1024 768 1 91
run_at 1920 1080 1.4 92
echo "== Screenshots in $shots"
if [ "$failures" -gt 0 ]; then
  echo "Release check: $failures failure(s)"
  exit 1
fi
echo "Release check passed"
