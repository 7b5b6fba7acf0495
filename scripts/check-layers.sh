#!/usr/bin/env bash
# Fails when a system file reaches up the layer order or uses Qt Graphics or Qt Widgets itself,
# or breaks one of the house rules below that a compiler cannot see.
#   Platform < Basic < Var, Data, Ass, Local < Net < Face < Show < App_Morvel, main.cpp
# A folder includes only its own layer and those below it (Basic may read the global
# Var_Basic); only Platform/ includes a Qt Widgets header (QGraphics* among
# them), but for main.cpp, which makes the QApplication.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

system_files() {
  git ls-files -z -- 'Platform/*' 'Basic/*' 'Var/*' 'Data/*' 'Ass/*' 'Local/*' 'Net/*' 'Face/*' 'Show/*' \
    App_Morvel.h App_Morvel.cpp main.cpp | grep -zE '\.(h|cpp)$'
}

qt_widgets=$(find /usr/include -maxdepth 3 -type d -path '*/qt6/QtWidgets' 2>/dev/null | head -n1)
if [ -z "$qt_widgets" ]; then
  echo "check-layers: the Qt Widgets headers are not installed (scripts/setup.sh installs them)" >&2
  exit 2
fi

system_files |
  xargs -0 awk -v widgets="$(ls "$qt_widgets" | grep '^Q' | tr '\n' ' ')" '
    function rank(top) {
      if (top == "Platform") return 0
      if (top == "Basic") return 1
      if (top == "Var" || top == "Data" || top == "Ass" || top == "Local") return 2
      if (top == "Net") return 3
      if (top == "Face") return 4
      if (top == "Show") return 5
      if (top ~ /^(App_Morvel\.(h|cpp)|main\.cpp)$/) return 6
      return -1
    }
    BEGIN {
      n = split(widgets, w, " ")
      for (i = 1; i <= n; i++) widget[w[i]] = 1
      widget["QtWidgets"] = 1
      faults = 0
    }
    FNR == 1 { split(FILENAME, parts, "/"); own = parts[1]; mine = rank(own) }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      target = $0
      sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
      top = target; sub(/\/.*/, "", top)
      theirs = rank(top)
      if (theirs > mine && !(own == "Basic" && (target == "Var/Var_Basic.h"))) {
        printf "%s:%d: %s reaches up to %s\n", FILENAME, FNR, own, target > "/dev/stderr"
        faults++
      }
    }
    /^[ \t]*#[ \t]*include[ \t]*</ && own != "Platform" && FILENAME != "main.cpp" {
      header = $0
      sub(/^[^<]*</, "", header); sub(/>.*/, "", header)
      sub(/^QtWidgets\//, "", header); sub(/\.h$/, "", header)
      if (header in widget) {
        printf "%s:%d: a system file includes the Qt Widgets header <%s> (use a Platform/ piece)\n", FILENAME, FNR, header > "/dev/stderr"
        faults++
      }
    }
    END {
      if (faults > 0) { printf "check-layers: %d include(s) against the layer order\n", faults > "/dev/stderr"; exit 1 }
      print "check-layers: every include keeps the layer order"
    }' || status=1

