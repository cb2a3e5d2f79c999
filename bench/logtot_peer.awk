# The peer of the logtot benchmark: totals one month of a call log and writes the same report
# file as logtot's file report. It handles the generated logs only (no commas, quotes or blanks
# at line starts).
#   mawk -v month=MM/YY -v report=FILE -f logtot_peer.awk LOG
function two(n,    t) { t = " " n; return substr(t, length(t) - 1) }
function zero(n,    t) { t = two(n); return substr(t, 1, 1) == " " ? "0" substr(t, 2) : t }
function zone(s) { return s substr("              ", 1, 14 - length(s) % 14) }
BEGIN { RS = "\r\n"; mm = substr(month, 1, 2); yy = substr(month, 4, 2) }
length($0) >= 52 && substr($0, 45, 2) == mm && substr($0, 51, 2) == yy {
    key = substr($0, 1, 24) substr($0, 24, 20)
    if (length($0) < 75) {
        if (!(key in shortCalls)) shortOrder[++shorts] = key
        shortCalls[key]++
        next
    }
    if (!(key in calls)) order[++systems] = key
    calls[key]++
    m = substr($0, 75, 2) + 0
    hr[key] += substr($0, 72, 2); mn[key] += m; sc[key] += substr($0, 78, 2); rn[key] += m + 1
}
END {
    printf "BBS Name                       Phone Number            Calls         Elapsed 1  Elapsed 2\r\n\r\n" > report
    for (i = 1; i <= systems; i++) {
        k = order[i]; s = sc[k]; m = mn[k]; h = hr[k]; r = rn[k]
        e1 = two(h + int((m * 60 + s) / 3600)) ":" zero((m + int(s / 60)) % 60) ":" zero(s % 60)
        e2 = two(h + int(r / 60)) ":" zero(r % 60)
        printf "%s\r\n", zone(zone(zone(k) " " calls[k] " ") e1) e2 > report
    }
    printf "\r\nThe following boards do not have a complete KESTRL.FON entry.\r\n" > report
    printf "They were not figured into the above calculations.\r\n\r\n" > report
    for (i = 1; i <= shorts; i++)
        printf "%s  -  %d Calls\r\n", shortOrder[i], shortCalls[shortOrder[i]] > report
}
