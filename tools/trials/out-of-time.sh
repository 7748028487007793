#!/usr/bin/env bash
# A case that runs out of time fails with its seed, and every process that it started is ended:
# quillet-trials out-of-time.sh PATH-TO-QUILLET-TRIALS
set -u
trials=$1
session_file=$(mktemp)
trap 'rm -f "$session_file"' EXIT

# In a session of its own, so that whatever it leaves behind can be found.
output=$(setsid --wait bash -c 'echo $$ >"$0"; exec "$1" kill-anywhere --length 1 --seconds 0.5' \
  "$session_file" "$trials")
status=$?
echo "$output"
session=$(cat "$session_file")
sleep 1
left=$(pgrep -s "$session")

[[ $status -ne 0 ]] || { echo "The case that ran out of time passed"; exit 1; }
grep -q 'ran out of time (0.5 s), seed 1\.' <<<"$output" || { echo "No failure named the seed"; exit 1; }
[[ -z $left ]] || { echo "Left behind: $(ps -o pid,args -p ${left//$'\n'/,})"; exit 1; }
echo "1 passed, 0 failed"