# A screen reaches another only through the route table (Show/Show_Routes.h, filled by
# App_Morvel): a Show/ file includes from Show/ its own header, Show_Base.h, Show_Routes.h
# and the session's Show_Start.h alone, and calls no other screen's FunCreate.
git ls-files -z -- 'Show/*.h' 'Show/*.cpp' |
  xargs -0 awk '
    FNR == 1 { own = FILENAME; sub(/^.*\//, "", own); sub(/\.(h|cpp)$/, "", own) }
    /^[ \t]*#[ \t]*include[ \t]*"Show\// {
      target = $0
      sub(/^[^"]*"Show\//, "", target); sub(/\.h".*/, "", target)
      if (target != own && target != "Show_Base" && target != "Show_Routes" && target != "Show_Start") {
        printf "%s:%d: %s includes the screen %s (open it through Show_Routes)\n", FILENAME, FNR, own, target > "/dev/stderr"
        faults++
      }
    }
    match($0, /Show_[A-Za-z]+::FunCreate/) {
      other = substr($0, RSTART, RLENGTH)
      sub(/::FunCreate$/, "", other)
      if (other != own) {
        printf "%s:%d: %s opens %s itself (open it through Show_Routes)\n", FILENAME, FNR, own, other > "/dev/stderr"
        faults++
      }
    }
    END {
      if (faults > 0) { printf "check-layers: %d screen(s) reached past the route table\n", faults > "/dev/stderr"; exit 1 }
      print "check-layers: every screen is reached through the route table"
    }' || status=1

# The house rules on the code itself (comments left out), outside Platform/: no Qt Graphics type
# is named (a view holds a Clip and its parts); an event's text is written only in
# Basic/Basic_Events.h (a misspelt constant does not compile, a misspelt text is a silent
# fault); a callback that may outlive its owner is wrapped with Basic_Guard, not guarded by a
# QPointer of this written out by hand (which forgets that a removed view is gone).
system_files |
  xargs -0 awk '
    # The line without its comments, its literals kept; a block comment may span lines.
    function code(line,    out, n, i, c, q) {
      if (in_block) {
        i = index(line, "*/")
        if (i == 0) return ""
        in_block = 0
        line = substr(line, i + 2)
      }
      if (index(line, "/") == 0) return line
      out = ""; n = length(line); i = 1
      while (i <= n) {
        c = substr(line, i, 1)
        # (a quote after a digit separates digits: 32\047000)
        if (c == "\"" || (c == "\047" && substr(line, i - 1, 1) !~ /[0-9]/)) {
          q = c; out = out c; i++
          while (i <= n) {
            c = substr(line, i, 1); out = out c; i++
            if (c == "\\") { out = out substr(line, i, 1); i++ }
            else if (c == q) break
          }
          continue
        }
        if (substr(line, i, 2) == "//") break
        if (substr(line, i, 2) == "/*") {
          i += 2
          c = index(substr(line, i), "*/")
          if (c == 0) { in_block = 1; break }
          i += c + 1
          out = out " "
          continue
        }
        out = out c; i++
      }
      return out
    }
    function fault(text) { printf "%s:%d: %s\n", FILENAME, FNR, text > "/dev/stderr"; faults++ }
    BEGIN { faults = 0 }
    FNR == 1 { split(FILENAME, parts, "/"); own = parts[1]; in_block = 0 }
    own == "Platform" { next }
    {
      line = code($0)
      if (match(line, /(^|[^A-Za-z0-9_])QGraphics[A-Za-z]*/)) {
        name = substr(line, RSTART, RLENGTH); sub(/^[^Q]*/, "", name)
        fault("names the Qt Graphics type " name " (use Clip and its parts; only Platform/ knows Qt Graphics)")
      }
      if (FILENAME != "Basic/Basic_Events.h") {
        if (match(line, /"Fun[A-Z][A-Za-z0-9_]*"/)) {
          name = substr(line, RSTART + 1, RLENGTH - 2)
          fault("writes the event text \"" name "\" (use Basic_Events::" name ")")
        } else if (line ~ /(^|[^A-Za-z0-9_])(dispatch|listen|unlisten|FunListen)\([ \t]*((QStringLiteral|QLatin1String|QString)\([ \t]*)?u?"/) {
          fault("names an event by a literal (add it to Basic/Basic_Events.h)")
        }
      }
      if (line ~ /QPointer<[^;]*>[ \t]*([A-Za-z_][A-Za-z0-9_]*)?[ \t]*([({][ \t]*this[ \t]*[)}]|=[ \t]*this([^A-Za-z0-9_]|$))/)
        fault("guards this with a QPointer of its own (use Basic_Guard::FunWhile, or FunWatch for a test)")
    }
    END {
      if (faults > 0) { printf "check-layers: %d line(s) against the house rules\n", faults > "/dev/stderr"; exit 1 }
      print "check-layers: the code keeps the house rules (Qt Graphics, event texts, guards)"
    }' || status=1

exit $status
