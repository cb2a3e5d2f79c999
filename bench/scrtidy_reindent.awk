# The floor for the script formatter's benchmark: a plain re-indenter by the same block
# keywords (variable widths, starting column 2, comments flush left), with no letter case
# changes, no labels and no directives.
BEGIN {
    RS = "\r\n"; ORS = "\r\n"
    base = 1; indent = base
    pad = sprintf("%240s", "")
    opens["SWITCH"] = 7; opens["CASE"] = 5; opens["DEFAULT"] = 5; opens["IF"] = 3
    closes["ENDSWITCH"] = 7; closes["ENDCASE"] = 5; closes["ENDIF"] = 3
    middles["ELSE"] = 3
}
{
    sub(/^ +/, ""); sub(/ +$/, "")
    if ($0 == "") { print ""; next }
    if (substr($0, 1, 1) == ";") { print; next }
    match($0, /^[A-Za-z]+/)
    word = toupper(substr($0, 1, RLENGTH))
    if (word in closes) indent -= closes[word]
    if (indent < base) indent = base
    out = (word in middles) ? middles[word] : 0
    if (indent - out < 1) out = 0
    print substr(pad, 1, indent - out) $0
    if (word in opens) indent += opens[word]
}
