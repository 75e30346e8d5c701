#!/bin/sh
# Two headless runs in one fresh data folder: each sends the first level's start events, the
# second run with the attempt the first one saved.
set -eu
game=$1
dir=$2
rm -rf "$dir"
"$game" --headless --seconds 6 --data-dir "$dir" >/dev/null
"$game" --headless --seconds 6 --data-dir "$dir" >/dev/null
first=$dir/analytics/first.jsonl
second=$dir/analytics/second.jsonl
test "$(grep -c '"name": *"level_01_started", *"params": *{}' "$first")" -eq 2
grep -q '"kind": *"design", *"name": *"level_01_started", *"fields": *{"levelId": *"01", *"attempt": *"0"}' "$second"
grep -q '"kind": *"design", *"name": *"level_01_started", *"fields": *{"levelId": *"01", *"attempt": *"1"}' "$second"
# the progression start follows its design event
grep -A1 '"attempt": *"0"' "$second" | grep -q '"kind": *"progression", *"status": *"Start", *"level": *"1"'
