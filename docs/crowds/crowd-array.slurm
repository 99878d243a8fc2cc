#!/bin/bash
# One shard of resources/Simulation/crowd.json per array task. Submit the
# shards, then the merge once every shard has succeeded (Slurm does not make
# the folder of the tasks' logs):
#
#   mkdir -p sim-crowd-shards
#   jobid=$(sbatch --parsable docs/crowds/crowd-array.slurm)
#   sbatch --dependency=afterok:$jobid docs/crowds/crowd-merge.slurm
#
# The game binary, the tables and the output folder are on storage every
# node sees (the folders below are relative to the submit folder).
#SBATCH --job-name=catmerge-crowd
#SBATCH --array=1-16
#SBATCH --cpus-per-task=4
#SBATCH --time=00:30:00
#SBATCH --output=sim-crowd-shards/slurm-%a.log

set -euo pipefail
shards=16  # keep equal to the size of --array
./catmerge --simulate resources/Simulation/crowd.json \
  --shard "${SLURM_ARRAY_TASK_ID}/${shards}" \
  --out "sim-crowd-shards/${SLURM_ARRAY_TASK_ID}"
