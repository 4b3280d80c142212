#!/usr/bin/env bash
# The player's language in the real executable:
#   - it comes from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the first that is set winning, and --lang
#     overrides them all; a language without a table of its own takes the last table of the same language,
#     and one without any shows the texts as they are (English), without a warning;
#   - a bad row and a key missing from a language are named by --validate with the file and the row; at run
#     time the bad row is an information line and its key shows in English, with one warning naming it.
# Usage: languages.sh <gelatower> <assets dir>
set -euo pipefail

source "$(dirname "$0")/lib/common.sh"

# run NAME ASSETS [VARIABLE=VALUE ...] -- [OPTION ...]: a short headless run with only the given locale
# variables set; its log goes to NAME.log and its summary to NAME.json.
run() {
    local name=$1 dir=$2
    shift 2
    local variables=()
    while [[ $1 != -- ]]; do
        variables+=("$1")
        shift
    done
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ALSOFT_DRIVERS=null "${variables[@]}" \
        "$game" --verbose --headless --frames 10 --data-dir "$work/data-$name" --assets "$dir" --summary "$work/$name.json" \
        "$@" 2>"$work/$name.log" || fail "$name: gelatower exited with status $?: $(tail -5 "$work/$name.log")"
}

# expect NAME CODE TABLE WARNINGS: the code the run found, the table it chose ("none" for none) and the
# warnings it logged.
expect() {
    local name=$1 code=$2 table=$3 warnings=$4 line
    grep -qxF "[Info] [Localization::languageCountryCode] Code: $code" "$work/$name.log" ||
        fail "$name: no code $code: $(grep -F Localization "$work/$name.log")"
    if [[ $table == none ]]; then
        line="[Info] [LocalizationData::loadDictionary] No table for $code: texts show their keys"
    else
        line="[Info] [LocalizationData::loadDictionary] $code: resources/Localization/$table.csv"
    fi
    grep -qxF "$line" "$work/$name.log" || fail "$name: not '$line': $(grep -F Locali "$work/$name.log")"
    local counted
    counted=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["log"]["warnings"])' "$work/$name.json")
    [[ $counted -eq $warnings ]] || fail "$name: $counted warnings, expected $warnings: $(grep -F Warning "$work/$name.log")"
}

run language "$assets" LANGUAGE=ru:en LC_ALL=fr_FR.UTF-8 LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8 --
expect language ru ru-RU 0
run lc_all "$assets" LANGUAGE= LC_ALL=fr_FR.UTF-8 LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8 --
expect lc_all fr-FR fr-FR 0
run lc_messages "$assets" LC_MESSAGES=es_MX.UTF-8 LANG=de_DE.UTF-8 --
expect lc_messages es-MX es-ES 0
run lang "$assets" LANG=de_AT.UTF-8 --
expect lang de-AT de-DE 0
run none "$assets" --
expect none en en 0
run override "$assets" LANGUAGE=ru LC_ALL=fr_FR.UTF-8 -- --lang de
expect override de de-DE 0
run unknown "$assets" LANG=ja_JP.UTF-8 --
expect unknown ja-JP none 0

# Tables with faults: German's "next" row has lost its comma, French lacks "retry".
bad="$work/assets-bad"
cp -r "$assets" "$bad"
sed -i 's/^next,.*$/next WEITER/' "$bad/resources/Localization/de-DE.csv"
sed -i '/^retry,/d' "$bad/resources/Localization/fr-FR.csv"
next_row=$(grep -n '^next ' "$bad/resources/Localization/de-DE.csv" | cut -d: -f1)
next_key_row=$(grep -n '^next,' "$bad/resources/Localization/keys.csv" | cut -d: -f1)
retry_row=$(grep -n '^retry,' "$bad/resources/Localization/keys.csv" | cut -d: -f1)
data=data/localization/LocalizationData.json
expect_validate "$bad" \
    "$data: /fields/csvFiles/1: resources/Localization/de-DE.csv row $next_row: an identifier and its text, with a comma between them" \
    "$data: /fields/csvFiles/1: resources/Localization/de-DE.csv: a row 'next' for the key of resources/Localization/keys.csv row $next_key_row" \
    "$data: /fields/csvFiles/2: resources/Localization/fr-FR.csv: a row 'retry' for the key of resources/Localization/keys.csv row $retry_row"

run bad_german "$bad" -- --lang de
expect bad_german de de-DE 1
# The bad row, and the empty rows after the final line feeds of the key table and of German.
[[ $(grep -cxF "[Info] [Localization::loadCSV] Possible Load CSV ERROR, each row must contain 2 values" "$work/bad_german.log") -eq 3 ]] ||
    fail "bad_german: not three bad-row lines: $(grep -F loadCSV "$work/bad_german.log")"
grep -qxF "[Warning] [Localization::loadDictionary] resources/Localization/de-DE.csv has no row 'next': the key 'NEXT' shows instead" \
    "$work/bad_german.log" || fail "bad_german: the bad row is not named: $(grep -F Warning "$work/bad_german.log")"
run bad_french "$bad" -- --lang fr
expect bad_french fr fr-FR 1
grep -qxF "[Warning] [Localization::loadDictionary] resources/Localization/fr-FR.csv has no row 'retry': the key 'RETRY' shows instead" \
    "$work/bad_french.log" || fail "bad_french: the missing row is not named: $(grep -F Warning "$work/bad_french.log")"

"$game" --validate --assets "$assets" >"$work/validate-good.txt" ||
    fail "the shipped assets do not validate: $(cat "$work/validate-good.txt")"

echo "languages: ok"
