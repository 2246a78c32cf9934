#!/bin/sh
# Installs the build into a fresh PREFIX and uses it as a user would: the launcher from
# another directory, on the command line and on the full screen, then a reinstall over an
# edited city. Usage: install_test.sh CMAKE SOURCE_DIR BUILD_DIR
set -eu
cmake=$1
source=$2
build=$3
work=$(mktemp -d)
socket=qvdir-install-test-$$
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  tmux -L "$socket-bash" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}
command -v tmux >/dev/null || fail "tmux is needed"

prefix=$work/prefix
program_dir=$prefix/lib/qvdir
city="general subway direct three norton ralph alice cramdon"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "the first install failed"

[ -x "$program_dir/qvdir" ] || fail "no program in $program_dir"
[ -f "$program_dir/tran.hlp" ] || fail "no tran.hlp"
[ -x "$program_dir/qvdir-serve" ] || fail "no web server program in $program_dir"
for base in $city; do
  cmp -s "$program_dir/$base.trn" "$build/run/$base.trn" || fail "$base.trn is not the build's"
  cmp -s "$program_dir/$base.tr1" "$build/run/$base.trn" || fail "$base.tr1 is not the pristine city"
done
[ ! -e "$program_dir/cfg.trn" ] || fail "cfg.trn was installed"
[ -x "$prefix/bin/qvdir" ] || fail "no launcher"
for page in qvdir qvcity; do
  [ -f "$prefix/share/man/man1/$page.1" ] || fail "no manual page $page(1)"
  cmp -s "$prefix/share/man/man1/$page.1" "$source/docs/$page.1" || fail "$page(1) is not docs/$page.1"
done
# qvcity from the prefix compiles and checks a city where the user keeps it.
[ -x "$prefix/bin/qvcity" ] || fail "no qvcity"
mkdir "$work/compiled"
"$prefix/bin/qvcity" compile "$source/data/boston" --ext .tr2 --dir "$work/compiled" >/dev/null ||
  fail "qvcity compile failed"
for base in $city; do
  cmp -s "$work/compiled/$base.tr2" "$build/run/$base.trn" || fail "qvcity wrote another $base"
done
"$prefix/bin/qvcity" check --ext .tr2 --dir "$work/compiled" >/dev/null || fail "qvcity check failed"

# The command line from another directory, through a link on PATH as a user would have it.
mkdir "$work/elsewhere" "$work/bin"
ln -s "$prefix/bin/qvdir" "$work/bin/qvdir"
cd "$work/elsewhere"
out=$(PATH="$work/bin:$PATH" qvdir --route harvard kenmore) || fail "--route ended with $?"
case $out in
  "  HARVARD to KENMORE:"*"5 stops to Kenmore") ;;
  *) fail "unexpected directions: $out" ;;
esac
status=0
"$prefix/bin/qvdir" --route "nowhere at all" kenmore 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "a route not found ended with $status"
# A relative --dir is the caller's directory, not the program's.
mkdir mycity
for base in $city; do cp "$program_dir/$base.tr1" "mycity/$base.tr1"; done
"$prefix/bin/qvdir" --stops --dir mycity >/dev/null || fail "--dir mycity was not found"

# The bash completion as bash calls it: the words of the line in, the completions out.
completion=$prefix/share/bash-completion/completions/qvdir
[ -f "$completion" ] || fail "no bash completion"
completions() {
  PATH="$work/bin:$PATH" bash -c '. "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _qvdir
    printf "%s\n" "${COMPREPLY[@]}"' "$completion" "$@"
}
# Pre: the expected completions (one a line), then the words of the line.
expect_completions() {
  expected=$1
  shift
  got=$(completions "$@")
  [ "$got" = "$expected" ] || fail "completing \"$*\" gave \"$got\", not \"$expected\""
}
expect_completions "--ignore-core" qvdir --ign
expect_completions "json" qvdir --route harvard kenmore --format j
expect_completions "boston" qvdir --stops --system b
expect_completions "kendall/mit" qvdir --route kendall
expect_completions 'harvard\ avenue' qvdir --route 'Harvard\ Av'
expect_completions '"harvard avenue"' qvdir --route '"harvard av'
expect_completions "'harvard avenue'" qvdir --route "'harvard av"
expect_completions "kenmore" qvdir --route harvard kenm
expect_completions "" qvdir --route harvard kenmore ke
# The names are those of the system the line chooses.
expect_completions "kendall/mit" qvdir --dir mycity --route kendall
expect_completions "" qvdir --system 2 --route kendall
# And as bash's own line editor puts a quoted name on the line.
tmux -L "$socket-bash" new-session -d -x 80 -y 25 \
  "env PATH=$work/bin:/usr/bin:/bin bash --norc --noprofile" || fail "tmux did not start"
tmux -L "$socket-bash" send-keys ". $completion" Enter 'qvdir --route "harvard av' Tab
deadline=$(($(date +%s) + 20))
until tmux -L "$socket-bash" capture-pane -p | grep -q 'qvdir --route "harvard avenue"'; do
  [ "$(date +%s)" -lt "$deadline" ] || fail "no completion: $(tmux -L "$socket-bash" capture-pane -p)"
  sleep 0.1
done

# The full-screen program starts in its own directory: past the directory check to the
# title screen, and Escape ends it.
tmux -L "$socket" new-session -d -x 80 -y 25 "$prefix/bin/qvdir" || fail "tmux did not start"
deadline=$(($(date +%s) + 20))
until tmux -L "$socket" capture-pane -p 2>/dev/null | grep -q "Qrovex V 1.11a"; do
  screen=$(tmux -L "$socket" capture-pane -p 2>/dev/null || true)
  case $screen in *"Start from program Directory"*) fail "the directory check failed" ;; esac
  [ "$(date +%s)" -lt "$deadline" ] || fail "no title screen: $screen"
  sleep 0.1
done
tmux -L "$socket" send-keys Escape

# A reinstall keeps the edited city (even a file the operator's city no longer has) and
# cfg.trn, and brings back the pristine copies.
cd "$work"
printf 'edited' >"$program_dir/ralph.tr1"
rm "$program_dir/norton.tr1"
printf 'mono\r\n.tr1\r\ndo not hide user city choice\r\n' >"$work/cfg.expected"
cp "$work/cfg.expected" "$program_dir/cfg.trn"
printf 'damaged' >"$program_dir/general.trn"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "the reinstall failed"
[ "$(cat "$program_dir/ralph.tr1")" = edited ] || fail "the edited ralph.tr1 was overwritten"
[ ! -e "$program_dir/norton.tr1" ] || fail "norton.tr1 came back into the edited city"
cmp -s "$program_dir/cfg.trn" "$work/cfg.expected" || fail "cfg.trn was changed"
cmp -s "$program_dir/general.trn" "$build/run/general.trn" || fail "general.trn was not restored"
echo "install test: ok"
