# bash completion for qvdir: the options, the values of --system and --format, a directory
# for --dir, and the stop names of the chosen system for --route, which it takes from
# `qvdir --stops` with the --system and --dir of the same line. A name with blanks is quoted
# as typed (after an opening ' or ") or with backslashes.

_qvdir_option_list='--route --stops --serve --listen --night --weekend --ignore-core --system
--dir --format --help --version'

# Pre: the words of the line in COMP_WORDS. Writes the stop names, one a line.
_qvdir_stop_names() {
  local program=${COMP_WORDS[0]/#\~/$HOME}
  local -a chosen=()
  local k
  for ((k = 1; k < ${#COMP_WORDS[@]} - 1; k++)); do
    case ${COMP_WORDS[k]} in
      --system | --dir) chosen+=("${COMP_WORDS[k]}" "${COMP_WORDS[k + 1]/#\~/$HOME}") ;;
    esac
  done
  "$program" --stops "${chosen[@]}" 2>/dev/null | cut -f1
}

_qvdir() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
  case $prev in
    --system)
      mapfile -t COMPREPLY < <(compgen -W 'boston 1 2 3' -- "$cur")
      return
      ;;
    --format)
      mapfile -t COMPREPLY < <(compgen -W 'text json' -- "$cur")
      return
      ;;
    --dir)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -d -- "$cur")
      return
      ;;
  esac

  # START and DEST are the two words after --route.
  local k route=0
  for ((k = 1; k < COMP_CWORD; k++)); do
    [[ ${COMP_WORDS[k]} == --route ]] && route=$k
  done
  if ((route > 0 && COMP_CWORD - route <= 2)) && [[ $cur != -* ]]; then
    local quote='' typed=$cur name
    if [[ $cur == [\"\']* ]]; then
      quote=${cur:0:1}
      typed=${cur:1}
    else
      typed=${typed//\\/}
    fi
    typed=${typed,,}
    while IFS= read -r name; do
      [[ $name == "$typed"* ]] || continue
      if [[ -n $quote ]]; then
        COMPREPLY+=("$quote$name$quote")
      else
        COMPREPLY+=("$(printf '%q' "$name")")
      fi
    done < <(_qvdir_stop_names)
    return
  fi

  mapfile -t COMPREPLY < <(compgen -W "$_qvdir_option_list" -- "$cur")
}

complete -F _qvdir qvdir
