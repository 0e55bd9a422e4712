# fish completion for quorvane. The program itself knows its commands,
# options, choices and saved client names: `quorvane __complete WORD...`
# prints the words that fit.

function __quorvane_complete
    set -l words (commandline -opc) (commandline -ct)
    set -l found ($words[1] __complete $words[2..-1] 2>/dev/null)
    switch "$found[1]"
        case :file
            __fish_complete_path (commandline -ct)
        case :folder
            __fish_complete_directories (commandline -ct)
        case '*'
            printf '%s\n' $found
    end
end

complete -c quorvane -f -a '(__quorvane_complete)'
