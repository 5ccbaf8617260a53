# Shared by the Weston scripts: Weston started with a runtime folder and a socket of its own, the
# title bar a window asks an X11 window manager for, and the title bar the program draws itself on
# Wayland, read from a screenshot. The bar's functions read the window of screenshot NAME from
# box_w, box_x and box_y (its outer width and corner) and top (the bar's height).

# start_weston WESTON_ARGUMENT...: Weston on a background of the colour $background, with these
# arguments (its backend and screen) beside the socket, settings and log of its own.
start_weston() {
  export XDG_RUNTIME_DIR="$e2e_tmp/wayland-run" WAYLAND_DISPLAY="chomper-e2e-$$"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  cat >"$e2e_tmp/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff${background#\#}
panel-position=none
locking=false
animation=none
startup-animation=none
INI
  weston "$@" --socket="$WAYLAND_DISPLAY" --config="$e2e_tmp/weston.ini" --log="$e2e_tmp/weston.log" 2>/dev/null &
  e2e_pids+=($!)
  wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$e2e_tmp/weston.log")"
}

# x11_buttons WINDOW: the title-bar buttons the window asks an X11 window manager for (its Motif
# hints: minimise and maximise among the decorations, close among the functions), in their order.
x11_buttons() {
  local flags functions decorations
  read -r flags functions decorations < <(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g' | cut -d' ' -f1-3)
  [ $((flags & 3)) -eq 3 ] || fail "window $1 tells the window manager no decorations and functions"
  local buttons=()
  if [ $((decorations & 0x21)) -ne 0 ]; then buttons+=(minimise); fi
  if [ $((decorations & 0x41)) -ne 0 ]; then buttons+=(maximise); fi
  if [ $((functions & 0x21)) -ne 0 ]; then buttons+=(close); fi
  echo "${buttons[*]}"
}

# The title bar the program draws where the compositor draws none (Weston offers no decorations
# of its own). Its columns that hold anything but its background, in runs: the icon, the caption's
# words, a wide gap, the buttons.
# title_bar NAME: the bar of screenshot NAME's window in black on white, in bar.png.
title_bar() {
  local bar="${box_w}x$((top - 10))+${box_x}+$((box_y + 5))" background
  background="$(convert "$e2e_tmp/$1.png" -format "%[pixel:p{$((box_x + box_w / 2)),$((box_y + 2))}]" info:)"
  convert "$e2e_tmp/$1.png" -crop "$bar" +repage -fuzz 8% -fill black +opaque "$background" \
    -fill white -opaque "$background" -colorspace gray "$e2e_tmp/bar.png"
}
title_runs() {
  title_bar "$1"
  convert "$e2e_tmp/bar.png" -scale "${box_w}x1!" -depth 8 txt:- |
    awk -F'[,:( ]+' 'NR > 1 { dark = $4 < 250; if (dark && !run) { start = $1; run = 1 }
      if (!dark && run) { printf "%d %d\n", start, $1 - 1; run = 0 } } END { if (run) print start, $1 }'
}
# bar_buttons NAME: the buttons at the right end of the window's bar in screenshot NAME, in their
# order: the runs there closer to each other than a caption's gap, each told by its glyph (a flat
# line minimises, a cross closes, a hollow square maximises).
bar_buttons() {
  local runs i start end next_start=999999 group=() buttons=() w h centre
  mapfile -t runs < <(title_runs "$1")
  for ((i = ${#runs[@]} - 1; i >= 0; i--)); do
    read -r start end <<<"${runs[i]}"
    [ $((next_start - end)) -lt 20 ] || [ "${#group[@]}" -eq 0 ] || break
    group=("$start $end" "${group[@]}")
    next_start="$start"
  done
  for run in "${group[@]}"; do
    read -r start end <<<"$run"
    read -r w h < <(convert "$e2e_tmp/bar.png" -crop "$((end - start + 1))x$((top - 10))+$start+0" +repage -trim \
      -format '%w %h\n' info:)
    centre="$(convert "$e2e_tmp/bar.png" -crop "$((end - start + 1))x$((top - 10))+$start+0" +repage -trim +repage \
      -format "%[fx:p{$((w / 2)),$((h / 2))}.r < 0.5]" info:)"
    if [ "$h" -le 4 ]; then buttons+=(minimise); elif [ "$centre" = 1 ]; then buttons+=(close); else buttons+=(maximise); fi
  done
  echo "${buttons[*]}"
}
# same_buttons NAME X11_BUTTONS WHAT: the bar of screenshot NAME shows the buttons the window has on X11.
same_buttons() {
  local shown
  shown="$(bar_buttons "$1")"
  [ "$shown" = "$2" ] || fail "the $3's title bar shows '$shown', on X11 it has '$2'"
  echo "$3: the title bar shows $shown, as on X11"
}
