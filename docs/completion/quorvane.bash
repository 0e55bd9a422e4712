# bash completion for quorvane                             -*- shell-script -*-
# The program itself knows its commands, options, choices and saved client
# names: `quorvane __complete WORD...` prints the words that fit.

_quorvane()
{
    local cur words cword
    if declare -F _init_completion >/dev/null; then
        # bash-completion keeps --opt=value and names with ':' whole.
        _init_completion -n =: || return
    else
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
        cur=${COMP_WORDS[COMP_CWORD]}
    fi
    # A word being typed in quotes is completed without them.
    cur=${cur#[\"\']}
    local IFS=$'\n'
    local -a found
    found=($("${words[0]}" __complete "${words[@]:1:cword-1}" "$cur" 2>/dev/null))
    case ${found[0]-} in
        :file)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            ;;
        :folder)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -d -- "$cur"))
            ;;
        *)
            # Names with blanks are quoted as file names are.
            compopt -o filenames 2>/dev/null
            COMPREPLY=("${found[@]}")
            ;;
    esac
}
complete -F _quorvane quorvane

# ex: filetype=sh
